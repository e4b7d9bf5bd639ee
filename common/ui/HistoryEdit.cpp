#include "common/ui/HistoryEdit.h"

#include "common/ui/EventPump.h"
#include "platform/ui/wx/WxText.h"

CHistoryEdit::CHistoryEdit(wxWindow* pParent, wxWindowID nId)
    : wxTextCtrl(pParent, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxHSCROLL)
{}

void CHistoryEdit::AppendLine(const CString& strText, bool bPump)
{
    wxString text = ToWx(strText);
    text.Replace("\r\n", "\n");
    SetInsertionPointEnd();
    AppendText(text + "\n");
    ShowPosition(GetLastPosition());
    // A build writes a line per step: dispatching after each one would cost more than the build.
    if (bPump)
        (void)PumpEventsWhenDue();
}

CString CHistoryEdit::GetLastLine() const
{
    const int nLines = GetNumberOfLines();
    // The text ends with a line end, so the last line proper is the one before the empty tail.
    for (int n = nLines - 1; n >= 0; --n) {
        const wxString line = GetLineText(n);
        if (!line.empty() || n < nLines - 1)
            return FromWx(line);
    }
    return CString();
}
