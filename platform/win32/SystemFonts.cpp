/*
 * Answers font questions through fontconfig's current configuration, which the whole process
 * shares, so fonts added or cleared here change what later lookups find. FindFontFile asks for the
 * best match, which may be a substitute, and then opens the chosen file with FreeType to learn its
 * real family and format. IsFaceInstalled and ListTextOutlineFaces list fonts instead, which
 * brings in no substitutes. Requests by face name start from the same pattern of family and
 * language.
 */
#include "platform/win32/SystemFonts.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace {

constexpr int kNormalWeight = 400;

// The script a font character set asks for, as a fontconfig language; null for the Latin and symbol sets.
const char* LanguageOf(BYTE nCharSet)
{
    struct {
        BYTE nCharSet;
        const char* pszLanguage;
    } const kLanguages[] = {
        {128, "ja"}, {129, "ko"}, {130, "ko"}, {134, "zh-cn"}, {136, "zh-tw"}, {161, "el"}, {162, "tr"},
        {163, "vi"}, {177, "he"}, {178, "ar"}, {186, "lt"},    {204, "ru"},    {222, "th"}, {238, "pl"},
    };
    for (const auto& row : kLanguages)
        if (row.nCharSet == nCharSet)
            return row.pszLanguage;
    return nullptr;
}

// Lets the early returns below release their patterns without a call of their own.
struct CPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using CPattern = std::unique_ptr<FcPattern, CPatternDeleter>;

CPattern MakePattern(const CString& strFace, BYTE nCharSet)
{
    CPattern pattern(FcPatternCreate());
    // Fontconfig keeps family names in UTF-8, while the face name arrives in the code page. The
    // pattern copies the string, so this local may go out of scope.
    std::string strFamily = CCodePage::ToUtf8(strFace.Str());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(strFamily.c_str()));
    if (const char* pszLanguage = LanguageOf(nCharSet)) {
        FcLangSet* pLanguages = FcLangSetCreate();
        FcLangSetAdd(pLanguages, reinterpret_cast<const FcChar8*>(pszLanguage));
        FcPatternAddLangSet(pattern.get(), FC_LANG, pLanguages);
        // The pattern has taken its own copy of the set.
        FcLangSetDestroy(pLanguages);
    }
    return pattern;
}

// What the font mapper's outline metrics tell: a scalable face in an sfnt file, and its family.
void ReadOutline(CFontMatch& match)
{
    // Each call opens a FreeType library of its own. If that or the face fails, the match keeps
    // bOutline false and an empty family, yet the file found still counts.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    FT_Face face = nullptr;
    if (FT_New_Face(library, ToNativePath(match.strFile.Str()).c_str(), match.nFace, &face) == 0) {
        // Both tests are needed: a Type 1 font is scalable but not sfnt, and an sfnt file may hold
        // bitmaps alone.
        match.bOutline = FT_IS_SFNT(face) && FT_IS_SCALABLE(face);
        if (face->family_name)
            match.strFamily = CString(CCodePage::FromUtf8(face->family_name));
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

}  // namespace

bool CSystemFonts::FindFontFile(const CString& strFace, int nWeight, bool bItalic, BYTE nCharSet, CFontMatch& match)
{
    // Clears what an earlier call left, so a false return never comes with an old file name.
    match = CFontMatch();
    CPattern pattern = MakePattern(strFace, nCharSet);
    // Fontconfig has its own weight scale: 400 becomes 80 and 700 becomes 200. A weight of 0 or
    // below is taken as 400 first.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        static_cast<int>(FcWeightFromOpenType(nWeight > 0 ? nWeight : kNormalWeight)));
    FcPatternAddInteger(pattern.get(), FC_SLANT, bItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions beforehand: the configured aliases and rules, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    CPattern found(FcFontMatch(nullptr, pattern.get(), &result));
    // Will point into the found pattern, so it is valid only as long as that pattern lives.
    FcChar8* pszFile = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &pszFile) != FcResultMatch)
        return false;
    int nIndex = 0;
    (void)FcPatternGetInteger(found.get(), FC_INDEX, 0, &nIndex);
    match.strFile = FromNativePath(reinterpret_cast<const char*>(pszFile));
    // For example 0x00020001 gives face 1, the part that FreeType counts as the position in the
    // file.
    match.nFace = nIndex & 0xFFFF;  // the upper bits name an instance of a variable font
    ReadOutline(match);
    return true;
}

bool CSystemFonts::IsFaceInstalled(const CString& strFace, BYTE nCharSet)
{
    CPattern pattern = MakePattern(strFace, nCharSet);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    // Names the properties each listed font carries; a property left out here could not be read in
    // the loop below.
    FcObjectSet* pObjects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* pFonts = FcFontList(nullptr, pattern.get(), pObjects);
    FcObjectSetDestroy(pObjects);
    if (!pFonts)
        return false;
    std::string strFamily = CCodePage::ToUtf8(strFace.Str());
    bool bFound = false;
    for (int i = 0; i < pFonts->nfont && !bFound; ++i) {
        FcChar8* pszName = nullptr;
        // A font can carry several family names, for instance in different languages, and any of
        // them may be the one asked for.
        for (int n = 0; FcPatternGetString(pFonts->fonts[i], FC_FAMILY, n, &pszName) == FcResultMatch; ++n)
            if (strFamily == reinterpret_cast<const char*>(pszName))
                bFound = true;  // exact: fontconfig itself matches families without regard to case
    }
    FcFontSetDestroy(pFonts);
    return bFound;
}

std::vector<CString> CSystemFonts::ListTextOutlineFaces()
{
    CPattern pattern(FcPatternCreate());
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcObjectSet* pObjects = FcObjectSetBuild(FC_FAMILY, FC_SYMBOL, nullptr);
    FcFontSet* pFonts = FcFontList(nullptr, pattern.get(), pObjects);
    FcObjectSetDestroy(pObjects);
    std::vector<CString> faces;
    if (!pFonts)
        return faces;
    for (int i = 0; i < pFonts->nfont; ++i) {
        FcBool bSymbol = FcFalse;
        FcChar8* pszName = nullptr;
        if (FcPatternGetBool(pFonts->fonts[i], FC_SYMBOL, 0, &bSymbol) == FcResultMatch && bSymbol)
            continue;
        // Takes the first family name alone, so a font with translated names is not listed under
        // each of them.
        if (FcPatternGetString(pFonts->fonts[i], FC_FAMILY, 0, &pszName) != FcResultMatch)
            continue;
        const CString strFace(CCodePage::FromUtf8(reinterpret_cast<const char*>(pszName)));
        // Several fonts can share a family; searching the list drops repeats while keeping the
        // order of first appearance.
        if (std::find(faces.begin(), faces.end(), strFace) == faces.end())
            faces.push_back(strFace);
    }
    FcFontSetDestroy(pFonts);
    return faces;
}

bool CSystemFonts::AddProcessFont(const CString& strFile)
{
    std::string strNative = ToNativePath(strFile.Str());
    return FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(strNative.c_str())) == FcTrue;
}

// Empties the configuration's whole set of application fonts, including any that other code in the
// process put there.
void CSystemFonts::RemoveProcessFonts()
{
    FcConfigAppFontClear(nullptr);
}
