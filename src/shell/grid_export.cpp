/*
 * Resets the shared answer flags and counts comma-separated items: empty text gives 0, "a,,b"
 * gives 3.
 */
#include "shell/grid_export.h"

#include "shell/shared_state.h"

namespace shell {

void ClearAnswerFlags() { shared().ComprehensiveAnswerFlags.fill(0); }

int CountListItems(const QString &text) { return text.isEmpty() ? 0 : static_cast<int>(text.count(QLatin1Char(',')) + 1); }

void GridToExcel(platform::ReportGrid *) {}

} // namespace shell
