#pragma once
// The fonts of the system as the font mapper sees them, over fontconfig and FreeType: which file a
// request (face, weight, italic, character set) gets, whether a face is installed, and fonts that this
// process adds for itself and removes again.

#include "platform/mfc/String.h"

#include <vector>

struct CFontMatch {
    CString strFile;  // path in the code page
    int nFace = 0;  // face index inside a collection file
    CString strFamily;  // the family of the face the file holds
    bool bOutline = false;  // a scalable outline font in a TrueType or OpenType file
};

class CSystemFonts {
public:
    /// The file the system chooses for the request; a face that is not installed gets the substitute
    /// the system would draw with. Weight as in font creation (400 normal, 700 bold; 0 normal);
    /// character sets choose the script the font must cover. False when the system offers no font at all.
    [[nodiscard]] static bool FindFontFile(const CString& strFace, int nWeight, bool bItalic, BYTE nCharSet,
                                           CFontMatch& match);
    /// True when an outline font whose family is exactly the face (and covers the character set) is known.
    static bool IsFaceInstalled(const CString& strFace, BYTE nCharSet);
    /// The families of the outline fonts that are not symbol fonts, each once, in the order the system
    /// lists its fonts.
    static std::vector<CString> ListTextOutlineFaces();
    /// Makes a font file known to this process; false when it holds no font.
    [[nodiscard]] static bool AddProcessFont(const CString& strFile);
    /// Forgets every font AddProcessFont added.
    static void RemoveProcessFonts();
};
