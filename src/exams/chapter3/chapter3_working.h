#pragma once
// What the chapter-3 worked answers show, as named texts for their documents: the
// paper's data and keys, the verdicts of the true/false questions and the working of
// the computation questions (taken from the kinds, which computed it once when the
// paper was drawn). A pure function of one paper; no widget.

#include "exams/chapter3/chapter3_paper.h"

#include <QHash>
#include <QString>

namespace exams {

// The fields of question q's worked answer (1..15), by the names its document uses.
QHash<QString, QString> chapter3WorkedFields(int q, const Chapter3Paper &paper);

// The step text of question 8: which rows or columns were exchanged or combined,
// e.g. "第1行与第2行交换而得到" or "第1列的－1倍加到第3列上去而得到".
QString elementaryStepText(const kinds::ElementaryMatrixQuestion &q);

} // namespace exams
