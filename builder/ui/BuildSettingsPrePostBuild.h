#pragma once
// The Pre/Post Build page of the Build Settings sheet: the programs run before and after a build, their
// arguments, and whether the build waits for them. Whether the programs exist the build finds out.

#include "builder/ui/BuildSettingsPage.h"

class wxCheckBox;

class CBuildSettingsPrePostBuild : public CBuildSettingsPage {
public:
    enum {
        IDD = 1375,
        ID_PRE_PROGRAM = 1748,
        ID_BROWSE_PRE = 1749,
        ID_PRE_ARGUMENTS = 1750,
        ID_PRE_WAIT = 1012,
        ID_POST_PROGRAM = 1752,
        ID_BROWSE_POST = 1753,
        ID_POST_ARGUMENTS = 1754,
        ID_POST_WAIT = 1013,
    };

    explicit CBuildSettingsPrePostBuild(CBuildSettingsPropertySheet& sheet);

protected:
    void LoadPage(const CBuildConfig& config) override;
    bool StorePage(CBuildConfig& config) override;

private:
    struct SProgramControls {
        CTSYEdit* pProgram = nullptr;
        CTSYEdit* pArguments = nullptr;
        wxCheckBox* pWait = nullptr;
    };

    void CreateControls();
    wxSizer* CreateProgramBox(const char* pszTitle, int nProgramId, int nBrowseId, const char* pszToolTip,
                              int nArgumentsId, int nWaitId, SProgramControls& controls);
    void OnBrowse(wxCommandEvent& event);

    SProgramControls m_Pre;
    SProgramControls m_Post;
};
