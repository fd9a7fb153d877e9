#include "print/formats.h"
