/* The setup launcher stand-in: reads its own file and reports the setup header behind its image. The
   real launcher, which unpacks and starts the setup runtime, is not part of this system. */
#include "SetupHeaderReport.h"

#include <windows.h>

int main(void)
{
    char szPath[4 * MAX_PATH];
    DWORD nLength = GetModuleFileNameA(NULL, szPath, sizeof szPath);
    FILE* pSetup;
    int nResult;
    if (nLength == 0 || nLength >= sizeof szPath) {
        fputs("Error: the launcher cannot find its own file\n", stdout);
        return 1;
    }
    pSetup = fopen(szPath, "rb");
    if (!pSetup) {
        printf("Error: cannot open %s\n", szPath);
        return 1;
    }
    printf("Setup launcher stand-in: %s\n", szPath);
    nResult = ReportSetupHeader(pSetup, stdout);
    fclose(pSetup);
    return nResult;
}
