#include "common/PEModuleWalker.h"

#include "common/PEImageView.h"
#include "common/PathHelpers.h"
#include "platform/mfc/NativePath.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr DWORD kImportDescriptorSize = 20;
constexpr DWORD kImportNameField = 12;

DWORD ReadLE32(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
        (static_cast<DWORD>(p[3]) << 24);
}

bool IsFile(const CString& strPath)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ToNativePath(strPath.Str()), ec);
}

CString WinePrefix()
{
    if (const char* pszPrefix = std::getenv("WINEPREFIX"); pszPrefix && *pszPrefix)
        return FromNativePath(pszPrefix);
    const char* pszHome = std::getenv("HOME");
    return pszHome ? JoinPath(FromNativePath(pszHome), ".wine") : CString();
}

std::vector<CString> SystemFolders()
{
    CString strPrefix = WinePrefix();
    if (strPrefix.IsEmpty())
        return {};
    CString strWindows = FindPathNoCase(strPrefix, "drive_c/windows");
    CString strWow = FindPathNoCase(strWindows, "syswow64");
    std::error_code ec;
    bool bWow = std::filesystem::is_directory(ToNativePath(strWow.Str()), ec);
    return {bWow ? strWow : FindPathNoCase(strWindows, "system32"), strWindows};
}

// An imported name is a bare file name; one with a folder part never leaves the search folders.
CString SearchModule(const CString& strName, const CString& strFirstFolder)
{
    if (strName.IsEmpty() || strName.FindOneOf("/\\:") >= 0)
        return CString();
    std::vector<CString> folders = {strFirstFolder};
    for (const CString& strFolder : SystemFolders())
        folders.push_back(strFolder);
    for (const CString& strFolder : folders) {
        CString strPath = FindPathNoCase(strFolder.IsEmpty() ? CString(".") : strFolder, strName);
        if (IsFile(strPath))
            return strPath;
    }
    return CString();
}

// The module names of the import table, in order, up to the first descriptor without a readable name.
std::vector<CString> ImportedNames(const CPEImageView& image)
{
    std::vector<CString> names;
    DWORD nRva = image.GetDataDirectoryRva(CPEFile::DIR_IMPORT);
    if (image.GetDataDirectorySize(CPEFile::DIR_IMPORT) == 0 || !image.GetDataDirectory(CPEFile::DIR_IMPORT))
        return names;
    for (; nRva <= 0xFFFFFFFF - kImportDescriptorSize; nRva += kImportDescriptorSize) {
        const BYTE* pDescriptor = image.RvaToPointer(nRva, kImportDescriptorSize);
        CString strName;
        if (!pDescriptor)
            break;
        DWORD nNameRva = ReadLE32(pDescriptor + kImportNameField);
        if (nNameRva == 0 || !image.ReadString(nNameRva, strName))
            break;
        names.push_back(strName);
    }
    return names;
}

}  // namespace

PEModuleEntry::PEModuleEntry(const CString& strPath) : m_strName(GetNamePart(strPath)), m_strPath(strPath)
{
    if (m_strName.IsEmpty())
        m_strName = strPath;
}

void PEModuleEntry::AddMissing(const CString& strName)
{
    m_missing.insert(m_missing.begin(), strName);
}

CPEModuleWalker::CPEModuleWalker(const CString& strPath)
{
    if (FindLastPathSeparator(strPath) >= 0)
        m_strSearchFolder = GetFolderPart(strPath);
    m_nStatus = Walk(strPath);
}

CPEModuleWalker::~CPEModuleWalker()
{
    Clear();
}

int CPEModuleWalker::Walk(const CString& strPath)
{
    std::vector<CString> imports;
    {
        CPEImageView image(strPath);
        if (!image.IsValid())
            return image.GetMapStatus() == CMappedFileView::NOT_OPEN ? WALK_FILE_NOT_FOUND : WALK_NOT_PE;
        imports = ImportedNames(image);
    }
    auto pEntry = std::make_unique<PEModuleEntry>(strPath);
    PEModuleEntry* pCurrent = pEntry.get();
    pEntry->m_pNext = std::move(m_pFirst);
    m_pFirst = std::move(pEntry);
    ++m_nCount;
    // The entry goes in before its imports: a module importing one already listed is not walked again.
    for (const CString& strName : imports) {
        if (FindEntry(strName, false))
            continue;
        CString strFound = SearchModule(strName, m_strSearchFolder);
        if (strFound.IsEmpty())
            pCurrent->AddMissing(strName);
        else
            (void)Walk(strFound);
    }
    return WALK_OK;
}

const PEModuleEntry* CPEModuleWalker::GetNext(const PEModuleEntry* pEntry) const
{
    return pEntry ? pEntry->m_pNext.get() : m_pFirst.get();
}

const PEModuleEntry* CPEModuleWalker::FindEntry(const CString& strText, bool bByPath) const
{
    for (const PEModuleEntry* p = m_pFirst.get(); p; p = p->m_pNext.get())
        if ((bByPath ? p->m_strPath : p->m_strName).CompareNoCase(strText) == 0)
            return p;
    return nullptr;
}

const char* CPEModuleWalker::StatusText(int nStatus)
{
    static constexpr const char* kTexts[] = {"No error", "File not found", "Not a PE file", "General failure"};
    return nStatus >= 0 && nStatus < static_cast<int>(std::size(kTexts)) ? kTexts[nStatus] : "<Error ?}";
}

void CPEModuleWalker::Clear()
{
    // One entry at a time: a long chain must not unwind through nested destructors.
    while (m_pFirst)
        m_pFirst = std::move(m_pFirst->m_pNext);
    m_nCount = 0;
}
