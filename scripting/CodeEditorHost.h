#pragma once
// What the code editor asks of the program it works in: the names to insert, the project's file picker,
// its help pages and its action dialogs. The design environment answers from the open project; Scribwell
// from its own configuration.

#include "platform/mfc/String.h"

class CStringList;
class IActionDialogs;

class ICodeEditorHost {
public:
    virtual ~ICodeEditorHost() = default;

    /// The names Insert Variable offers: the build-time constants and session variables, then the script
    /// engine's global variables.
    virtual void GetVariableNames(CStringList& names) = 0;
    /// Lets the user choose one of the names; true with it.
    virtual bool ChooseVariable(const CStringList& names, CString& strName) = 0;
    /// Lets the user choose a file of the project; true with its reference ("%AppFolder%\bin\tool.dat").
    virtual bool ChooseFileReference(CString& strReference) = 0;
    virtual void DisplayHelpTopic(const CString& strTopicId) = 0;
    /// The action wizard and the action editor; null while there are none.
    virtual IActionDialogs* GetActionDialogs() = 0;
};
