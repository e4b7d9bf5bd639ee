/*
 * Turns the bound parts of a project into the XML text of a project file and back. SetData must
 * bind the parts first. Saving builds the whole document in memory, header and then sections in a
 * fixed order, before it touches the disk. Loading parses the file, checks root and header, and
 * reads the two file lists; the document is then rebuilt without their contents for the remaining
 * sections. The steps are chained, so the first failure ends the run, and m_strError holds its
 * text where the failing step set one.
 */
#include "document/TSYXMLDocumentSerializer.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLChildRuns.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "document/TSYDocSerializeData.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfigManager.h"
#include "project/DTSessionVarMgr.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/ProjectData.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/XmlScreenLists.h"
#include "settings/UninstallData.h"
#include "shell/ProgramVersion.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Content of the processing instruction as InsertNode takes it, without "<?" and "?>".
// kDeclarationLine is the same declaration as raw text to put in front of a file; both must name
// the same encoding.
constexpr const char* kDeclaration = "xml version=\"1.0\" encoding=\"iso-8859-1\"";
constexpr const char* kDeclarationLine = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";

// Section and item element names.
constexpr const char* kArchiveFiles = "ArchiveFiles";
constexpr const char* kExternalFiles = "ExternalFiles";
constexpr const char* kFileItem = "FileData";
constexpr const char* kBeforeScreens = "BeforeInstallingScreens";
constexpr const char* kAfterScreens = "AfterInstallingScreens";
constexpr const char* kPackages = "Packages";
constexpr const char* kPackageItem = "Package";
constexpr const char* kLanguages = "LangSettings";
constexpr const char* kLanguageItem = "Language";
constexpr const char* kGlobalIncludes = "GlobalScriptIncludes";
constexpr const char* kIncludeItem = "GlobalIncludeScriptFile";
// This name and the next three serve only to ask HasSection whether the section exists; the
// records write and read their own elements. If a name here differed from the record's, a section
// that is present would count as missing.
constexpr const char* kUninstallData = "UninstallData";
constexpr const char* kProjectData = "ProjectData";
constexpr const char* kSessionVars = "TSY7SessionVars";
constexpr const char* kBuildConfigs = "BuildConfigurations";
// The reader indexes the file down to the file lists' entries (the root, the lists, their entries): each
// entry is read from a copy of its own text, and the project's largest part is never indexed whole.
constexpr int kFileEntryLevel = 2;

// Any processing instruction counts, not just the XML declaration. The position is reset on the
// way out, so a caller that stood on an element has to look it up again.
bool HasProcessingInstruction(CXMLDocument& doc)
{
    doc.ResetPosition();
    bool bFound = false;
    for (int nType; (nType = doc.FindNextNode(0)) != 0;) {
        if (nType == XMLNODE_PI) {
            bFound = true;
            break;
        }
    }
    doc.ResetPosition();
    return bFound;
}

// The whole file as it lies on disk; false when it cannot be read.
bool ReadRawFile(const CString& strPath, CString& strText)
{
    std::string bytes;
    // INT_MAX caps the read because CString counts its length in int.
    if (!CRegularFileReader::ReadFile(strPath.GetString(), bytes, static_cast<size_t>(INT_MAX)))
        return false;
    strText = CString(std::move(bytes));
    return true;
}

// Whether the root (the current element) has a child of that name; the child cursor is rewound.
bool HasSection(CXMLDocument& doc, const char* pszSection)
{
    // Rewinding first lets a section be found wherever it stands among the root's children;
    // rewinding afterwards leaves the cursor in front of it for the reader that follows.
    doc.ResetChildCursor();
    const bool bFound = doc.FindNextChildElement(pszSection);
    doc.ResetChildCursor();
    return bFound;
}

