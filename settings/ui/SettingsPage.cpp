/*
 * Gives settings pages their shared defaults: showing one fills its controls, leaving one reads
 * them back and may be refused, and F1 opens the page's own help topic.
 */
#include "settings/ui/SettingsPage.h"

#include "document/DesignDoc.h"

CSettingsPage::CSettingsPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic)
    : CVLResizePropPage(pBook, strTitle),
      m_Doc(doc),
      m_strHelpTopic(pszHelpTopic)
{
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { ShowHelp(); });
}

void CSettingsPage::OnSetActive()
{
    TransferDataToWindow();
}

bool CSettingsPage::OnKillActive()
{
    return TransferDataFromWindow();
}

void CSettingsPage::ShowHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(m_strHelpTopic);
}
