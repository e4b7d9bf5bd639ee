// draw-pictures ART_FOLDER DATA_FOLDER: draws every program picture of ours into the program data folder.
#include "tools/pictures/PictureDrawer.h"

#include <Magick++.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw-pictures ART_FOLDER DATA_FOLDER\n");
        return 2;
    }
    Magick::InitializeMagick(argv[0]);
    return CPictureDrawer(argv[1], argv[2]).DrawAll() ? 0 : 1;
}
