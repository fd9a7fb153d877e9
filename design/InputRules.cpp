#include "InputRules.h"
