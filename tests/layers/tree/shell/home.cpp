#include "data/store.h"
#include "shell/home.h"
#include "widgets/button.h"
