#pragma once
#include "exams/paper.h"
