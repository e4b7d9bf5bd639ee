#pragma once
// One script as a sheet first showed it, and the editor control that shows it now. The control is reached
// through a locator, because the editor's window may not exist yet when the script is registered and is
// gone once its page is: the locator then gives null.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <functional>

class ICodeEditorControl;

using CodeEditorLocator = std::function<const ICodeEditorControl*()>;

class CScriptChangeData : public CObject {
    DECLARE_DYNCREATE(CScriptChangeData)
public:
    CScriptChangeData() = default;
    CScriptChangeData(const CString& strOriginal, CodeEditorLocator editor);

    /// False while the editor does not exist; else whether its text differs from the first one, byte for byte.
    bool IsChanged() const;

    CString m_strOriginal;
    CodeEditorLocator m_Editor;
};
