#include "app/Fonts.h"
