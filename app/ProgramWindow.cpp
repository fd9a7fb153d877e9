#include "app/ProgramWindow.h"
