/*
 * Lets the user edit a project's packages on a separate copy and puts that copy in place once it
 * is accepted. The constructor copies the packages through an archive, builds the file assignments
 * and hands both to the editor that the page works on. Run passes CopyBack to the sheet, which
 * swaps the list and writes the assignments.
 */
#include "settings/ui/PackagesSheet.h"

#include "common/ArchiveCopy.h"
#include "common/ObjectListFunctions.h"
#include "document/DesignDoc.h"
#include "project/FilePackageMapManager.h"
#include "settings/PackageListEditor.h"
#include "settings/ui/PackagesPage.h"
#include "settings/ui/SettingsSheet.h"
#include "shell/ProgramPictures.h"

#include <wx/bookctrl.h>

namespace {

constexpr int kCopyGrowBytes = 32768;

bool CopyPackages(CObList& source, CObList& target)
{
    CMemFile file(kCopyGrowBytes);
    DeleteAllObjects(target);
    return CopyThroughArchive(source, target, file);
}

}  // namespace

CPackagesSheet::CPackagesSheet(wxWindow* pParent, CDesignDoc& doc)
    : m_Doc(doc),
      m_pMembership(std::make_unique<CFilePackageMapManager>())
{
    // A failed copy does not stop the constructor; the result is kept for Run, which passes it to
    // the sheet.
    m_bCopied = CopyPackages(doc.m_Parts.m_Packages, m_Packages);
    (void)m_pMembership->Build(doc.m_Parts.m_ArchiveFiles, doc.m_Parts.m_ExternalFiles);
    m_pEditor = std::make_unique<CPackageListEditor>(
        m_Packages, doc.m_Parts.m_ArchiveFiles, doc.m_Parts.m_ExternalFiles, *m_pMembership, doc.m_Parts.m_Languages,
        doc.m_LanguageMapManager, doc.GetDefaultLanguage());
    m_pSheet = new CSettingsSheet(pParent, kTitle);
    m_pSheet->SetTabBitmap(BITMAP_PACKAGES_TABS);
    m_pPage = new CPackagesPage(m_pSheet->GetBookCtrl(), doc, *m_pEditor, true);
    m_pSheet->AddSettingsPage(m_pPage);
}

CPackagesSheet::~CPackagesSheet()
{
    m_pSheet->Destroy();
    DeleteAllObjects(m_Packages);
}

int CPackagesSheet::Run()
{
    return m_pSheet->RunOverCopies(m_bCopied, "packages", [this] { return CopyBack(); });
}

// Into a list of its own first: a copy that fails part way never reaches the project.
bool CPackagesSheet::CopyBack()
{
    CObList packages;
    if (!CopyPackages(m_Packages, packages)) {
        DeleteAllObjects(packages);
        return false;
    }
    DeleteAllObjects(m_Doc.m_Parts.m_Packages);
    m_Doc.m_Parts.m_Packages.AddTail(&packages);
    // AddTail copied only the pointers, so the project's list now owns these packages; deleting
    // the objects here would leave it dangling.
    packages.RemoveAll();
    m_pMembership->Apply();
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    return true;
}
