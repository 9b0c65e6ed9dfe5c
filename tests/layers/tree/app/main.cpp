#include "exams/paper.h"
#include "experiments/page.h"
#include "reports/report.h"
#include "shell/home.h"
