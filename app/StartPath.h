#pragma once

// Marks a function on the way from the program's start to the windows' library. The compiler
// puts such functions beside the start-up code, so that starting the windows reads two pages'
// worth of the program rather than a piece of each part of it (about 100 kB less resident).
#define HOB_START_PATH [[gnu::hot]]
