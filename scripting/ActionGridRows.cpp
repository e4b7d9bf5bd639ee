/*
 * Turns an action and its template into plain row records for the argument grid. Build walks the
 * template's arguments, takes the editing style from MakeArgumentRow, and adds caption, value and
 * the choices that depend on the argument itself. The captions are the keys by which
 * CActionArgumentStore later finds the values again, so the two must agree. GetMultilineText and
 * MakeMultilineValue convert a value on its way to and from the multi-line editor.
 */
#include "scripting/ActionGridRows.h"

#include "common/TextFunctions.h"
#include "common/VLDelimitedString.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionArgumentStore.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kControlKinds = {"Button",         "CheckBox",
                                      "ComboBox",       "EditField",
                                      "Heading",        "ProgressBar",
                                      "RadioButton",    "ScrollingText",
                                      "StaticText",     "ListBox",
                                      "SelectPackages", "PackageCategory",
                                      "GroupBox",       CActionGridRows::kAllControls};

}  // namespace

// The comparison is exact, including case, and "AllCtrls" counts as a kind.
bool CActionGridRows::IsControlKind(const CString& strDataType)
{
    return std::any_of(kControlKinds.begin(), kControlKinds.end(),
                       [&](const char* pszKind) { return strDataType == pszKind; });
}

std::vector<CString> CActionGridRows::GetObjectNames(const CActionObjectList* pObjects, const CString& strType)
{
    std::vector<CString> names;
    if (!pObjects)
        return names;
    // Walking backwards puts the control that was added last at the front, which Build uses as the
    // default for an empty value.
    for (auto it = pObjects->rbegin(); it != pObjects->rend(); ++it)
        if (strType == kAllControls || it->m_strTypeName == strType)
            names.push_back(it->m_strName);
    return names;
}

std::vector<CString> CActionGridRows::GetComboChoices(const CString& strConstraints)
{
    const CVLDelimitedString pieces(strConstraints, ",", FALSE, FALSE);
    std::vector<CString> choices;
    for (POSITION pos = pieces.GetTokens().GetHeadPosition(); pos;)
        choices.push_back(pieces.GetTokens().GetNext(pos));
    return choices;
}

CString CActionGridRows::GetMultilineText(const CString& strValue)
{
    CString strText = UnescapeLuaString(strValue);
    // Keeps a lone quotation mark as text and guarantees a character at both ends for the tests
    // below.
    if (strText.GetLength() <= 1)
        return strText;
    // Each quote is removed on its own, the last one first. Two quotes with nothing between them
    // shrink to one and then to an empty text; at least one character is left for the second test.
    if (strText[strText.GetLength() - 1] == '"')
        strText = strText.Left(strText.GetLength() - 1);
    if (strText[0] == '"')
        strText = strText.Mid(1);
    return strText;
}

// Quotes are added whatever the text is, so a value that was a bare variable name comes back from
// the multi-line editor as a string literal.
CString CActionGridRows::MakeMultilineValue(const CString& strText)
{
    return "\"" + EscapeLuaString(strText) + "\"";
}

SActionGridRow CActionGridRows::MakeArgumentRow(const CString& strDataType, const CActionObjectList* pObjects,
                                                bool bProjectFiles)
{
    SActionGridRow row;
    row.m_bEscape = true;
    if (strDataType == "boolean") {
        row.m_Choices = {"true", "false"};
    } else if ((strDataType == "file" || strDataType == "fileedit") && bProjectFiles) {
        row.m_nButton = ACTION_ROW_BUTTON_FILE_REFERENCE;
        row.m_bTextEditable = strDataType == "fileedit";
    } else if (strDataType == "multiline") {
        row.m_nButton = ACTION_ROW_BUTTON_MULTILINE;
    } else if (IsControlKind(strDataType)) {
        row.m_Choices = GetObjectNames(pObjects, strDataType);
    }
    return row;
}

std::vector<SActionGridRow> CActionGridRows::Build(const CTSYAction& action, const CActionTemplate& actionTemplate,
                                                   const CActionObjectList* pObjects, bool bProjectFiles)
{
    std::vector<SActionGridRow> rows;
    int nIndex = 0;
    // The index also counts the skipped "color" arguments. With a "color" argument second of
    // three, the third still reads the action's text at index 2.
    for (POSITION pos = actionTemplate.m_Arguments.GetHeadPosition(); pos; ++nIndex) {
        const auto* pArgument = static_cast<const CActionArgument*>(actionTemplate.m_Arguments.GetNext(pos));
        if (pArgument->m_strDataType == CActionArgumentStore::kColorDataType)
            continue;
        SActionGridRow row = MakeArgumentRow(pArgument->m_strDataType, pObjects, bProjectFiles);
        row.m_strCaption = pArgument->m_strName;
        row.m_strValue = action.GetArgument(nIndex);
        row.m_strDescription = pArgument->m_strDescription;
        // The choices of a "combo" come from the argument's constraint, which MakeArgumentRow does
        // not receive.
        if (pArgument->m_strDataType == "combo")
            row.m_Choices = GetComboChoices(pArgument->m_strConstraints);
        if (IsControlKind(pArgument->m_strDataType) && !row.m_Choices.empty()) {
            // Must run before the sort, which changes the front entry. Controls listed as Ok,
            // Cancel, Help arrive as Help, Cancel, Ok: an empty value becomes Help, and the
            // drop-down then shows Cancel, Help, Ok.
            if (row.m_strValue.IsEmpty())
                row.m_strValue = row.m_Choices.front();  // the list's last control of the kind
            std::sort(row.m_Choices.begin(), row.m_Choices.end(),
                      [](const CString& strLeft, const CString& strRight) { return strLeft.Compare(strRight) < 0; });
        }
        rows.push_back(row);
    }
    if (actionTemplate.ReturnsValue()) {
        // m_bEscape stays false here, since this row holds a variable name and not the contents of
        // a string.
        SActionGridRow row;
        row.m_strCaption = CActionArgumentStore::kResultVariableRow;
        row.m_strValue = action.GetReturnVariable(0);
        row.m_strDescription = kResultVariableDescription;
        rows.push_back(row);
    }
    return rows;
}
