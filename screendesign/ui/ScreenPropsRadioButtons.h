#pragma once
// The settings page of a Radio Buttons screen: the instructions, the list of its radio buttons (at most
// 32), each edited in the radio button dialog, the number of columns and the direction they fill in, the
// button checked when the screen opens ("NONE" for none) and the session variable of the choice.

#include "screendesign/ui/ScreenPropsEntryList.h"

#include "platform/mfc/String.h"

class CTSYEdit;
class CTSYScreenRadioButtons;
class wxChoice;

class CScreenPropsRadioButtons : public CScreenPropsEntryList {
public:
    enum {
        IDD = 1380,
        ID_INSTRUCTIONS_FRAME = 1005,
        ID_LIST_FRAME = 1757,
        ID_LIST = 1767,
        ID_DEFAULT_LABEL = 1764,
        ID_DEFAULT = 1046,
        ID_VARIABLE_LABEL = 1765,
        ID_VARIABLE = 1036,
    };
    static constexpr const char* kNoDefault = "NONE";

    CScreenPropsRadioButtons(wxWindow* pBook, CDesignDoc& doc, CTSYScreenRadioButtons& screen);

    /// False (the page stays, the screen keeps its columns) for columns outside 1 to 4.
    bool TransferDataFromWindow() override;
    wxChoice* GetDefaultList() const { return m_pDefault; }

protected:
    CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) override;
    bool RunEntryDialog(CObject& entry) override;
    void ExchangeScreenControls(bool bSave) override;
    /// The default list holds "NONE" and one choice per radio button in number order; a default that is
    /// no longer among them becomes none.
    void OnRowsRefreshed() override;

private:
    wxSizer* CreateSettingsControls();
    void OnDefaultChosen(wxCommandEvent& event);

    CTSYScreenRadioButtons& m_Radios;
    wxChoice* m_pDefault = nullptr;
    CTSYEdit* m_pVariable = nullptr;
    std::int32_t m_nCols = 1;
    std::int32_t m_nDistribute = 0;
    std::int32_t m_nDefault = -99;
    CString m_strVariable;
};
