#include "MainDimensions.h"
