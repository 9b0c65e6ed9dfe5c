#include "data/store.h"
#include "exams/paper.h"
#include "platform/form.h"
#include "widgets/button.h"
