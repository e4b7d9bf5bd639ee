// setup-inspect [--contents] SETUP: reads a built setup and its segment files, prints a report (with
// --contents, also what its configuration carries) and exits 0 when the setup is sound, 1 at its first
// fault (2 for a wrong command line).

#include "tools/setup-inspect/SetupInspector.h"

#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    const bool bContents = argc == 3 && std::strcmp(argv[1], "--contents") == 0;
    const char* pszSetup = argv[argc - 1];
    if ((argc != 2 && !bContents) || pszSetup[0] == '-') {
        std::fprintf(stderr, "Usage: setup-inspect SETUP\n       setup-inspect --contents SETUP\n");
        return 2;
    }
    CSetupInspector inspector;
    inspector.SetListContents(bContents);
    return inspector.Inspect(pszSetup, std::cout) ? 0 : 1;
}
