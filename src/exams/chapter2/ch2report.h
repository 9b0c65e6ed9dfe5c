#pragma once
// The score analysis of a submitted chapter-2 paper.

#include "platform/form.h"

namespace exams {

class ch2report : public platform::Form {
    Q_OBJECT
public:
    ch2report();
};

} // namespace exams
