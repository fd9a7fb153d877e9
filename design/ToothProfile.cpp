#include "ToothProfile.h"