// Writes "section" with one item per object of the class, each by itself; stops at the first failure.
// Only records whose writers touch nothing but their own document may be written by more than one thread.
template <typename TRecord, typename FWrite>
bool WriteSection(CXMLDocument& doc, const char* pszSection, const CObList& list, FWrite write,
                  const CXMLChildRuns& writer = CXMLChildRuns(1))
{
    if (!XmlAddAndEnterElem(doc, pszSection))
        return false;
    // Collected first so that each item can be reached by index, whichever thread writes it.
    // Objects of another class are left out without an error: a list of three with one foreign
    // object gives two items.
    std::vector<const TRecord*> records;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (const auto* pRecord = dynamic_cast<const TRecord*>(list.GetNext(pos)))
            records.push_back(pRecord);
    const bool bResult = writer.WriteChildren(
        doc, records.size(), [&](CXMLDocument& into, size_t i) { return write(into, *records[i]) != FALSE; });
    // Runs after a failed write too, so the cursor is back on the parent either way.
    XmlLeaveElem(doc);
    return bResult;
}

// Empties the list, then appends every item of the section that reads itself; items that fail are
// dropped. The cursor is put back on each item, whatever its reader did. A missing section is empty.
// Only records whose readers touch nothing but their own document may be read by more than one thread.
template <typename TRecord, typename FRead>
void ReadSection(CXMLDocument& doc, const char* pszSection, const char* pszItem, CObList& list, FRead read,
                 const CXMLChildRuns& runs = CXMLChildRuns(1))
{
    // Emptied before the section is looked for, which is what makes a missing section an empty
    // list rather than the previous project's items.
    DeleteAllObjects(list);
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement(pszSection) || !doc.EnterElement())
        return;
    // One slot per item, so each reader fills only its own and the order of the file survives
    // whichever finishes first. If the second of three items fails, its slot stays null and the
    // list receives the first and third.
    std::vector<std::unique_ptr<TRecord>> records;
    runs.ReadChildren(
        doc, pszItem, [&](size_t nCount) { records.resize(nCount); },
        [&](CXMLDocument& from, size_t i) {
            auto pRecord = std::make_unique<TRecord>();
            if (read(from, *pRecord) != FALSE)
                records[i] = std::move(pRecord);
        });
    // The list is filled here, after all reading is done, and takes over ownership from the smart
    // pointers.
    for (auto& pRecord : records)
        if (pRecord)
            list.AddTail(pRecord.release());
    XmlLeaveElem(doc);
}

}  // namespace

CTSYXMLDocumentSerializer::CTSYXMLDocumentSerializer() : m_strProductVersion(kProgramVersion) {}

// Returns false so that a caller can set the text and leave in one statement. The text stays until
// another failure replaces it or SetData clears it; a later success does not remove it.
bool CTSYXMLDocumentSerializer::Fail(const char* pszError)
{
    m_strError = pszError;
    return false;
}

// Unbinds first, so null or an object of another class leaves the serializer unbound and the next
// save or load fails at its first check. The pointer is kept but not owned: the object must live
// as long as the serializer works with it.
void CTSYXMLDocumentSerializer::SetData(CObject* pObject)
{
    m_strError.Empty();
    m_bBound = false;
    m_pData = nullptr;
    if (pObject && pObject->IsKindOf(RUNTIME_CLASS(CTSYDocSerializeData))) {
        m_pData = static_cast<CTSYDocSerializeData*>(pObject);
        m_bBound = true;
    }
}

bool CTSYXMLDocumentSerializer::SaveFile(const CString& strPath)
{
    if (strPath.IsEmpty())
        return Fail("Filename cannot be empty.");
    // Built completely before the target is looked at, so a section that cannot be written leaves
    // the file and its attributes alone.
    CXMLDocument doc;
    if (!BuildDocument(doc, true))
        return false;
    // A read-only project becomes writable; the new text replaces it only once it is whole on disk, and a
    // failed save leaves it read-only as it was.
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a file that does not
    // exist yet would pass for read-only.
    const bool bReadOnly = dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY);
    if (bReadOnly)
        (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
    if (!doc.SaveFile(strPath)) {
        if (bReadOnly)
            (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_READONLY);
        // The general message comes first; the document's own account of the failure follows on a
        // second line when there is one.
        m_strError = "XML save to file failed.";
        if (!doc.GetResultText().IsEmpty())
            m_strError += "\r\n" + doc.GetResultText();
        return false;
    }
    return true;
}

