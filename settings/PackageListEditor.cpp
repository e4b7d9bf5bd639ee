/*
 * Edits a project's package list together with the record of which files belong to which package,
 * so that both change and undo as one. Each editing method changes the list, the membership or
 * both, and then calls CheckPoint, which makes the finished state one undo step. Snapshots go
 * through Serialize, where files are written as positions in m_Files rather than as objects. New,
 * duplicated and pasted packages get an id not yet in the list, and their language is selected
 * before they are handed on.
 */
#include "settings/PackageListEditor.h"

#include "common/ArchiveCopy.h"
#include "common/ClipboardFunctions.h"
#include "common/ClipboardObjectKind.h"
#include "common/ObjectListFunctions.h"
#include "common/VLUniqueNameGenerator.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/FilePackageMap.h"
#include "project/FilePackageMapManager.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kUndoLevels = 25;
constexpr int kUndoGrowBytes = 32768;
constexpr int kCopyGrowBytes = 8192;

void CollectIds(const CObList& packages, CStringList& ids)
{
    for (const auto* pPackage : ObjectsOf<const CTSYPackage>(packages))
        ids.AddTail(pPackage->m_ID);
}

// Built on first use and shared by copying and pasting, so both work with the same clipboard
// format.
const CClipboardRecordKind<CTSYPackage>& PackageKind()
{
    static const CClipboardRecordKind<CTSYPackage> kind(CLIPFMT_PACKAGES);
    return kind;
}

}  // namespace

CPackageListEditor::CPackageListEditor(CObList& packages, const CObList& archiveFiles, const CObList& externalFiles,
                                       CFilePackageMapManager& membership, const CObList& projectLanguages,
                                       const CTSYLanguageMapManager& knownLanguages,
                                       const CTSYLanguageMap* pDefaultLanguage)
    : CUndo(kUndoLevels, kUndoGrowBytes),
      m_Packages(packages),
      m_Membership(membership),
      m_ProjectLanguages(projectLanguages),
      m_KnownLanguages(knownLanguages),
      m_pDefaultLanguage(pDefaultLanguage)
{
    // Archive files come first, then external ones, and a file's position in this joined list is
    // its number in the snapshots. The list is filled only here, so the positions stay valid while
    // the editor lives; the files themselves must outlive it.
    for (const CObList* pList : {&archiveFiles, &externalFiles})
        for (auto* pFile : ObjectsOf<CSetupFileData>(*pList))
            m_Files.push_back(pFile);
}

CSetupFileData* CPackageListEditor::FileAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_Files.size()) ? m_Files[static_cast<size_t>(nIndex)] : nullptr;
}

// A file that is not in the list gives -1, which FileAt turns into null, so its entry is skipped
// when a snapshot is read back.
int CPackageListEditor::IndexOf(const CSetupFileData* pFile) const
{
    const auto it = std::find(m_Files.begin(), m_Files.end(), pFile);
    return it == m_Files.end() ? -1 : static_cast<int>(it - m_Files.begin());
}

// Both directions must keep the same order: the packages, the number of entries, then for each
// entry the file's position and its package ids. Loading only adds to what is there, so the
// contents have to be emptied beforehand.
void CPackageListEditor::Serialize(CArchive& ar)
{
    m_Packages.Serialize(ar);
    if (ar.IsStoring()) {
        const CObList& entries = m_Membership.GetEntries();
        ar << static_cast<std::int32_t>(entries.GetCount());
        for (auto* pEntry : ObjectsOf<CFilePackageMap>(entries)) {
            ar << static_cast<std::int32_t>(IndexOf(pEntry->m_pFile));
            pEntry->m_Packages.Serialize(ar);
        }
        return;
    }
    std::int32_t nCount = 0;
    ar >> nCount;
    for (std::int32_t i = 0; i < nCount; ++i) {
        std::int32_t nIndex = -1;
        CStringList packages;
        ar >> nIndex;
        // Read before the position is checked, because a skipped entry must still be consumed or
        // the next one would be read from the wrong place.
        packages.Serialize(ar);
        if (CSetupFileData* pFile = FileAt(nIndex))
            m_Membership.AddEntry(pFile, packages);
    }
}

// Clears the membership along with the packages; entries left behind would name packages that are
// gone.
void CPackageListEditor::DeleteContents()
{
    DeleteAllObjects(m_Packages);
    m_Membership.RemoveAll();
}

// The id is unique only against the packages passed in, so a new package must join the list before
// the next id is made.
CString CPackageListEditor::MakeNewId(const CObList& packages)
{
    CStringList ids;
    CollectIds(packages, ids);
    return CVLUniqueNameGenerator("", "", 2).MakeUnique(kFirstId, ids);
}

