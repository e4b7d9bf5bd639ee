#pragma once
// The rows that the argument grid shows for one action: a row per argument of its template (except
// "color" ones), each with the editing its data type asks for, and the result variable's row when the
// action returns a value. The grid window builds its items from these.

#include "platform/mfc/String.h"
#include "scripting/ActionObject.h"

#include <vector>

class CActionTemplate;
class CTSYAction;

/// What a row's button does.
enum EActionRowButton : int {
    ACTION_ROW_BUTTON_NONE = 0,  // the drop-down of the row's choices, when it has any
    ACTION_ROW_BUTTON_FILE_REFERENCE = 1,  // picks a project file and writes its SessionVar.Expand call
    ACTION_ROW_BUTTON_MULTILINE = 2,  // the program's multi-line editor, where it has one
};

struct SActionGridRow {
    CString m_strCaption;
    CString m_strValue;
    CString m_strDescription;
    std::vector<CString> m_Choices;  // a drop-down that also takes typed text; none: a plain text row
    EActionRowButton m_nButton = ACTION_ROW_BUTTON_NONE;
    bool m_bTextEditable = true;  // false: the value comes from the button alone
    bool m_bEscape = false;  // inserted paths become Lua string contents
};

class CActionGridRows {
public:
    static constexpr const char* kResultVariableDescription = "The name of the variable to store the result in.";
    static constexpr const char* kAllControls = "AllCtrls";

    /// The rows in template order, then the result variable's. bProjectFiles: "file" and "fileedit"
    /// arguments get the project-file button (else they are plain text rows).
    static std::vector<SActionGridRow> Build(const CTSYAction& action, const CActionTemplate& actionTemplate,
                                             const CActionObjectList* pObjects, bool bProjectFiles);
    /// Whether the data type names a kind of screen control (or "AllCtrls").
    static bool IsControlKind(const CString& strDataType);
    /// The names of the list's controls of that type ("AllCtrls": all), in the list's order reversed.
    static std::vector<CString> GetObjectNames(const CActionObjectList* pObjects, const CString& strType);
    /// The choices of a "combo": the pieces between commas, empty ones dropped, blanks kept.
    static std::vector<CString> GetComboChoices(const CString& strConstraints);
    /// What a multi-line editor shows of a row's Lua string value: un-escaped, without the quotes around it.
    static CString GetMultilineText(const CString& strValue);
    /// The row's value for the text the multi-line editor gives back: a quoted, escaped Lua string.
    static CString MakeMultilineValue(const CString& strText);

private:
    static SActionGridRow MakeArgumentRow(const CString& strDataType, const CActionObjectList* pObjects,
                                          bool bProjectFiles);
};