bool CTSYXMLDocumentSerializer::BuildDocument(CXMLDocument& doc, bool bCreateNew)
{
    if (!m_bBound || !m_pData)
        return Fail("Class has not been initialized");
    if (!PrepareDocument(doc, bCreateNew))
        return false;
    // Room is reserved once the root exists and before the first section is appended.
    doc.ReserveText(EstimateTextBytes());
    if (!WriteHeader(doc))
        return Fail("Failed to add main document headers.");
    // The order of these calls is the order of the sections in the file. Readers find sections by
    // name, so it matters for the file's layout, not for loading.
    return WriteFileList(doc, true) && WriteFileList(doc, false) &&
        WriteScreenList(doc, kBeforeScreens, m_pData->m_pBeforeScreens) && WriteDuringInstallScreens(doc) &&
        WriteScreenList(doc, kAfterScreens, m_pData->m_pAfterScreens) && WritePackages(doc) &&
        WriteUninstallData(doc) && WriteProjectData(doc) && WriteLanguages(doc) && WriteSessionVariables(doc) &&
        WriteBuildConfigurations(doc) && WriteGlobalIncludes(doc);
}

// The declaration in front and the root as the current element.
bool CTSYXMLDocumentSerializer::PrepareDocument(CXMLDocument& doc, bool bCreateNew)
{
    // With bCreateNew false the caller's document is kept and only its declaration and root are
    // checked.
    if (bCreateNew) {
        CString strText;
        strText.Format("<%s>\r\n</%s>", kRootElement, kRootElement);
        if (!doc.SetDocumentText(strText))
            return Fail("Failed to create empty XML document.");
    }
    if (!HasProcessingInstruction(doc)) {
        // InsertNode places the declaration relative to the current node, so the first node is
        // made current to get it in front of everything.
        doc.ResetPosition();
        (void)doc.FindNextNode(0);
        if (!doc.InsertNode(XMLNODE_PI, kDeclaration, XMLINS_BEFORE))
            return Fail("Failed to create empty XML document.");
    }
    // The search above moved the position. The writers add children to the current element, so the
    // root must be current again before the header is written.
    doc.ResetPosition();
    if (!doc.FindNextElement(kRootElement))
        return Fail("Failed to find main document element.");
    return true;
}

// About what a file entry and a screen with its languages take, on the large side: unused room costs no
// memory that is touched, and too little only means a move of the text.
size_t CTSYXMLDocumentSerializer::EstimateTextBytes() const
{
    // With 120 file entries and 5 screens in the two counted screen lists: 262144 + 1536 * 120 +
    // 65536 * 5 = 774144 bytes. The other parts are covered by the fixed amount.
    constexpr size_t kFixedBytes = 256 * 1024;
    constexpr size_t kFileEntryBytes = 1536;
    constexpr size_t kScreenBytes = 64 * 1024;
    // A null list counts as zero, since this runs before the section writers check their pointers.
    auto count = [](const CObList* pList) { return pList ? static_cast<size_t>(pList->GetCount()) : 0; };
    return kFixedBytes + kFileEntryBytes * (count(m_pData->m_pArchiveFiles) + count(m_pData->m_pExternalFiles)) +
        kScreenBytes * (count(m_pData->m_pBeforeScreens) + count(m_pData->m_pAfterScreens));
}

// Puts the search back in front of the root's first child. Without it a section standing before
// the one read last would not be found.
void CTSYXMLDocumentSerializer::Rewind(CXMLDocument& doc) const
{
    doc.ResetChildCursor();
}

