/*
 * Records a file through wxFileHistoryBase directly, so wxFileHistory's own override never runs.
 */
#include "scribwell/ui/ProfileFileHistory.h"

void CProfileFileHistory::AddFileToHistory(const wxString& strFile)
{
    wxFileHistoryBase::AddFileToHistory(strFile);
}
