#pragma once
// What the dialogs that edit one entry of a list screen share: the entry's text boxes, each bound to a
// message id built from the entry number and exchanged with the table of the dialog's language (through
// the screen text bindings), check boxes and radio groups exchanged with the dialog's copy of the entry.
// The texts go into the screen's tables whenever the dialog is stored, OK or not; the caller keeps a
// backup of the screen where Cancel must undo them, and reads the copy back after OK.

#include "screendesign/ScreenTextBindings.h"
#include "screendesign/ui/ScreenLanguageDlg.h"

#include "platform/mfc/String.h"

#include <deque>
#include <initializer_list>
#include <map>
#include <vector>

class CTSYEdit;
class CTSYScreenBase;
class wxCheckBox;
class wxRadioButton;
class wxSizer;

class CScreenEntryDlg : public CScreenLanguageDlg {
public:
    bool TransferDataToWindow() override;
    /// False (the dialog stays open) when a value is refused.
    bool TransferDataFromWindow() override;

    CTSYEdit* GetTextBox(int nId) const;

protected:
    CScreenEntryDlg(wxWindow* pParent, int nId, const wxString& strTitle, const char* pszHelpTopic,
                    CTSYScreenBase* pScreen);

    /// A text box bound to the message; boxes are exchanged in the order they were added.
    CTSYEdit* AddText(int nId, const CString& strMessageID, long nStyle = 0);
    /// A label and its text box in a column.
    void AddLabelled(wxSizer* pSizer, const char* pszLabel, wxWindow* pBox, int nLabelId = wxID_ANY);
    /// The entry's values between the copy and the controls; false refuses the store.
    virtual bool ExchangeValues(bool bSave) = 0;

    static void ExchangeCheck(bool bSave, wxCheckBox* pCheck, BYTE& value);
    static void ExchangeCheck(bool bSave, wxCheckBox* pCheck, BOOL& value);
    /// The index of the checked button, -1 for none.
    static void ExchangeRadio(bool bSave, const std::vector<wxRadioButton*>& buttons, std::int32_t& value);

    CTSYScreenBase* m_pScreen;

private:
    void ExchangeTexts(bool bSave);

    std::deque<CString> m_MessageIDs;  // the bindings point into it
    std::vector<SScreenMessageBinding> m_Bindings;
    std::map<int, CTSYEdit*> m_TextBoxes;
};
