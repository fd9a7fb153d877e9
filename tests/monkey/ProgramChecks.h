#pragma once

#include <string>
#include <vector>

class Session;

// What must hold after every event once the window system has caught up; each fault
// found as one line. Notes what the active window shows for later checks.
std::vector<std::string> checkProgram(Session& session);
