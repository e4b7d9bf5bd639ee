#pragma once
// The seam's implementation in the programs: wx boxes, dialogs, the system clipboard and the busy cursor.

#include "platform/ui/UserInterface.h"

class wxFrame;
class wxWindow;

class CWxUserInterface : public IUserInterface {
public:
    /// Boxes and dialogs get the parent's placement; status texts go to the frame's status bar.
    void SetParent(wxWindow* pParent) { m_pParent = pParent; }
    void SetStatusFrame(wxFrame* pFrame) { m_pStatusFrame = pFrame; }

    int MessageBox(const CString& strText, const CString& strCaption, UINT nType) override;
    bool FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths) override;
    bool FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder) override;
    bool SetClipboardText(const CString& strText) override;
    bool GetClipboardText(CString& strText) override;
    void SetWaitCursor(bool bOn) override;
    void SetStatusText(const CString& strText) override;
    void PumpMessages() override;

    /// The framework's "Text|*.txt|All|*.*||" filter in wx's form (no empty trailing pairs).
    static CString WxWildcard(const CString& strFilter);

private:
    wxWindow* m_pParent = nullptr;
    wxFrame* m_pStatusFrame = nullptr;
    int m_nWaitDepth = 0;
};
