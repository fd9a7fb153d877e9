#pragma once

// The whole public interface of the calculation core.
#include "DesignOptions.h"
#include "HobClass.h"
#include "Codes.h"
#include "HobDesign.h"
#include "HobTypeChoices.h"
#include "InputRules.h"
#include "LaterSteps.h"
#include "MainDimensions.h"
#include "numbertext/NumberReading.h"
#include "Outcome.h"
#include "ProfileGeometry.h"
#include "RecordFields.h"
#include "RoughnessAndCutting.h"
#include "Tolerances.h"
#include "ToothProfile.h"
