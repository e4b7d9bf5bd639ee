#include "files/ui/InsertFileReferenceDlg.h"

#include "common/TextFunctions.h"
#include "document/DesignDoc.h"
#include "files/FileMask.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupFileData.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

bool MatchesAnyMask(const CString& strName, const CFileMask& masks)
{
    for (int n = 0; n < masks.GetCount(); ++n)
        if (WildcardMatch(strName, masks.GetAt(n)))
            return true;
    return false;
}

}  // namespace

CInsertFileReferenceDlg::CInsertFileReferenceDlg(wxWindow* pParent, const CDesignDoc& doc, const CString& strMasks)
    : wxDialog(pParent, wxID_ANY, "Insert File Reference", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pFiles = new wxListBox(this, ID_FILE_LIST, wxDefaultPosition, wxSize(420, 320), 0, nullptr, wxLB_SINGLE);
    pTop->Add(m_pFiles, wxSizerFlags(1).Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
    FillFiles(doc, strMasks);
    Bind(wxEVT_LISTBOX_DCLICK, &CInsertFileReferenceDlg::OnDoubleClick, this, ID_FILE_LIST);
}

void CInsertFileReferenceDlg::OnDoubleClick(wxCommandEvent&)
{
    if (TransferDataFromWindow())
        EndModal(wxID_OK);
}

CString CInsertFileReferenceDlg::GetReference(const CString& strDest, const CString& strFileName)
{
    CString strFolder = strDest;
    strFolder.TrimRight('\\');
    return strFolder.IsEmpty() ? strFileName : strFolder + "\\" + strFileName;
}

void CInsertFileReferenceDlg::FillFiles(const CDesignDoc& doc, const CString& strMasks)
{
    const CFileMask masks(strMasks);
    for (const CObList* pList : {&doc.m_Parts.m_ArchiveFiles, &doc.m_Parts.m_ExternalFiles}) {
        for (const auto* pEntry : ObjectsOf<const CSetupFileData>(*pList)) {
            // A folder reference names its files only when the setup is built.
            if (!pEntry->m_FldRef && MatchesAnyMask(pEntry->m_FileName, masks))
                m_pFiles->Append(ToWx(GetReference(pEntry->m_Dest, pEntry->m_FileName)));
        }
    }
}

int CInsertFileReferenceDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CInsertFileReferenceDlg::TransferDataFromWindow()
{
    const int nIndex = m_pFiles->GetSelection();
    if (nIndex == wxNOT_FOUND) {
        GetUserInterface().MessageBox("Select a file then click OK", "Notice", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_strChosen = FromWx(m_pFiles->GetString(nIndex));
    return true;
}
