/*
 * Runs FcInit on a thread that wait() joins once; a later call, the destructor's included, finds
 * nothing to join.
 */
#include "print/FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad::FontConfigurationLoad() : loading_([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad() {
    wait();
}

void FontConfigurationLoad::wait() {
    if (loading_.joinable()) loading_.join();
}
