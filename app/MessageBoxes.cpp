#include "app/MessageBoxes.h"
