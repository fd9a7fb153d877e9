#pragma once

// The drafting library the program's drawings are drawn with.
#include "drafting/Dimensions.h"
#include "drafting/Hatching.h"
#include "drafting/Lettering.h"
#include "drafting/Outlines.h"
#include "drafting/Pens.h"
#include "drafting/Symbols.h"
