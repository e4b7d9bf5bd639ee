// setup-inspect [--contents] SETUP: reads a built setup and its segment files, prints a report (with
// --contents, also what its configuration carries) and exits 0 when the setup is sound, 1 at its first
// fault (2 for a wrong command line). The setup's texts are read in the code page of the locale (or of
// TESSALY_CODE_PAGE), as the setup would show them on a Windows system of that page, and printed in the
// locale's encoding.

#include "platform/base/LocaleCodePage.h"
#include "tools/setup-inspect/SetupInspector.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    const bool bContents = argc == 3 && std::strcmp(argv[1], "--contents") == 0;
    const char* pszSetup = argv[argc - 1];
    if ((argc != 2 && !bContents) || pszSetup[0] == '-') {
        std::fprintf(stderr, "Usage: setup-inspect SETUP\n       setup-inspect --contents SETUP\n");
        return 2;
    }
    std::string strCodePageError;
    if (!CLocaleCodePage::ApplyFromEnvironment(strCodePageError)) {
        std::fprintf(stderr, "setup-inspect: %s\n", strCodePageError.c_str());
        return 2;
    }
    CSetupInspector inspector;
    inspector.SetListContents(bContents);
    std::ostringstream report;
    const bool bSound = inspector.Inspect(pszSetup, report);
    std::cout << CLocaleCodePage::ToLocaleText(report.str());
    return bSound ? 0 : 1;
}
