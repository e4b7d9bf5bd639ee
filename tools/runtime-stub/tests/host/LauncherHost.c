/* The launcher stand-in's report on this machine: launcher_report_host SETUP. */
#include "../../launcher/SetupHeaderReport.h"

int main(int argc, char** argv)
{
    FILE* pSetup;
    int nResult;
    if (argc != 2) {
        fputs("Usage: launcher_report_host SETUP\n", stderr);
        return 2;
    }
    pSetup = fopen(argv[1], "rb");
    if (!pSetup) {
        printf("Error: cannot open %s\n", argv[1]);
        return 1;
    }
    /* Its result becomes the exit code; a wrong argument count gives 2 and a file that does not
       open gives 1 before this point. */
    nResult = ReportSetupHeader(pSetup, stdout);
    fclose(pSetup);
    return nResult;
}
