#pragma once
// A chapter includes the mechanisms, the kinds, the proof work area and itself.
#include "exams/kinds/chapter2/fill_in.h"
#include "exams/paper.h"
#include "exams/proof/proof_work_area.h"