// Starts from the id the package had on the clipboard rather than from kFirstId.
CString CPackageListEditor::MakePastedId(const CString& strId, const CObList& packages)
{
    CStringList ids;
    CollectIds(packages, ids);
    return CVLUniqueNameGenerator().MakeUnique(strId, ids);
}

// The package is not in the list yet and belongs to the caller until AppendPackage takes it.
// Languages are synchronised before the default is selected, since the selection picks from them.
CTSYPackage* CPackageListEditor::CreatePackage() const
{
    auto pPackage = std::make_unique<CTSYPackage>();
    pPackage->SyncLanguages(m_ProjectLanguages, m_KnownLanguages);
    pPackage->m_ID = MakeNewId(m_Packages);
    SelectDefaultLanguage(*pPackage);
    return pPackage.release();
}

void CPackageListEditor::AppendPackage(CTSYPackage* pPackage)
{
    m_Packages.AddTail(pPackage);
    CheckPoint();
}

CTSYPackage* CPackageListEditor::DuplicatePackage(CTSYPackage& source, bool bTrackFiles)
{
    auto pCopy = std::make_unique<CTSYPackage>();
    CMemFile file(kCopyGrowBytes);
    // A failed copy returns before the list, the membership or the undo history has been touched.
    if (!CopyThroughArchive(source, *pCopy, file))
        return nullptr;
    // The copy still carries the source's id here. It needs its own before the membership is
    // duplicated, as that call tells the two packages apart by id.
    pCopy->m_ID = MakeNewId(m_Packages);
    SelectDefaultLanguage(*pCopy);
    m_Packages.AddTail(pCopy.get());
    if (bTrackFiles)
        (void)m_Membership.DuplicatePackage(source.m_ID, pCopy->m_ID);
    CheckPoint();
    return pCopy.release();
}

void CPackageListEditor::RemovePackage(CTSYPackage* pPackage)
{
    // Must come first: the package is deleted on the next line, and its id with it.
    m_Membership.RemovePackage(pPackage->m_ID);
    (void)DeleteListObject(m_Packages, pPackage);
    CheckPoint();
}

// Updates the membership only and does not write the package's own id, so the caller has to set
// that first for the snapshot to contain it. A change of case alone, such as "Core" to "CORE",
// leaves the membership alone but still makes an undo step.
void CPackageListEditor::RenamePackage(const CString& strOldId, const CString& strNewId)
{
    if (strOldId.CompareNoCase(strNewId) != 0)
        m_Membership.RenamePackage(strOldId, strNewId);
    CheckPoint();
}

CString CPackageListEditor::GetClipboardText(const CTSYPackage& package)
{
    return BuildClipboardText(PackageKind(), {&package});
}

std::vector<CPackageListEditor::SPasted> CPackageListEditor::PastePackages(const CString& strText, CTSYPackage* pBefore,
                                                                           bool bTrackFiles)
{
    std::vector<std::unique_ptr<CObject>> objects;
    std::vector<SPasted> pasted;
    if (!ReadClipboardText(PackageKind(), strText, objects))
        return pasted;
    // Looked up once for the whole paste. Inserting each package before the same position keeps
    // their order: P and Q pasted before X give P, Q, X. When pBefore is null or not in the list,
    // they go to the end.
    const POSITION posBefore = pBefore ? m_Packages.Find(pBefore) : nullptr;
    for (std::unique_ptr<CObject>& pObject : objects) {
        auto* pPackage = static_cast<CTSYPackage*>(pObject.release());
        const CString strClipboardId = pPackage->m_ID;
        // Each package joins the list before the next id is made, so two pasted packages with the
        // same id still end up with different ones.
        pPackage->m_ID = MakePastedId(strClipboardId, m_Packages);
        SelectDefaultLanguage(*pPackage);
        if (posBefore)
            m_Packages.InsertBefore(posBefore, pPackage);
        else
            m_Packages.AddTail(pPackage);
        // The files are taken over from the package that has the clipboard id in this project's
        // membership.
        if (bTrackFiles)
            (void)m_Membership.DuplicatePackage(strClipboardId, pPackage->m_ID);
        pasted.push_back({pPackage, strClipboardId});
    }
    // One checkpoint after the loop lets a single undo take back the whole paste.
    if (!pasted.empty())
        CheckPoint();
    return pasted;
}

void CPackageListEditor::SelectDefaultLanguage(CTSYPackage& package) const
{
    package.m_LanguageAccess.SetLanguageFiles(&package.m_Languages);
    // The lookup works on the package's own languages, which is why they are attached first.
    // Without a project default the package's own default language file becomes the current one.
    if (m_pDefaultLanguage)
        (void)package.m_LanguageAccess.SelectLanguage(m_pDefaultLanguage->m_Primary, m_pDefaultLanguage->m_Secondary);
    else
        package.m_LanguageAccess.SetCurrentLanguageFile(package.m_LanguageAccess.GetDefaultLanguageFile());
}
