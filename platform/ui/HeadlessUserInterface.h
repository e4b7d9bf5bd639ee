#pragma once
// The implementation used when no window system is there: boxes go to standard error and take their
// default button, dialogs are cancelled, the clipboard is a process-local text.

#include "platform/ui/UserInterface.h"

class CHeadlessUserInterface : public IUserInterface {
public:
    int MessageBox(const CString& strText, const CString& strCaption, UINT nType) override;
    bool FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths) override;
    bool FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder) override;
    bool SetClipboardText(const CString& strText) override;
    bool GetClipboardText(CString& strText) override;
    void SetWaitCursor(bool) override {}
    void SetStatusText(const CString&) override {}
    void PumpMessages() override {}

private:
    CString m_strClipboard;
    bool m_bHasClipboard = false;
};
