#include "files/ui/FilePropertiesSheet.h"

#include "common/ArchiveCopy.h"
#include "common/PathHelpers.h"
#include "common/ui/VLResizePropSheet.h"
#include "document/DesignDoc.h"
#include "files/FileEntryFields.h"
#include "files/ui/FilePropConditions.h"
#include "files/ui/FilePropGeneral.h"
#include "files/ui/MultiPropConditions.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupFileData.h"

namespace {

constexpr UINT kCopyGrowBytes = 4096;

CString TitleFor(const std::vector<CSetupFileData*>& entries)
{
    if (entries.size() > 1)
        return CFilePropertiesSheet::kSeveralTitle;
    // A folder reference's full name is its folder: the title names the folder, not its mask.
    return GetNamePart(TrimTrailingSeparators(entries.front()->m_FullName)) + " Properties";
}

}  // namespace

CFilePropertiesSheet::CFilePropertiesSheet(wxWindow* pParent, CDesignDoc& doc, std::vector<CSetupFileData*> entries,
                                           bool bExternal)
    : m_Doc(doc),
      m_Entries(std::move(entries))
{
    m_bCopied = MakeCopies();
    m_pFields = std::make_unique<CFileEntryFields>(GetCopies(), doc.m_Parts.m_Packages, bExternal);
    m_pSheet = new CVLResizePropSheet;
    m_pSheet->Create(pParent, ToWx(TitleFor(m_Entries)));
    m_pSheet->SetPlacementKey(kPlacementKey);
    m_pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    AddPages();
    m_pSheet->LayoutDialog();
}

CFilePropertiesSheet::~CFilePropertiesSheet()
{
    m_pSheet->Destroy();
}

bool CFilePropertiesSheet::MakeCopies()
{
    CMemFile file(kCopyGrowBytes);
    for (CSetupFileData* pEntry : m_Entries) {
        m_Copies.push_back(std::make_unique<CSetupFileData>());
        if (!CopyThroughArchive(*pEntry, *m_Copies.back(), file))
            return false;
    }
    return true;
}

std::vector<CSetupFileData*> CFilePropertiesSheet::GetCopies() const
{
    std::vector<CSetupFileData*> copies;
    for (const auto& pCopy : m_Copies)
        copies.push_back(pCopy.get());
    return copies;
}

void CFilePropertiesSheet::AddPages()
{
    wxWindow* pBook = m_pSheet->GetBookCtrl();
    m_pSheet->AddPage(new CFilePropGeneral(pBook, m_Doc, *m_pFields, m_Copies.size() > 1));
    if (m_Copies.size() == 1) {
        m_pSheet->AddPage(new CFilePropConditions(pBook, m_Doc, *m_Copies.front()));
        return;
    }
    m_pSheet->AddPage(new CMultiPropConditions(pBook, m_Doc, GetCopies()));
}

int CFilePropertiesSheet::Run()
{
    if (!m_bCopied) {
        GetUserInterface().MessageBox("The file entries could not be copied for editing.", "Error",
                                      MB_OK | MB_ICONERROR);
        return wxID_CANCEL;
    }
    if (m_pSheet->ShowModal() != wxID_OK)
        return wxID_CANCEL;
    if (!Commit()) {
        GetUserInterface().MessageBox("The changed file properties could not be stored in the project.", "Error",
                                      MB_OK | MB_ICONERROR);
        return wxID_CANCEL;
    }
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    return wxID_OK;
}

bool CFilePropertiesSheet::Commit()
{
    CMemFile file(kCopyGrowBytes);
    for (size_t n = 0; n < m_Copies.size(); ++n) {
        m_pFields->ApplyTo(*m_Copies[n]);
        if (!CopyThroughArchive(*m_Copies[n], *m_Entries[n], file))
            return false;
    }
    return true;
}
