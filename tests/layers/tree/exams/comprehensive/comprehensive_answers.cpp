// The comprehensive test may use the chapters.
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter3/chapter3_paper.h"
