#include "exams/paper.h"
#include "data/store.h"
#include "platform/form.h"
#include "widgets/button.h"
