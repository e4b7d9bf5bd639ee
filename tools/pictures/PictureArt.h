#pragma once
// What each program picture shows: the drawings of art/ ("<name>.svg") that make it, one per image of a
// strip, left to right; "-" is an image left empty (all transparent).

#include "shell/ProgramPictures.h"

struct SPictureArt {
    EProgramPictureKind nKind;
    int nId;  // 0 for a picture file
    const char* pszFile;  // a picture file's name, else null
    const char* pszDrawings;  // space-separated
};

class CPictureArt {
public:
    static constexpr const char* kEmpty = "-";

    /// The art of the picture, or null when it has none of ours (a picture file shipped as it is).
    static const SPictureArt* Find(const SProgramPicture& picture);
};
