#include "app/ActivationStack.h"
