#include "builder/ui/SetupBuilderGUI.h"

#include "builder/BuildDocument.h"
#include "common/ui/HistoryEdit.h"

#include <wx/app.h>

CSetupBuilderGUI::CSetupBuilderGUI(IBuildDocument& document, CHistoryEdit* pOutputPane)
    : CSetupBuilderBase(document),
      m_pOutputPane(pOutputPane)
{}

void CSetupBuilderGUI::OutputLine(const CString& strText)
{
    if (m_pOutputPane)
        m_pOutputPane->AppendLine(strText, true);
}

bool CSetupBuilderGUI::IsCancelRequested()
{
    return !GetDocument().IsBuildInProgress();
}

// Yield dispatches what waits and then the idle work; a quit asked for meanwhile stays for the main loop,
// which wx keeps pending on its own.
void CSetupBuilderGUI::PumpMessages()
{
    if (wxTheApp)
        wxTheApp->Yield(true);
}
