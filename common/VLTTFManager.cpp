/*
 * Keeps the fonts a setup carries, saves and loads them, and makes them usable for the running
 * process. AddFont finds a font file on the system and stores its bytes in m_Fonts, which owns its
 * entries. InstallTemporaryFonts writes those bytes to files and registers them;
 * RemoveTemporaryFonts undoes this from the paths kept in the entries, so it must run before the
 * fonts are removed or reloaded.
 */
#include "common/VLTTFManager.h"

#include "common/PathHelpers.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/FileMapping.h"
#include "platform/win32/FontFile.h"
#include "platform/win32/SystemFonts.h"

#include <filesystem>
#include <set>

namespace {

constexpr int kArchiveBuffer = 4096;
constexpr int kMaxTempFolders = 1000;  // a bound for the search of a new temporary folder
constexpr char kFileNameUnsafe[] = "/\\:*?\"<>|";

// Bytes of a whole font file; false when it cannot be read.
bool ReadFontFile(const CString& strPath, CByteArray& data)
{
    CFileMapping map;
    if (map.Open(strPath) != ERROR_SUCCESS)
        return false;
    std::span<const BYTE> bytes = map.GetBytes();
    // The bytes are copied because the mapping ends with this function.
    data.SetSize(static_cast<INT_PTR>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), data.GetData());
    return true;
}

// True only when the face was parsed, its flags were read and they restrict embedding; a font that
// fails the first two steps is not refused here.
bool IsEmbeddingForbidden(const CByteArray& data, int nFace)
{
    CFontFile font;
    WORD nFlags = 0;
    return font.Parse({data.GetData(), static_cast<size_t>(data.GetSize())}, nFace) && font.GetEmbeddingFlags(nFlags) &&
        CFontFile::IsEmbeddingRestricted(nFlags);
}

// Works on its own copy of the name: "A/B:C" becomes "A_B_C".
CString SafeFileName(CString strFace)
{
    for (const char* p = kFileNameUnsafe; *p; ++p)
        strFace.Replace(*p, '_');
    return strFace;
}

bool WriteBytes(const CString& strPath, const CByteArray& data)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try {
        file.Write(data.GetData(), static_cast<UINT>(data.GetSize()));
        // Closed inside the try, so an error on closing also counts as a failed write.
        file.Close();
        return true;
    } catch (const CException&) {
        file.Abort();
        return false;
    }
}

}  // namespace

CVLTTFManager::~CVLTTFManager()
{
    RemoveAll();
}

void CVLTTFManager::DeleteFonts()
{
    for (POSITION pos = m_Fonts.GetHeadPosition(); pos;)
        delete m_Fonts.GetNext(pos);
    m_Fonts.RemoveAll();
}

void CVLTTFManager::RemoveAll()
{
    DeleteFonts();
    m_ExcludedFaces.RemoveAll();
}

// All four fields must match, the face name exactly, so the same face in another weight is a
// separate font. IsExcluded, in contrast, ignores case.
const CVLTTFInfo* CVLTTFManager::FindFont(const CVLTTFInfo& d) const
{
    for (const auto* pFont : ObjectsOf<const CVLTTFInfo>(m_Fonts)) {
        if (pFont->m_strFaceName == d.m_strFaceName && pFont->m_nWeight == d.m_nWeight &&
            pFont->m_nItalic == d.m_nItalic && pFont->m_nCharSet == d.m_nCharSet)
            return pFont;
    }
    return nullptr;
}

bool CVLTTFManager::IsExcluded(const CString& strFace) const
{
    for (POSITION pos = m_ExcludedFaces.GetHeadPosition(); pos;)
        if (m_ExcludedFaces.GetNext(pos).CompareNoCase(strFace) == 0)
            return true;
    return false;
}

// The list checks run before the costlier file search. pstrMessage is set only when embedding is
// refused; a duplicate, an excluded face, a font without outlines or an unreadable file returns
// FALSE and leaves it untouched.
BOOL CVLTTFManager::AddFont(const CVLTTFInfo& description, CString* pstrMessage)
{
    if (FindFont(description) || IsExcluded(description.m_strFaceName))
        return FALSE;
    CFontMatch match;
    if (!CSystemFonts::FindFontFile(description.m_strFaceName, description.m_nWeight, description.m_nItalic != 0,
                                    description.m_nCharSet, match) ||
        !match.bOutline)
        return FALSE;
    // The entry keeps the requested face name, not the matched family. The unique_ptr frees it on
    // the early returns below until release hands it to the list.
    auto pFont = std::make_unique<CVLTTFInfo>(description.m_strFaceName, description.m_nWeight, description.m_nItalic,
                                              description.m_nCharSet);
    if (!ReadFontFile(match.strFile, pFont->m_FontData))
        return FALSE;
    if (IsEmbeddingForbidden(pFont->m_FontData, match.nFace)) {
        if (pstrMessage)
            pstrMessage->Format("Cannot include font \"%s\" with this application.\r\nIt is a non-embeddable font.",
                                match.strFamily.GetString());
        return FALSE;
    }
    m_Fonts.AddTail(pFont.release());
    return TRUE;
}

void CVLTTFManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(m_Fonts.GetCount()));
        for (POSITION pos = m_Fonts.GetHeadPosition(); pos;)
            ar.WriteObject(m_Fonts.GetNext(pos));
        return;
    }
    // Loading replaces the fonts but keeps m_ExcludedFaces, which is not part of the archive.
    DeleteFonts();
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount) {
        CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CVLTTFInfo));
        if (pObject)
            m_Fonts.AddTail(pObject);
    }
}

