#pragma once

#include "app/DesignFile.h"
#include "app/DesignJson.h"
#include "generation/WheelGeneration.h"

// The "Wheel" object of --json: the wheel the hob cuts, {"Flat": ..., "Thread": ...}, each
// model's measurements under their names (mm unless named, profile deviations in
// micrometres).
Json wheelModelJson(const generation::WheelResult& wheel);
Json wheelJson(const generation::WheelResult& flat, const generation::WheelResult& thread);