bool CTSYXMLDocumentSerializer::WriteHeader(CXMLDocument& doc)
{
    return XmlAddStringElem(doc, "ProductID", kProductID) &&
        XmlAddStringElem(doc, "ProductVersion", m_strProductVersion) &&
        XmlAddStringElem(doc, "ProductType", kProductType);
}

bool CTSYXMLDocumentSerializer::LoadFile(const CString& strPath)
{
    CXMLDocument doc;
    return ReadFile(strPath, doc) && ParseDocument(doc);
}

bool CTSYXMLDocumentSerializer::ReadFile(const CString& strPath, CXMLDocument& doc)
{
    if (strPath.IsEmpty())
        return Fail("Filename cannot be empty.");
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return Fail("File not found.");
    // Reset before loading, so a file that fails to parse does not report the count of the one
    // before.
    m_nUnconverted = 0;
    // Has to be set before LoadFile, which builds the index.
    doc.SetIndexDepth(kFileEntryLevel);
    if (!doc.LoadFile(strPath))
        return Fail("Invalid XML file.");
    // Taken now because the text may be set a second time below; the count is that of the load
    // itself.
    m_nUnconverted = doc.GetUnconvertedCount();
    // Without a declaration the reader took the bytes as UTF-8; they are the code page's bytes.
    const bool bMarked = (doc.GetDocFlags() & (XMLDOC_UTF16LE | XMLDOC_UTF8_BOM)) != 0;
    // A byte order mark or a declaration settles the encoding. With neither, the file is read
    // again as raw bytes and parsed with the declaration in front: a lone byte E9 is a letter in
    // iso-8859-1 but not valid UTF-8. The index depth set above stays in force.
    if (!bMarked && !HasProcessingInstruction(doc)) {
        CString strText;
        if (ReadRawFile(strPath, strText) && !doc.SetDocumentText(kDeclarationLine + strText))
            return Fail("Invalid XML file.");
    }
    return true;
}

bool CTSYXMLDocumentSerializer::ParseDocument(CXMLDocument& doc)
{
    // Both file lists must be read before IndexWithoutFileLists, which cuts their contents out of
    // the text. The other sections must come after it, since elements below the entry level are
    // not indexed until then.
    return CheckDocument(doc) && ReadFileList(doc, true) && ReadFileList(doc, false) && IndexWithoutFileLists(doc) &&
        ReadScreenList(doc, kBeforeScreens, m_pData->m_pBeforeScreens) && ReadDuringInstallScreens(doc) &&
        ReadScreenList(doc, kAfterScreens, m_pData->m_pAfterScreens) && ReadPackages(doc) && ReadUninstallData(doc) &&
        ReadProjectData(doc) && ReadLanguages(doc) && ReadSessionVariables(doc) && ReadBuildConfigurations(doc) &&
        ReadGlobalIncludes(doc);
}

// On success the root is the current element and its child cursor is rewound, which is the state
// the section readers start from. The file's version is taken over on the way.
bool CTSYXMLDocumentSerializer::CheckDocument(CXMLDocument& doc)
{
    if (!m_bBound || !m_pData)
        return Fail("Class has not been initialized");
    doc.ResetPosition();
    if (!doc.FindNextElement(kRootElement))
        return Fail("Failed to find main document element.");
    return ReadHeader(doc);
}

