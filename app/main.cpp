#include "cli/CommandLine.h"
#include "cli/WindowsModule.h"

int main(int argc, char *argv[])
{
    // Decided before any application object exists, which would want a display.
    if (const std::optional<int> status = velmora::RunCommandLine(argc, argv))
        return *status;
    return velmora::RunWindows(&argc, argv);
}
