#pragma once
// The proof work area knows the mechanisms, no chapter.
#include "exams/paper.h"
