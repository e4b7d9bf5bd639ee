#pragma once
// Offers the known languages that the project does not have yet; after OK the chosen one (null: none).

#include <wx/dialog.h>

#include <vector>

class CObList;
class CTSYLanguageMap;
class wxListBox;

class CLanguageAddDlg : public wxDialog {
public:
    CLanguageAddDlg(wxWindow* pParent, const CObList& known, const CObList& project);

    bool TransferDataFromWindow() override;

    wxListBox* GetLanguageList() const { return m_pList; }
    const CTSYLanguageMap* m_pChosen = nullptr;

private:
    std::vector<const CTSYLanguageMap*> m_Addable;
    wxListBox* m_pList = nullptr;
};
