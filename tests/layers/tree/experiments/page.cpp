#include "experiments/page.h"
#include "data/store.h"
#include "widgets/button.h"