BOOL CVLTTFManager::WriteToFile(CFile& file)
{
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); }) ? TRUE : FALSE;
}

BOOL CVLTTFManager::SaveToFile(const char* pszPath)
{
    // The archive is completed in memory first, so a failure in Serialize never reaches the target
    // path. Commit runs only if opening and writing succeeded.
    CMemFile memory;
    if (!WriteToFile(memory))
        return FALSE;
    CAtomicFileWriter writer(pszPath);
    bool bSaved =
        writer.Open() && writer.Write(memory.GetBuffer(), static_cast<size_t>(memory.GetLength())) && writer.Commit();
    return bSaved ? TRUE : FALSE;
}

// The first holder of a name keeps it and later ones get the lowest free number, compared without
// case: "Arial", "Arial", "arial" become "Arial", "Arial_1", "arial_2". The new names stay in the
// entries, so a later save stores them.
void CVLTTFManager::MakeFaceNamesUnique()
{
    std::vector<CString> seen;
    auto isSeen = [&](const CString& strFace) {
        return std::any_of(seen.begin(), seen.end(), [&](const CString& s) { return s.CompareNoCase(strFace) == 0; });
    };
    for (auto* pFont : ObjectsOf<CVLTTFInfo>(m_Fonts)) {
        if (isSeen(pFont->m_strFaceName)) {
            CString strUnique;
            // The empty strUnique makes the loop run at least once.
            for (int n = 1; strUnique.IsEmpty() || isSeen(strUnique); ++n)
                strUnique.Format("%s_%d", pFont->m_strFaceName.GetString(), n);
            pFont->m_strFaceName = strUnique;
        }
        seen.push_back(pFont->m_strFaceName);
    }
}

bool CVLTTFManager::ChooseTempFolder(const char* pszFolder)
{
    std::error_code ec;
    // A folder given by the caller is taken as it is, neither checked nor created.
    if (pszFolder && *pszFolder) {
        m_strTempFolder = TrimTrailingSeparators(pszFolder);
        return true;
    }
    CString strTemp = TrimTrailingSeparators(FromNativePath(std::filesystem::temp_directory_path(ec).string()));
    for (int n = 1; n <= kMaxTempFolders; ++n) {
        CString strName;
        strName.Format("_vl_tmpfnt_%d", n);
        CString strFolder = JoinPath(strTemp, strName);
        std::filesystem::path native = ToNativePath(strFolder.Str());
        // create_directories returns true only if it made the folder, so one that appears after
        // the exists test is passed over and the next number is tried.
        if (!std::filesystem::exists(native, ec) && std::filesystem::create_directories(native, ec)) {
            m_strTempFolder = strFolder;
            return true;
        }
    }
    return false;
}

void CVLTTFManager::InstallTemporaryFonts(const char* pszFolder)
{
    // Comes first because the file names below are built from the face names.
    MakeFaceNamesUnique();
    if (!ChooseTempFolder(pszFolder))
        return;
    std::error_code ec;
    for (auto* pFont : ObjectsOf<CVLTTFInfo>(m_Fonts)) {
        if (CSystemFonts::IsFaceInstalled(pFont->m_strFaceName, pFont->m_nCharSet))
            continue;
        CString strBase = JoinPath(m_strTempFolder, SafeFileName(pFont->m_strFaceName));
        CString strFile = strBase + ".TFT";
        if (!WriteBytes(strFile, pFont->m_FontData))
            continue;
        // m_strTempFile is set only for a registered font, which tells RemoveTemporaryFonts what
        // to delete. It lacks the extension, so both methods must append the same ".TFT".
        if (CSystemFonts::AddProcessFont(strFile))
            pFont->m_strTempFile = strBase;
        else
            std::filesystem::remove(ToNativePath(strFile.Str()), ec);
    }
}

void CVLTTFManager::RemoveTemporaryFonts()
{
    // The fonts are unregistered before their files are deleted, and the files go before the
    // folder, which can be removed only when empty. This applies to a folder named by the caller
    // as well.
    CSystemFonts::RemoveProcessFonts();
    std::error_code ec;
    for (auto* pFont : ObjectsOf<CVLTTFInfo>(m_Fonts)) {
        if (pFont->m_strTempFile.IsEmpty())
            continue;
        std::filesystem::remove(ToNativePath((pFont->m_strTempFile + ".TFT").Str()), ec);
        pFont->m_strTempFile.Empty();
    }
    if (!m_strTempFolder.IsEmpty())
        std::filesystem::remove(ToNativePath(m_strTempFolder.Str()), ec);  // only an emptied folder goes
}

CString GetTrueTypeFontName(const char* pszPath)
{
    // Declared before font so that the mapped bytes outlive the parser that reads them.
    CFileMapping map;
    CFontFile font;
    std::string strName;
    if (map.Open(pszPath) != ERROR_SUCCESS || !font.Parse(map.GetBytes()) ||
        !font.FindName(CFontFile::kPlatformMacintosh, 0, 0, CFontFile::kNameFull, strName))
        return CString("Unknown");
    // A name stored as "Foo" with two trailing zero bytes would otherwise carry them in front of
    // the suffix; cut, it gives "Foo (TrueType)".
    strName.resize(strnlen(strName.c_str(), strName.size()));  // up to the first NUL
    return CString(strName) + " (TrueType)";
}
