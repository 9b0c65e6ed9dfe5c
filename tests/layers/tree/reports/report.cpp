#include "data/store.h"
#include "reports/report.h"
#include "widgets/button.h"
