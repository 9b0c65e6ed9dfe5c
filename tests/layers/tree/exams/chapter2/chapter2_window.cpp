#include "exams/chapter2/chapter2_paper.h"
#include "widgets/button.h"
