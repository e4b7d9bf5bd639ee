#pragma once
// The seam's implementation in the programs: wx boxes, dialogs, the system clipboard and the busy cursor.

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/ClipboardWatch.h"

#include <set>
#include <string>

class wxDataFormat;
class wxDataObjectComposite;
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
    /// The system clipboard holds one data object: data that joins the contents is put there together with
    /// the text and the named formats this program has used that are there now.
    bool SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst) override;
    bool GetClipboardData(const CString& strFormat, std::vector<BYTE>& data) override;
    bool HasClipboardData(const CString& strFormat) override;
    void SetWaitCursor(bool bOn) override;
    void SetStatusText(const CString& strText) override;
    void PumpMessages() override;

    /// The framework's "Text|*.txt|All|*.*||" filter in wx's form (no empty trailing pairs).
    static CString WxWildcard(const CString& strFilter);

private:
    static bool ReadClipboardText(CString& strText);
    /// The format of the name, remembered so that later data can join it.
    wxDataFormat NamedFormat(const CString& strFormat);
    /// Copies what the open clipboard holds now, except data of the given format, into the composite.
    void KeepContents(wxDataObjectComposite& contents, const CString& strExceptFormat) const;

    /// The text last read from the clipboard, while it has not changed since (its state).
    struct SKnownText {
        unsigned long nState = 0;
        bool bKnown = false;
        bool bHasText = false;
        CString strText;
    };

    CClipboardWatch m_ClipboardWatch;
    SKnownText m_KnownText;
    wxWindow* m_pParent = nullptr;
    wxFrame* m_pStatusFrame = nullptr;
    int m_nWaitDepth = 0;
    std::set<std::string> m_NamedFormats;
};
