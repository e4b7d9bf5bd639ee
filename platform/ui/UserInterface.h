#pragma once
// The seam between logic and the user: message boxes, file and folder dialogs, the clipboard (text, and data
// of formats registered by name), the wait cursor, status text and the message pump. The programs install
// their wx implementation; tests install the recorder; without either, the headless implementation answers
// (an unattended build never blocks).

#include "platform/mfc/String.h"

class IFileDialogPreview;

#include <vector>

// Message box styles and answers, with the framework's values.
enum EMessageBoxType : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
    MB_DEFMASK = 0xF00,
};

enum EDialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

/// A file dialog's request: filter in the framework's "Text|*.txt|All|*.*||" form.
struct SFileDialogRequest {
    bool bOpen = true;
    CString strTitle;
    CString strFilter;
    CString strDefaultExt;
    CString strInitialFolder;
    CString strInitialName;
    bool bMultiSelect = false;
    bool bOverwritePrompt = true;
    /// Shown beside the file list where the implementation can show one; not owned.
    IFileDialogPreview* pPreview = nullptr;
};

class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    /// Shows a box with the caption and style; returns the button chosen (IDOK, IDYES, ...).
    virtual int MessageBox(const CString& strText, const CString& strCaption, UINT nType) = 0;
    /// False when the user cancelled; otherwise the chosen paths (one unless multi-select).
    virtual bool FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths) = 0;
    virtual bool FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder) = 0;
    /// Replaces the clipboard's contents; false when the clipboard could not be opened.
    virtual bool SetClipboardText(const CString& strText) = 0;
    /// False when the clipboard holds no text.
    virtual bool GetClipboardText(CString& strText) = 0;
    /// Data of the format registered under the name. bEmptyFirst replaces the clipboard's contents; otherwise
    /// the data joins them, replacing only earlier data of that format. False when the clipboard could not
    /// be opened.
    virtual bool SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst) = 0;
    /// False when the clipboard holds no data of the format or could not be opened.
    virtual bool GetClipboardData(const CString& strFormat, std::vector<BYTE>& data) = 0;
    virtual bool HasClipboardData(const CString& strFormat) = 0;
    virtual void SetWaitCursor(bool bOn) = 0;
    virtual void SetStatusText(const CString& strText) = 0;
    /// Dispatches pending events (never discards them); headless it does nothing.
    virtual void PumpMessages() = 0;
};

/// The installed implementation (the headless one until a program or test installs its own).
IUserInterface& GetUserInterface();
/// Installs an implementation (null restores the headless one); the caller keeps ownership.
void SetUserInterface(IUserInterface* pUserInterface);

/// The default button of a box style: what a headless run answers.
int DefaultMessageBoxAnswer(UINT nType);
