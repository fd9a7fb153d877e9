#include "RoughnessAndCutting.h"