bool CTSYXMLDocumentSerializer::IndexWithoutFileLists(CXMLDocument& doc)
{
    // A document already indexed to its full depth needs no second pass; the later sections can be
    // read from it as it is.
    if (doc.IsIndexedWhole())
        return true;
    // The contents of the first list of each name, the ones the file lists were read from, in text order.
    doc.ResetPosition();
    if (!doc.FindNextElement(kRootElement))
        return Fail("Failed to find main document element.");
    std::vector<std::pair<int, int>> cuts;
    // The search takes the first list of each name, as ReadSection does, so what is cut is what
    // was read. A missing list adds no cut.
    for (const char* pszSection : {kArchiveFiles, kExternalFiles}) {
        doc.ResetChildCursor();
        if (!doc.FindNextChildElement(pszSection))
            continue;
        const XMLElementRecord& list = *doc.GetElementRecord(doc.GetChildPos());
        // The cut runs from behind the start tag to the front of the end tag, so the element
        // itself stays, empty. An "ArchiveFiles" list at 100 with length 60, a start tag of 14 and
        // an end tag of 15 is cut from 114 to 145.
        const int nEnd = list.m_nStart + list.m_nLength - list.m_nEndTagLength;
        cuts.emplace_back(list.m_nStart + list.m_nStartTagLength, nEnd);
    }
    // The lists may stand in either order in the file, while the copy below only moves forward.
    // Unsorted, a cut could start before nFrom and the unsigned length would wrap round to a huge
    // value.
    std::sort(cuts.begin(), cuts.end());
    // A reference to the document's own text: strRest must be complete before SetDocumentText
    // replaces it.
    const std::string& strText = doc.GetDocumentText().Str();
    std::string strRest;
    size_t nFrom = 0;
    for (const auto& [nStart, nEnd] : cuts) {
        // Copies what lies between the previous cut and this one, then goes on behind it. With the
        // single cut 114 to 145, characters 0 to 113 are copied here and those from 145 on by the
        // append after the loop.
        strRest.append(strText, nFrom, static_cast<size_t>(nStart) - nFrom);
        nFrom = static_cast<size_t>(nEnd);
    }
    strRest.append(strText, nFrom);
    // The depth must be raised before the text is set, because setting it indexes anew. Offsets
    // and positions from the old text no longer apply, so the root is looked up again for the
    // sections that follow.
    doc.SetIndexDepth(INT_MAX);
    if (!doc.SetDocumentText(CString(std::move(strRest))) || !doc.FindNextElement(kRootElement))
        return Fail("Invalid XML file.");
    return true;
}

bool CTSYXMLDocumentSerializer::ReadHeader(CXMLDocument& doc)
{
    Rewind(doc);
    CString strID;
    if (!XmlReadStringElem(doc, "ProductID", strID))
        return Fail("Failed to find ProductID tag.");
    // Compared with regard to case, so an identifier must be spelled exactly as one of the two
    // constants. Saving writes kProductID, so a file with the previous identifier carries the
    // current one once it is saved.
    if (strID != kProductID && strID != kPreviousProductID) {
        m_strError.Format("Not a Tessaly %s project file.", "8.0");
        return false;
    }
    // Emptied first, so a file without a version does not show that of the file read before. The
    // version is optional, which is why the result of the read is not checked.
    m_strFileVersion.Empty();
    XmlReadStringElem(doc, "ProductVersion", m_strFileVersion);
    // The sections may stand in front of the header elements, so the search starts over.
    Rewind(doc);
    return true;
}

bool CTSYXMLDocumentSerializer::WriteFileList(CXMLDocument& doc, bool bArchive)
{
    CObList* pList = bArchive ? m_pData->m_pArchiveFiles : m_pData->m_pExternalFiles;
    if (!pList)
        return Fail("Invalid pointer to file data.");
    // The default CXMLChildRuns, unlike the CXMLChildRuns(1) of the other sections, lets entries
    // be written by more than one thread. CSetupFileData::WriteXML must therefore touch nothing
    // beyond its entry and the document it is given.
    return WriteSection<CSetupFileData>(
        doc, bArchive ? kArchiveFiles : kExternalFiles, *pList,
        [](CXMLDocument& into, const CSetupFileData& entry) { return entry.WriteXML(into); }, CXMLChildRuns());
}

bool CTSYXMLDocumentSerializer::ReadFileList(CXMLDocument& doc, bool bArchive)
{
    CObList* pList = bArchive ? m_pData->m_pArchiveFiles : m_pData->m_pExternalFiles;
    if (!pList)
        return Fail("Invalid pointer to file data.");
    // The same rule binds CSetupFileData::ReadXML. An entry that cannot be read is dropped and the
    // load goes on, so only a null list makes this function fail.
    ReadSection<CSetupFileData>(
        doc, bArchive ? kArchiveFiles : kExternalFiles, kFileItem, *pList,
        [](CXMLDocument& from, CSetupFileData& entry) { return entry.ReadXML(from); }, CXMLChildRuns());
    return true;
}

