#pragma once
// Turns a registry export file (".reg", "REGEDIT4" or "Windows Registry Editor Version 5.00") into Lua
// statements of the setup runtime's registry API: Registry.CreateKey for a key without values and
// Registry.SetValue for each value. The statements go into the target editor, each after the one before,
// or collect in the output text when there is no target.
//
// Only the five registry roots are imported (long names or HKCR, HKCU, HKLM, HKU, HKCC, written as the long
// name); a section under any other root (a deletion "[-HKEY_...]" among them) is left out with a Lua comment
// saying so. Every text taken from the file reaches the script through the Lua string escape, and texts in
// comments lose their line breaks, so no file content can become script code.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "scripting/REGImportDelimitedString.h"
#include "scripting/RegFileImporter.h"

class CImportREGFile : public CObject, public IRegFileImporter {
public:
    CImportREGFile() = default;

    // IRegFileImporter, for the script windows' command
    int* GetCancelFlag() override { return &m_bCancelled; }
    [[nodiscard]] bool ImportFile(const CString& strPath, IEditorBuffer& target, IWorkingWithCancel& busy) override;

    /// TRUE when every section was processed and the user did not cancel; otherwise the reason is in
    /// GetErrorText. Before the call the caller sets the busy dialog, the target and hands the dialog the
    /// cancel flag's address.
    [[nodiscard]] BOOL ImportFile(const CString& strPath);
    CString GetErrorText() const override { return m_strErrorText; }
    /// The statements, each followed by CR LF, when there is no target.
    const CString& GetOutputText() const { return m_strOutputText; }

    /// Converts the section whose header is at the line; FALSE when cancelled.
    virtual BOOL ImportSection(int nLine);
    /// Writes the statement for one entry (a value line with its continuations; empty: the key alone).
    virtual BOOL WriteValue(const CString& strRoot, const CString& strSubKey, const CString& strEntry);
    /// The type constant's name and the script text of one value's data (the text after "=").
    virtual void ConvertValueData(const CString& strData, CString& strTypeName, CString& strScriptData);

    /// The line begins with "[" and ends with "]".
    BOOL IsSectionLine(int nLine) const;
    /// The value of at most four leading hexadecimal digits; 0 without any.
    static int HexToInt(const CString& strText);
    /// The text made safe inside a double-quoted Lua string.
    static CString EscapeLuaString(const CString& strText);
    /// The long root name of a root written in a section header ("HKLM", "hkey_local_machine"), or "".
    static CString GetRootName(const CString& strRoot);

    int m_bCancelled = 0;  // set to 1 by the busy dialog's Cancel
    IWorkingWithCancel* m_pBusyDialog = nullptr;  // optional, not owned
    IEditorBuffer* m_pTargetWindow = nullptr;  // optional, not owned

private:
    bool IsCancelled();
    [[nodiscard]] bool CheckHeader();
    void SendText(const CString& strText);
    void WriteStatement(const CString& strStatement);
    void ShowStatus(const CString& strText);
    CString ConvertStringData(const CString& strData) const;
    CString ConvertTextBytes(const CString& strList, bool bMultiString) const;

    CString m_strOutputText;
    CString m_strErrorText;
    CREGImportDelimitedString m_Lines;
    bool m_bUnicodeFile = false;  // "Windows Registry Editor Version 5.00": text bytes are UTF-16LE
    bool m_bTargetStarted = false;
};
