#pragma once

#include <string>

// What the monkey was doing, written to stderr should the process die (a crash, an
// abort, an exception escaping the event loop), so the run can be replayed.
void installCrashNote();
void setCrashNote(const std::string& note);
