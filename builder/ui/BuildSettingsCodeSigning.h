#pragma once
// The Code Signing page of the Build Settings sheet: whether the setup is signed, with which of the two
// tool forms, the tool, the certificate and private key, the time-stamp service, the description and
// further arguments.

#include "builder/ui/BuildSettingsPage.h"

#include <vector>

class wxCheckBox;
class wxChoice;

class CBuildSettingsCodeSigning : public CBuildSettingsPage {
public:
    enum {
        IDD = 1460,
        ID_SIGN_SETUPS = 1012,
        ID_TOOL_KIND = 1046,
        ID_TOOL_PATH = 1004,
        ID_BROWSE_TOOL = 1021,
        ID_CERTIFICATE = 1037,
        ID_BROWSE_CERTIFICATE = 1022,
        ID_PRIVATE_KEY = 1038,
        ID_BROWSE_PRIVATE_KEY = 1023,
        ID_TIME_STAMP_URL = 1042,
        ID_DESCRIPTION = 1003,
        ID_DESCRIPTION_URL = 1005,
        ID_ARGUMENTS = 1945,
        ID_PRIVATE_KEY_LABEL = 1941,
    };
    /// The profile section of the browse dialogs' last folders.
    static constexpr const char* kDirectoriesSection = "Directories";

    explicit CBuildSettingsCodeSigning(CBuildSettingsPropertySheet& sheet);

protected:
    void LoadPage(const CBuildConfig& config) override;
    bool StorePage(CBuildConfig& config) override;
    void UpdateControls() override;

private:
    void CreateControls();
    /// A labelled edit in the grid, with a browse button when given one; its controls join the group
    /// (none: the signing controls).
    CTSYEdit* AddField(wxSizer& grid, const char* pszLabel, int nId, unsigned nFeatures, int nBrowseId = 0,
                       std::vector<wxWindow*>* pGroup = nullptr, int nLabelId = wxID_ANY);
    CTSYEdit* GetBrowsedEdit(int nButtonId) const;
    void OnSignClicked(wxCommandEvent& event);
    void OnToolChanged(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    wxCheckBox* m_pSignSetups = nullptr;
    wxChoice* m_pToolKind = nullptr;
    CTSYEdit* m_pToolPath = nullptr;
    CTSYEdit* m_pCertificate = nullptr;
    CTSYEdit* m_pPrivateKey = nullptr;
    CTSYEdit* m_pTimeStampURL = nullptr;
    CTSYEdit* m_pDescription = nullptr;
    CTSYEdit* m_pDescriptionURL = nullptr;
    CTSYEdit* m_pArguments = nullptr;
    std::vector<wxWindow*> m_SigningControls;  // enabled while the setup is signed
    std::vector<wxWindow*> m_PrivateKeyControls;  // in addition, only for the second tool form
};
