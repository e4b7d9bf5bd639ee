// Writes the desktop entry and the MIME package that an installation puts in place, from the same texts
// that "/REGISTRYINIT" installs for one user: desktop-files DESKTOP_FILE MIME_FILE PROGRAM_PATH.

#include "common/VLTextFile.h"
#include "shell/DocumentTypeRegistration.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: desktop-files DESKTOP_FILE MIME_FILE PROGRAM_PATH\n", stderr);
        return 2;
    }
    if (CVLTextFile::WriteTextFile(argv[1], MakeDesignerDesktopEntry(argv[3])) != 0 ||
        CVLTextFile::WriteTextFile(argv[2], MakeProjectMimePackage()) != 0) {
        std::fprintf(stderr, "desktop-files: %s or %s could not be written\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
