/*
 * Gives the comprehensive paper's key and a view of the paper its window owns, null until one is
 * drawn.
 */
#include "exams/comprehensive/comprehensive_openers.h"

#include "exams/comprehensive/comprehensive_window.h"
#include "platform/form.h"

namespace exams {

QString comprehensivePaperKey() { return QStringLiteral("Frmzonghe"); }

const ComprehensivePaper *loadedComprehensivePaper()
{
    const Frmzonghe *window = platform::peek<Frmzonghe>();
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
