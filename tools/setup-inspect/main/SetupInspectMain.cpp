// setup-inspect SETUP: reads a built setup and its segment files, prints a report and exits 0 when the
// setup is sound, 1 at its first fault (2 for a wrong command line).

#include "tools/setup-inspect/SetupInspector.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "Usage: setup-inspect SETUP\n");
        return 2;
    }
    CSetupInspector inspector;
    return inspector.Inspect(argv[1], std::cout) ? 0 : 1;
}
