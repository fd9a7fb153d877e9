#pragma once

#include "window/ProgramWindow.h"
#include "design/HobDesign.h"

// The chain cancel of the design steps: "Отмена" in a later step sets the mark and
// closes its window; each step window that then becomes active closes itself, so the
// chain unwinds to the main menu. Only the main menu's B2 clears the mark.

// "Отмена" of the main dimensions and tooth profile windows.
inline void cancelChain(ProgramWindow& window, design::HobDesign& record) {
    record.CancelMark = design::cancelmark::CancelChain;
    window.closeWindow();
}

// First thing of a step window's activation; the rest of it still runs, unseen.
inline void closeIfChainCancelled(ProgramWindow& window, const design::HobDesign& record) {
    if (record.CancelMark == design::cancelmark::CancelChain) window.closeWindow();
}
