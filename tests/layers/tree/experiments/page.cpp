#include "data/store.h"
#include "experiments/page.h"
#include "widgets/button.h"
