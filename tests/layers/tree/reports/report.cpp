#include "reports/report.h"
#include "data/store.h"
#include "widgets/button.h"
