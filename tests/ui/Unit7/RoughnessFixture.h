#pragma once

#include "support/WindowFixture.h"
#include "ui/Unit7/TForm7.h"

// The roughness window over a main menu stand-in.
class RoughnessFixture : public WindowFixture<TForm7> {
  protected:
    void input(int degree, double module, const char* material) {
        program.design.Degree = degree;
        program.design.Module = module;
        program.design.WheelMaterial = material;
    }
};
