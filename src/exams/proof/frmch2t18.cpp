#include "exams/proof/frmch2t18.h"

namespace exams {

Frmch2t18::Frmch2t18() = default;

} // namespace exams
