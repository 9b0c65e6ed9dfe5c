#include "exams/comprehensive/comprehensive_windows.h"

namespace exams {

QString comprehensivePaperKey()
{
    return QStringLiteral("Frmzonghe");
}

const ComprehensivePaper *loadedComprehensivePaper()
{
    // The paper window is not built yet.
    return nullptr;
}

} // namespace exams
