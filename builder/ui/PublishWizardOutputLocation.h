#pragma once
// The Publish Wizard's second page: the folder the setup goes to and its file name. Next checks both,
// asks before a setup of that name is replaced, keeps the texts in the record and, when the user wants
// it, writes an autosave copy of the project. Back does none of that: the page keeps what was typed
// for when it is shown again.

#include "builder/ui/PublishWizardPage.h"

class CTSYEdit;
class wxWizardEvent;

class CPublishWizardOutputLocation : public CPublishWizardPage {
public:
    enum { IDD = 1412, ID_OUTPUT_FOLDER = 1725, ID_FILE_NAME = 1726, ID_BROWSE = 1047 };
    static constexpr const char* kNextLabel = "N&ext";
    static constexpr const char* kDefaultNextLabel = "&Next >";

    explicit CPublishWizardOutputLocation(CPublishWizard& wizard);

    void OnShown() override;
    /// The page's own texts into the fields.
    bool TransferDataToWindow() override;
    /// The fields into the page's own texts; the wizard reads a page back on Back as on Next.
    bool TransferDataFromWindow() override;
    /// Next: the fields read back and checked; false keeps the page.
    bool Next();

    CTSYEdit* GetFolderEdit() const { return m_pFolder; }
    CTSYEdit* GetFileNameEdit() const { return m_pFileName; }

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    /// Says the notice and puts the focus on the field; false.
    bool Refuse(const char* pszText, wxWindow* pField);
    /// An existing setup of the path is replaced only when the user says so.
    bool ConfirmOverwrite(const CString& strSetup);

    CTSYEdit* m_pFolder = nullptr;
    CTSYEdit* m_pFileName = nullptr;
    CString m_strFolder;  // the record's until the page is left
    CString m_strFileName;
};
