#include "app/Handlers.h"
