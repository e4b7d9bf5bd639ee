#pragma once
// What the action wizard and the argument grid ask of the program they run in beyond the code editor's
// host: where the last category is kept, how "file" and "multiline" arguments are edited, and the spelling
// settings of the argument edits. The design environment answers over its document; Scribwell over its
// profile, with plain text rows for files, its multi-line dialog and no spelling.

#include "platform/mfc/String.h"

class CDirectoryManager;
class CPreferences;

class IActionWizardHost {
public:
    virtual ~IActionWizardHost() = default;

    /// The category the wizard last went on from; "" before the first.
    virtual CString GetLastActionCategory() = 0;
    virtual void SetLastActionCategory(const CString& strCategory) = 0;
    /// Whether "file" and "fileedit" arguments refer to a project file through a button; else they are
    /// plain text.
    virtual bool HasProjectFiles() = 0;
    /// The button of a "multiline" argument: lets the user edit the text (without its Lua quoting); false
    /// when the program offers no editor there or the user cancelled.
    virtual bool EditMultilineText(CString& strText) = 0;
    /// The preferences whose dictionaries and options the argument edits check with, and which they write
    /// their spelling settings back to; null when the edits have no spelling check.
    virtual CPreferences* GetSpellingPreferences() = 0;
    /// The program's folders, where the default dictionaries are found.
    virtual const CDirectoryManager& GetDirectories() = 0;
};
