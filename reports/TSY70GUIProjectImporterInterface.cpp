/*
 * Passes importer output to the frame; errors and warnings are counted before their text goes out
 * through OnMessage, so the counts hold even without a frame.
 */
#include "reports/TSY70GUIProjectImporterInterface.h"

#include "platform/ui/WorkingWithCancel.h"
#include "reports/ProjectImportFrame.h"

void CTSY70GUIProjectImporterInterface::OnMessage(const char* pszText)
{
    if (m_pFrame)
        m_pFrame->AppendOutputLine(pszText);
}

void CTSY70GUIProjectImporterInterface::OnError(const char* pszText)
{
    ++m_nErrors;
    OnMessage(CString("ERROR: ") + pszText);
}

void CTSY70GUIProjectImporterInterface::OnWarning(const char* pszText)
{
    ++m_nWarnings;
    OnMessage(CString("WARNING: ") + pszText);
}

int CTSY70GUIProjectImporterInterface::IsCancelled()
{
    // Pumping comes first, so a Cancel click still waiting shows in this answer.
    if (m_pBusyDialog)
        m_pBusyDialog->PumpMessages();
    return m_bCancelled;
}
