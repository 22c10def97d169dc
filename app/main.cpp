// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "cli/WindowsModule.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Opens /dev/null on each of descriptors 0, 1 and 2 the program was started
// without, so that nothing opened later takes its number: the X connection
// as descriptor 2 would get Qt's warnings written into it. Tells whether
// standard output was among them.
bool OpenClosedStandardDescriptors()
{
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        outputClosed = outputClosed || fd == STDOUT_FILENO;
        // the lower ones are open by now, so this takes the number itself
        const int opened = open("/dev/null", O_RDWR);
        if (opened != -1 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
    return outputClosed;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool outputClosed = OpenClosedStandardDescriptors();
    // Decided before any application object exists, which would want a display.
    if (const std::optional<int> status = velmora::RunCommandLine(argc, argv, outputClosed))
        return *status;
    return velmora::RunWindows(&argc, argv);
}
