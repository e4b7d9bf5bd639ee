#include "project/FontManager.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileMapping.h"
#include "platform/win32/FontFile.h"
#include "platform/win32/OSVersion.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/SystemFonts.h"
#include "platform/win32/WindowsFolders.h"
#include "project/FontManagerInfo.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

IMPLEMENT_SERIAL(CFontManager, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr size_t kRegistryBufferSize = 260;
constexpr size_t kFamilyNameMaxBytes = 299;  // what a 300-byte buffer holds beside its terminating zero
constexpr WORD kNameFamily = 1;
constexpr BYTE kAnyCharSet = 1;
constexpr const char* kError = "Error";
constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kFontsKeyWindows = "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts";
constexpr const char* kFontsKeyNT = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// Faces every Windows system has: a setup never carries them.
constexpr const char* kSystemFaces[] = {"arial", "times new roman", "courier new", "ms sans serif", "system", "symbol"};

bool IsSystemFace(const CString& strFace)
{
    return std::any_of(std::begin(kSystemFaces), std::end(kSystemFaces),
                       [&](const char* pszFace) { return strFace.CompareNoCase(pszFace) == 0; });
}

int StoreRootOf(int nRoot)
{
    switch (nRoot) {
    case REGQUERY_CLASSES_ROOT:
        return REG_ROOT_CLASSES_ROOT;
    case REGQUERY_LOCAL_MACHINE:
        return REG_ROOT_LOCAL_MACHINE;
    case REGQUERY_USERS:
        return REG_ROOT_USERS;
    default:
        return REG_ROOT_CURRENT_USER;
    }
}

// A registry path ("C:\windows\Fonts", "Z:\usr\share\fonts\x.ttf") as the native path Wine maps it to; a
// native path stays as it is; "" for anything else.
CString ToNativeFontPath(const CString& strPath)
{
    if (HasDriveLetter(strPath))
        return MapWindowsDrivePath(strPath);
    return IsNativeAbsolutePath(strPath) ? strPath : CString();
}

bool HasTrueTypeExtension(const CString& strPath)
{
    return GetExtension(strPath).CompareNoCase("ttf") == 0;
}

// The ".ttf" files of the folder (any case of the extension), sorted by name.
std::vector<CString> ListTrueTypeFiles(const CString& strFolder)
{
    std::vector<CString> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ToNativePath(strFolder.Str()), ec), end; !ec && it != end;
         it.increment(ec)) {
        const CString strPath = JoinPath(strFolder, FromNativePath(it->path().filename().string()));
        if (HasTrueTypeExtension(strPath) && it->is_regular_file(ec))
            files.push_back(strPath);
    }
    std::sort(files.begin(), files.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    return files;
}

// The system's own outline file of exactly that family, when it is a single-face TrueType file.
CString FindSystemFontFile(const CString& strFamily)
{
    CFontMatch match;
    if (!CSystemFonts::FindFontFile(strFamily, 0, false, kAnyCharSet, match) || !match.bOutline || match.nFace != 0 ||
        !HasTrueTypeExtension(match.strFile) ||
        CFontManager::GetFontFamilyName(match.strFile).CompareNoCase(strFamily) != 0)
        return CString(kError);
    return match.strFile;
}

}  // namespace

bool RegQueryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue, size_t nBufferSize)
{
    strValue.Empty();
    CString strRead;
    if (ReadRegistryString(StoreRootOf(nRoot), strKey, strName, strRead) != REGREAD_OK)
        return false;
    if (static_cast<size_t>(strRead.GetLength()) + 1 > nBufferSize)
        return false;
    strValue = strRead;
    return true;
}

