#ifndef TESSALY_SETUP_HEADER_REPORT_H
#define TESSALY_SETUP_HEADER_REPORT_H
/* The setup launcher stand-in's one job: find the setup data behind the launcher image in the setup file
   and print what its header holds. Portable C, so that the same code runs in the 32-bit launcher and in
   the tests on the build machine. */

#include <stdio.h>

/* Reads the setup file and prints the report to pOut; 0 when the header holds together, 1 (with an
   "Error:" line) at the first thing that does not. */
int ReportSetupHeader(FILE* pSetup, FILE* pOut);

#endif
