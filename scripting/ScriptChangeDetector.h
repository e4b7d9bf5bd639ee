#pragma once
// Remembers every script of a sheet as it was first shown and, when the sheet is cancelled, asks whether the
// edits may be thrown away. One detector serves all pages of one sheet.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "scripting/ScriptChangeData.h"

class CScriptChangeDetector : public CObject {
public:
    static constexpr const char* kConfirmText =
        "You made changes to one or more of the scripts.\r\nAre you sure that you want to cancel?\r\n\r\n"
        "Note: You can turn this confirmation off from\r\nEdit > Preferences.";

    CScriptChangeDetector() = default;
    CScriptChangeDetector(const CScriptChangeDetector&) = delete;
    CScriptChangeDetector& operator=(const CScriptChangeDetector&) = delete;
    ~CScriptChangeDetector() override { RemoveAll(); }

    void AddScript(const CString& strText, CodeEditorLocator editor);
    /// True at the first script whose editor shows another text.
    bool IsAnyChanged() const;
    /// False (cancelling may go on) when the confirmation is off or nothing changed; otherwise asks, and true
    /// (keep the sheet open) unless the user answers Yes.
    bool ConfirmCancel(bool bConfirmOn) const;
    void RemoveAll();
    int GetCount() const { return m_Scripts.GetCount(); }

private:
    CObList m_Scripts;  // of CScriptChangeData, owned
};
