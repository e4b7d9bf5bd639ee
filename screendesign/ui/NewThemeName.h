#pragma once
// Asks for the name of a new theme. OK refuses a name either themes folder already holds (an empty name
// names the folder itself) and a name that cannot be a folder name; after OK the name holds the new one.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CDirectoryManager;
class wxTextCtrl;

class CNewThemeName : public wxDialog {
public:
    enum { IDD = 217, ID_NAME_EDIT = 1523 };
    static constexpr const char* kCaption = "New Theme";
    static constexpr const char* kExists = "A theme with that name already exists. Choose a unique theme name.";
    static constexpr const char* kExistsCaption = "Theme Already Exists";
    static constexpr const char* kBadChars = "Theme name cannot contain characters: \\/:*?\"<>|";

    CNewThemeName(wxWindow* pParent, const CDirectoryManager& dirs);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetNameEdit() const { return m_pNameEdit; }

    CString m_strName;

private:
    void CreateControls();
    void Refuse(const char* pszText, const char* pszCaption);

    const CDirectoryManager& m_Dirs;
    wxTextCtrl* m_pNameEdit = nullptr;
};
