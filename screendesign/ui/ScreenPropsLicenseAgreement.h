#pragma once
// The settings page of a License Agreement screen: the license text, from a file or given here, plain or
// HTML, the texts of the agree and disagree buttons and which of them starts selected.

#include "screendesign/ui/ScreenPropsTextFilePage.h"

class CScreenPropsLicenseAgreement : public CScreenPropsTextFilePage {
public:
    enum { IDD = 1372, ID_TEXT_GROUP = 1495, ID_OPTIONS_GROUP = 1014 };
    static constexpr const char* kHelpTopic = "LICENSE_AGREEMENT_PROPERTIES";

    CScreenPropsLicenseAgreement(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

private:
    void CreateControls();
    wxSizer* CreateOptions();
};