bool CTSYXMLDocumentSerializer::WriteScreenList(CXMLDocument& doc, const char* pszSection, CObList* pScreens)
{
    // Unlike most sections, a null list fails here without setting an error text; ReadScreenList
    // does the same.
    return pScreens && XmlWriteScreenList(doc, *pScreens, pszSection);
}

bool CTSYXMLDocumentSerializer::ReadScreenList(CXMLDocument& doc, const char* pszSection, CObList* pScreens)
{
    if (!pScreens)
        return false;
    Rewind(doc);
    return XmlReadScreenList(doc, *pScreens, pszSection);
}

bool CTSYXMLDocumentSerializer::WriteDuringInstallScreens(CXMLDocument& doc)
{
    if (!m_pData->m_pDuringScreens)
        return Fail("Invalid during install screens list pointer.");
    return m_pData->m_pDuringScreens->WriteXML(doc);
}

bool CTSYXMLDocumentSerializer::ReadDuringInstallScreens(CXMLDocument& doc)
{
    if (!m_pData->m_pDuringScreens)
        return Fail("Invalid during install screens list pointer.");
    // Reset before the read, so nothing of the screens held before remains when the file has no
    // such section or only part of it.
    m_pData->m_pDuringScreens->Reset();
    Rewind(doc);
    return m_pData->m_pDuringScreens->ReadXML(doc);
}

bool CTSYXMLDocumentSerializer::WritePackages(CXMLDocument& doc)
{
    if (!m_pData->m_pPackages)
        return Fail("Invalid package list pointer.");
    return WriteSection<CTSYPackage>(
        doc, kPackages, *m_pData->m_pPackages,
        [](CXMLDocument& into, const CTSYPackage& package) { return package.WriteXML(into); });
}

bool CTSYXMLDocumentSerializer::ReadPackages(CXMLDocument& doc)
{
    if (!m_pData->m_pPackages)
        return Fail("Invalid package list pointer.");
    // Read on one thread, like languages and includes. A package that fails is dropped without
    // failing the load.
    ReadSection<CTSYPackage>(doc, kPackages, kPackageItem, *m_pData->m_pPackages,
                             [](CXMLDocument& from, CTSYPackage& package) { return package.ReadXML(from); });
    return true;
}

bool CTSYXMLDocumentSerializer::WriteUninstallData(CXMLDocument& doc)
{
    if (!m_pData->m_pUninstallData)
        return Fail("Invalid uninstall data pointer.");
    return m_pData->m_pUninstallData->WriteXML(doc);
}

// A missing section keeps the record's defaults.
bool CTSYXMLDocumentSerializer::ReadUninstallData(CXMLDocument& doc)
{
    if (!m_pData->m_pUninstallData)
        return Fail("Invalid uninstall data pointer.");
    // The record is not reset here: without the section it keeps what it held, which is its
    // defaults when CProjectParts::Clear ran before the load.
    if (!HasSection(doc, kUninstallData))
        return true;
    return m_pData->m_pUninstallData->ReadXML(doc);
}

bool CTSYXMLDocumentSerializer::WriteProjectData(CXMLDocument& doc)
{
    if (!m_pData->m_pProjectData)
        return Fail("Invalid project data pointer.");
    return m_pData->m_pProjectData->WriteXML(doc);
}

bool CTSYXMLDocumentSerializer::ReadProjectData(CXMLDocument& doc)
{
    if (!m_pData->m_pProjectData)
        return Fail("Invalid project data pointer.");
    // As with the uninstall data, a missing section is no error and leaves the record untouched,
    // while a section that is present but fails to read ends the load.
    if (!HasSection(doc, kProjectData))
        return true;
    return m_pData->m_pProjectData->ReadXML(doc);
}

