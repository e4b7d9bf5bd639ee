#pragma once
// The "Project File Properties" page of the project file's own description: author, notes, company,
// copyright, e-mail and web address, its description, and the file's path (shown only).

#include "settings/ui/SettingsPage.h"

#include <vector>

class CProjectData;
class wxTextCtrl;

/// The texts of the general page, as the sheet fills and reads them.
struct SProjectFileTexts {
    CString strAuthor;
    CString strNotes;
    CString strCompany;
    CString strCopyright;
    CString strEmail;
    CString strProjectFile;
    CString strDescription;
    CString strURL;
};

class CProjFilePropsGeneral : public CSettingsPage {
public:
    enum {
        ID_COMPANY_EDIT = 1025,
        ID_PROJECT_FILE_EDIT = 1080,
        ID_DESCRIPTION_EDIT = 1106,
        ID_AUTHOR_EDIT = 1177,
        ID_EMAIL_EDIT = 1233,
        ID_COPYRIGHT_EDIT = 1239,
        ID_URL_EDIT = 1499,
        ID_NOTES_EDIT = 1501,
    };

    CProjFilePropsGeneral(wxWindow* pBook, CDesignDoc& doc, SProjectFileTexts& texts);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    struct SField {
        int nId;
        CString SProjectFileTexts::*pText;
        wxTextCtrl* pEdit;
    };

    SProjectFileTexts& m_Texts;
    std::vector<SField> m_Fields;
};
