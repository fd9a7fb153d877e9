#pragma once

#include <functional>
#include <string>

namespace files {

// A seam for the tests: the system calls of a whole-file write, each of which may be made
// to fail as a full disk or a broken device would make it fail.
// Create is the opening of the temporary file, either kind; Unnamed fails only the unnamed
// kind (a file system without it); Name is the naming of an unnamed file; Keep is the second
// name an old file gets while a set of files takes its places.
enum class WriteStep { Create, Unnamed, Write, Sync, Close, Name, Keep, Rename };

// Gives the error number a step on the way to the target (its resolved path) fails with,
// or 0 to make the call.
using WriteFault = std::function<int(WriteStep step, const std::string& target)>;

// Installs the fault for every later write; an empty function removes it.
void SetWriteFaultForTests(WriteFault fault);

}  // namespace files
