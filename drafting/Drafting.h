#pragma once

// The drafting library the program's drawings are drawn with.
#include "drafting/Deviations.h"
#include "drafting/Dimensions.h"
#include "drafting/Graphs.h"
#include "drafting/Hatching.h"
#include "drafting/Lettering.h"
#include "drafting/Outlines.h"
#include "drafting/Pens.h"
#include "drafting/ProfileFrame.h"
#include "drafting/Symbols.h"
