#pragma once
// Recognises the action call on the caret's line of a script editor, turns it into an action record and
// writes edited or new actions back as Lua call text. The template list is the editor's; only templates
// listed in the editor count as actions, and names compare exactly.

#include "platform/mfc/String.h"
#include "scripting/ActionDialogs.h"
#include "scripting/EditorBuffer.h"

class CActionTemplate;
class CObList;
class CTSYAction;

struct SActionCallRange {
    CString m_strName;  // "" when no call is recognised
    int m_nStart = 0;  // column of the name
    int m_nEnd = 0;  // column of the closing ")" (the line's length when not closed)
};

struct SActionStatement {
    CString m_strName;  // "" when no call is recognised
    CString m_strText;  // the statement: result variable, "=", the call
    int m_nStart = 0;  // column where the statement starts
    int m_nEnd = 0;  // column after it
};

class CActionCallParser {
public:
    /// pTemplates: CActionTemplate objects, not owned; null for none.
    explicit CActionCallParser(const CObList* pTemplates) : m_pTemplates(pTemplates) {}

    /// The listed template name that ends at the text's end (leading spaces ignored), or "".
    CString FindActionName(const CString& strText) const;
    /// The first template of exactly that name, or null.
    const CActionTemplate* FindTemplate(const CString& strName) const;

    /// The call at the caret: the caret on its name, or inside its parentheses (the innermost call wins).
    SActionCallRange GetActionAtCaret(const IEditorBuffer& buffer) const;
    /// As GetActionAtCaret, and with an action record fills its name, result variable and arguments.
    SActionStatement ParseActionAtCaret(const IEditorBuffer& buffer, CTSYAction* pAction) const;

    /// Edits the call at the caret through the dialog and on OK replaces its statement by the typed call
    /// text; the caret goes back where it was. False when there is no call or no template, or on Cancel.
    bool EditAction(IEditorBuffer& buffer, IActionDialogs& dialogs, const SActionDialogContext& context) const;
    /// Lets the user write a new action and puts its call text and ";" in place of the selection; at the end
    /// of a line a line break follows. False on Cancel.
    bool NewActionWizard(IEditorBuffer& buffer, IActionDialogs& dialogs, const SActionDialogContext& context) const;

private:
    bool IsListedName(const CString& strName) const;

    const CObList* m_pTemplates;
};