CFontManager::CFontManager()
{
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof(info);
    m_Platform =
        GetVersionEx(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT ? FONT_PLATFORM_NT : FONT_PLATFORM_WINDOWS;
}

CFontManager::~CFontManager()
{
    DeleteAllObjects(m_Fonts);
}

void CFontManager::SetDataFilePattern(const CString& strPattern)
{
    m_DataFilePattern = strPattern;
}

void CFontManager::Clear()
{
    DeleteAllObjects(m_Fonts);
    m_NextNumber = 1;
}

bool CFontManager::FindFont(const CString& strFace) const
{
    for (const auto* pFont : ObjectsOf<const CFontManagerInfo>(m_Fonts)) {
        if (pFont->m_Face.CompareNoCase(strFace) == 0)
            return true;
    }
    return false;
}

int CFontManager::AddFont(const CString& strFace)
{
    if (strFace.IsEmpty() || IsSystemFace(strFace) || FindFont(strFace))
        return 0;
    CString strPath = GetFontFilePath(strFace);
    if (strPath == kError)
        strPath = FindFontFileByFamily(strFace);
    if (strPath == kError)
        return 1;
    m_Fonts.AddTail(new CFontManagerInfo(strFace, strPath, FormatDataFileName(m_NextNumber)));
    ++m_NextNumber;
    return 0;
}

CString CFontManager::GetFontFilePath(const CString& strFace) const
{
    const CString strFolder = GetFontsFolder();
    if (strFolder.IsEmpty())
        return CString(kError);
    return ReadRegistryFontFile(strFolder, strFace + " (TrueType)");
}

CString CFontManager::GetFontFilePath(const CString& strFace, const CString& strStyle) const
{
    const CString strFolder = GetFontsFolder();
    if (strFolder.IsEmpty())
        return CString(kError);
    if (!strStyle.IsEmpty()) {
        const CString strPath = ReadRegistryFontFile(strFolder, strFace + " " + strStyle + " (TrueType)");
        if (strPath != kError)
            return strPath;
    }
    return ReadRegistryFontFile(strFolder, strFace + " (TrueType)");
}

CString CFontManager::FindFontFileByFamily(const CString& strFamily) const
{
    const CString strFolder = GetFontsFolder();
    if (!strFolder.IsEmpty()) {
        for (const CString& strFile : ListTrueTypeFiles(strFolder)) {
            if (GetFontFamilyName(strFile).CompareNoCase(strFamily) == 0)
                return strFile;
        }
    }
    return FindSystemFontFile(strFamily);
}

CString CFontManager::GetFontFamilyName(const CString& strPath)
{
    CFileMapping map;
    CFontFile font;
    std::string strName;
    if (map.Open(strPath.GetString()) != ERROR_SUCCESS || !font.Parse(map.GetBytes()) ||
        !font.FindName(CFontFile::kPlatformMacintosh, 0, 0, kNameFamily, strName))
        return CString("Unknown");
    strName.resize(std::min({strnlen(strName.c_str(), strName.size()), kFamilyNameMaxBytes}));
    return CString(strName);
}

void CFontManager::Serialize(CArchive& ar)
{
    SerializeOwnedObjectList(ar, m_Fonts, RUNTIME_CLASS(CFontManagerInfo));
}

CString CFontManager::GetFontsFolder()
{
    CString strValue;
    if (RegQueryString(REGQUERY_CURRENT_USER, kShellFoldersKey, "Fonts", strValue, kRegistryBufferSize)) {
        if (strValue.GetLength() > 0 && strValue[strValue.GetLength() - 1] == '\\')
            strValue = strValue.Left(strValue.GetLength() - 1);
        const CString strFolder = ToNativeFontPath(strValue);
        if (!strFolder.IsEmpty())
            return strFolder;
    }
    return GetWindowsSpecialFolder(CSIDL_FONTS);
}

CString CFontManager::ReadRegistryFontFile(const CString& strFontsFolder, const CString& strValueName) const
{
    const char* pszKey = m_Platform == FONT_PLATFORM_WINDOWS ? kFontsKeyWindows : kFontsKeyNT;
    CString strValue;
    if (!RegQueryString(REGQUERY_LOCAL_MACHINE, pszKey, strValueName, strValue, kRegistryBufferSize) ||
        strValue.IsEmpty())
        return CString(kError);
    if (strValue.GetLength() > 1 && strValue[1] == ':') {
        const CString strPath = MapWindowsDrivePath(strValue);
        return strPath.IsEmpty() ? CString(kError) : strPath;
    }
    if (IsNativeAbsolutePath(strValue))
        return strValue;
    return JoinPath(strFontsFolder, strValue);
}

CString CFontManager::FormatDataFileName(std::int32_t nNumber) const
{
    CString strName;
    for (int i = 0; i < m_DataFilePattern.GetLength(); ++i) {
        const char ch = m_DataFilePattern[i];
        const char chNext = i + 1 < m_DataFilePattern.GetLength() ? m_DataFilePattern[i + 1] : '\0';
        if (ch == '%' && chNext == 'd') {
            strName.AppendFormat("%d", nNumber);
            ++i;
        } else if (ch == '%' && chNext == '%') {
            strName += '%';
            ++i;
        } else {
            strName += ch;
        }
    }
    return strName;
}
