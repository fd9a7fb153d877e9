#include "app/CommandLine.h"
#include "app/ToolkitParts.h"

int main(int argc, char** argv) {
    if (isCommandLine(argc, argv)) return commandLineMain(argc, argv);
    return runWindows(argc, argv, designFileArgument(argc, argv));
}
