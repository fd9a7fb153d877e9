#include "Tolerances.h"
