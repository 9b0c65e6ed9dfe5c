#include "exams/proof/proof_work_area.h"

namespace exams {

ProofWorkArea::ProofWorkArea()
{
    setWindowTitle(QStringLiteral("证明题操作区"));
    setFixedSizeTwips(14960, 9940);
}

} // namespace exams
