#pragma once
// A page of the project settings sheets: its help topic (the sheet's Help button and F1), and what
// happens when it becomes active and when it is left: leaving reads the controls, and a page that finds
// its input wrong says so and keeps the user on it.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

class CDesignDoc;

class CSettingsPage : public CVLResizePropPage {
public:
    CSettingsPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic);

    /// The page is shown: the controls follow the values (the default) and the enable rules.
    virtual void OnSetActive();
    /// The page is left (OK included): false keeps the user on it, the reason said.
    virtual bool OnKillActive();
    void ShowHelp();
    const CString& GetHelpTopic() const { return m_strHelpTopic; }

protected:
    CDesignDoc& m_Doc;

private:
    CString m_strHelpTopic;
};