bool CTSYXMLDocumentSerializer::WriteLanguages(CXMLDocument& doc)
{
    if (!m_pData->m_pLanguages)
        return false;
    return WriteSection<CTSYLanguageMap>(
        doc, kLanguages, *m_pData->m_pLanguages,
        [](CXMLDocument& into, const CTSYLanguageMap& language) { return language.WriteXML(into); });
}

bool CTSYXMLDocumentSerializer::ReadLanguages(CXMLDocument& doc)
{
    if (!m_pData->m_pLanguages)
        return false;
    ReadSection<CTSYLanguageMap>(doc, kLanguages, kLanguageItem, *m_pData->m_pLanguages,
                                 [](CXMLDocument& from, CTSYLanguageMap& language) { return language.ReadXML(from); });
    return true;
}

bool CTSYXMLDocumentSerializer::WriteSessionVariables(CXMLDocument& doc)
{
    if (!m_pData->m_pSessionVars)
        return Fail("Invalid session var manager pointer.");
    return m_pData->m_pSessionVars->WriteXML(doc);
}

// The project's own variables, then the defaults it lacks, then the built-in values of this machine.
bool CTSYXMLDocumentSerializer::ReadSessionVariables(CXMLDocument& doc)
{
    if (!m_pData->m_pSessionVars)
        return Fail("Invalid session var manager pointer.");
    // Asked before the read, because a failed ReadXML alone does not tell a missing section from a
    // damaged one.
    const bool bPresent = HasSection(doc, kSessionVars);
    // The reader only reads; the cursor is put back for the sections after it.
    const SXmlCursor cursor = XmlGetCursor(doc);
    const bool bRead = m_pData->m_pSessionVars->ReadXML(doc, TRUE) != FALSE;
    XmlSetCursor(doc, cursor);
    // Runs whether or not the read succeeded, so the built-in variables are there even for a
    // project without the section.
    m_pData->m_pSessionVars->AddBuiltInVariables();
    // Fails only when the section exists and could not be read; a missing section with a failed
    // read still counts as success.
    return bRead || !bPresent;
}

bool CTSYXMLDocumentSerializer::WriteBuildConfigurations(CXMLDocument& doc)
{
    if (!m_pData->m_pBuildConfigs)
        return Fail("Invalid build config manager pointer.");
    return m_pData->m_pBuildConfigs->WriteXML(doc);
}

bool CTSYXMLDocumentSerializer::ReadBuildConfigurations(CXMLDocument& doc)
{
    if (!m_pData->m_pBuildConfigs)
        return Fail("Invalid build config manager pointer.");
    // Without the section the manager keeps the configurations it held, and the load goes on to
    // the includes.
    if (!HasSection(doc, kBuildConfigs))
        return true;
    return m_pData->m_pBuildConfigs->ReadXML(doc);
}

bool CTSYXMLDocumentSerializer::WriteGlobalIncludes(CXMLDocument& doc)
{
    if (!m_pData->m_pGlobalIncludes)
        return Fail("Invalid includes list pointer.");
    return WriteSection<CGlobalIncludeLuaFile>(
        doc, kGlobalIncludes, *m_pData->m_pGlobalIncludes,
        [](CXMLDocument& into, const CGlobalIncludeLuaFile& file) { return file.WriteXML(into); });
}

bool CTSYXMLDocumentSerializer::ReadGlobalIncludes(CXMLDocument& doc)
{
    if (!m_pData->m_pGlobalIncludes)
        return Fail("Invalid includes list pointer.");
    // The last section: its result is that of the whole load. Earlier entries are deleted first,
    // so a file without the section leaves the list empty.
    ReadSection<CGlobalIncludeLuaFile>(
        doc, kGlobalIncludes, kIncludeItem, *m_pData->m_pGlobalIncludes,
        [](CXMLDocument& from, CGlobalIncludeLuaFile& file) { return file.ReadXML(from); });
    return true;
}
