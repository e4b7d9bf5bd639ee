#pragma once
// Scribwell's form of the code preferences file "_codeprefs.xml": the design environment's without the
// language, and its own first-run hot keys. A file without hot keys leaves the control's as they are.

#include "platform/mfc/String.h"

class ICodeEditorControl;

class CScribwellCodePreferences {
public:
    /// Applies the file to the control. Without a readable file the control gets the first-run hot keys
    /// (Ctrl+A, Ctrl+Z, Ctrl+Shift+Space for the argument tip, Ctrl+Shift+F for finding the selection); a
    /// file of another root changes nothing.
    static void Load(ICodeEditorControl& control, const CString& strPath);
    /// Writes every setting of the control; false when the file was not written.
    [[nodiscard]] static bool Save(const ICodeEditorControl& control, const CString& strPath);
};
