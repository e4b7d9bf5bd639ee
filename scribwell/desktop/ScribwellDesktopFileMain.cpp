// Writes the script editor's desktop entry that an installation puts in place:
// scribwell-desktop-file DESKTOP_FILE PROGRAM_PATH.

#include "common/VLTextFile.h"
#include "shell/DocumentTypeRegistration.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: scribwell-desktop-file DESKTOP_FILE PROGRAM_PATH\n", stderr);
        return 2;
    }
    if (CVLTextFile::WriteTextFile(argv[1], MakeScribwellDesktopEntry(argv[2])) != 0) {
        std::fprintf(stderr, "scribwell-desktop-file: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
