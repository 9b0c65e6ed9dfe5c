/*
 * Sets the background of answer boxes; the BoxMark overload skips Unmarked and hands other marks
 * to the bool overload, which alone picks the colour.
 */
#include "exams/marking.h"

#include "widgets/style.h"

#include <QLineEdit>

namespace exams {

void markBox(QLineEdit *box, bool right)
{
    widgets::setBackColour(box, right ? widgets::rightColour() : widgets::wrongColour());
}

void markBox(QLineEdit *box, kinds::BoxMark mark)
{
    if (mark != kinds::BoxMark::Unmarked)
        markBox(box, mark == kinds::BoxMark::Right);
}

void blankBox(QLineEdit *box)
{
    widgets::setBackColour(box, widgets::blankColour());
    box->clear();
}

} // namespace exams
