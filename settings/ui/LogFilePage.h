#pragma once
// What the setup's and the uninstaller's log pages share: the switch that writes a log, its file name,
// append or overwrite, and how much it records of the actions. Each page says which of them apply.

#include "settings/ui/SettingsPage.h"

#include <vector>

class CTSYEdit;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticBox;

/// The four values a log page edits, in the record that holds them.
struct SLogFields {
    BYTE& nCreate;
    CString& strFilename;
    BYTE& nWriteMode;  // 0 append, 1 overwrite
    BYTE& nActionDetailLevel;
};

class CLogFilePage : public CSettingsPage {
public:
    enum {
        ID_DETAIL_COMBO = 1046,
        ID_FILE_LABEL = 1079,
        ID_LOG_GROUP = 1550,
        ID_MODE_LABEL = 1553,
        ID_APPEND_RADIO = 1554,
        ID_OVERWRITE_RADIO = 1555,
        ID_DETAIL_LABEL = 1556,
        ID_CREATE_CHECK = 1560,
        ID_FILE_EDIT = 1561,
    };

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    CLogFilePage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic,
                 const SLogFields& fields);

    /// The create box and its group; the log's own controls.
    void EnableControls(bool bCreateCheck, bool bLog);
    /// The rules after a click of the create box.
    virtual void UpdateControls() = 0;

    SLogFields m_Fields;
    wxCheckBox* m_pCreate = nullptr;

private:
    void CreateControls();

    wxStaticBox* m_pGroup = nullptr;
    CTSYEdit* m_pFilename = nullptr;
    wxRadioButton* m_pAppend = nullptr;
    wxRadioButton* m_pOverwrite = nullptr;
    wxChoice* m_pDetail = nullptr;
    std::vector<wxWindow*> m_LogControls;  // enabled with the log
};
