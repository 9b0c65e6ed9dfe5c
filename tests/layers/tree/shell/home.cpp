#include "shell/home.h"
#include "data/store.h"
#include "widgets/button.h"
