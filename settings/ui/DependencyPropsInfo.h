#pragma once
// The Information page of the Dependency Module Properties sheet: the module's name and its description
// (several lines). Neither is checked.

#include "platform/mfc/String.h"
#include "settings/ui/DependencyPropsPage.h"

class wxTextCtrl;

class CDependencyPropsInfo : public CDependencyPropsPage {
public:
    enum { IDD = 1425, ID_NAME = 1277, ID_DESCRIPTION = 1278 };
    static constexpr const char* kHelpTopic = "DEPENDENCY_INFORMATION";

    CDependencyPropsInfo(wxWindow* pBook, IScriptEditorHost& host);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetNameEdit() const { return m_pName; }
    wxTextCtrl* GetDescriptionEdit() const { return m_pDescription; }

    CString m_strDescription;
    CString m_strName;

private:
    wxTextCtrl* m_pName = nullptr;
    wxTextCtrl* m_pDescription = nullptr;
};
