#include "HobClass.h"
