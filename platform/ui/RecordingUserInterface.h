#pragma once
// The test implementation: answers come from a script queued by the test, and every call is recorded
// so a test can check which box was shown with which caption and text.

#include "platform/ui/ClipboardContents.h"
#include "platform/ui/UserInterface.h"

#include <deque>
#include <functional>

struct SRecordedBox {
    CString strText;
    CString strCaption;
    UINT nType = 0;
};

class CRecordingUserInterface : public IUserInterface {
public:
    /// Installs itself for the lifetime of the object.
    CRecordingUserInterface();
    ~CRecordingUserInterface() override;
    CRecordingUserInterface(const CRecordingUserInterface&) = delete;
    CRecordingUserInterface& operator=(const CRecordingUserInterface&) = delete;

    /// Queues the answer of the next box; without one a box takes its default button.
    void QueueAnswer(int nAnswer) { m_answers.push_back(nAnswer); }
    /// Queues the paths the next file dialog returns (empty = the user cancels).
    void QueueFiles(std::vector<CString> paths) { m_files.push_back(std::move(paths)); }
    /// Queues the folder the next folder dialog returns (empty = the user cancels).
    void QueueFolder(const CString& strFolder) { m_folders.push_back(strFolder); }
    /// Runs while each box is shown, before it is answered: what the user would do while reading it.
    void SetOnBox(std::function<void(const SRecordedBox&)> onBox) { m_OnBox = std::move(onBox); }
    /// While locked the clipboard cannot be opened: every clipboard call fails and nothing changes.
    void SetClipboardLocked(bool bLocked) { m_bClipboardLocked = bLocked; }

    const std::vector<SRecordedBox>& Boxes() const { return m_boxes; }
    const std::vector<SFileDialogRequest>& FileRequests() const { return m_fileRequests; }
    const std::vector<CString>& StatusTexts() const { return m_statusTexts; }
    int PumpCount() const { return m_nPumps; }
    bool WaitCursor() const { return m_bWaitCursor; }

    int MessageBox(const CString& strText, const CString& strCaption, UINT nType) override;
    bool FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths) override;
    bool FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder) override;
    bool SetClipboardText(const CString& strText) override;
    bool GetClipboardText(CString& strText) override;
    bool SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst) override;
    bool GetClipboardData(const CString& strFormat, std::vector<BYTE>& data) override;
    bool HasClipboardData(const CString& strFormat) override;
    void SetWaitCursor(bool bOn) override { m_bWaitCursor = bOn; }
    void SetStatusText(const CString& strText) override { m_statusTexts.push_back(strText); }
    void PumpMessages() override { ++m_nPumps; }

private:
    std::function<void(const SRecordedBox&)> m_OnBox;
    std::deque<int> m_answers;
    std::deque<std::vector<CString>> m_files;
    std::deque<CString> m_folders;
    std::vector<SRecordedBox> m_boxes;
    std::vector<SFileDialogRequest> m_fileRequests;
    std::vector<CString> m_statusTexts;
    CClipboardContents m_Clipboard;
    bool m_bClipboardLocked = false;
    bool m_bWaitCursor = false;
    int m_nPumps = 0;
};
