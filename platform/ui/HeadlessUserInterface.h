#pragma once
// The implementation used when no window system is there: boxes go to standard error and take their
// default button, dialogs are cancelled, the clipboard is held in the process.

#include "platform/ui/ClipboardContents.h"
#include "platform/ui/UserInterface.h"

class CHeadlessUserInterface : public IUserInterface {
public:
    int MessageBox(const CString& strText, const CString& strCaption, UINT nType) override;
    bool FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths) override;
    bool FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder) override;
    bool SetClipboardText(const CString& strText) override;
    bool GetClipboardText(CString& strText) override;
    bool SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst) override;
    bool GetClipboardData(const CString& strFormat, std::vector<BYTE>& data) override;
    bool HasClipboardData(const CString& strFormat) override;
    void SetWaitCursor(bool) override {}
    void SetStatusText(const CString&) override {}
    void PumpMessages() override {}

private:
    CClipboardContents m_Clipboard;
};
