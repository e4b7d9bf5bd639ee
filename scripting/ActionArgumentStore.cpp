/*
 * Moves grid values into an action in two phases: collect and check everything, then replace the
 * action's lists. Argument checks come from CActionArgument::Validate and the result variable's
 * from CheckVariableName, with all messages gathered in strError. That text doubles as the failure
 * flag, so it must be emptied at the start.
 */
#include "scripting/ActionArgumentStore.h"

#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

namespace {

constexpr const char* kErrorLineBreak = "\r\n";

void AddError(CString& strErrors, const CString& strName, const CString& strMessage)
{
    if (!strErrors.IsEmpty())
        strErrors += kErrorLineBreak;
    strErrors += strName + ": " + strMessage;
}

}  // namespace

bool CActionArgumentStore::StoreValues(const CActionTemplate& actionTemplate, const IActionArgumentRows& rows,
                                       CTSYAction& action, CString& strError)
{
    strError.Empty();
    CStringList arguments;
    bool bAnyRow = false;
    int nIndex = 0;
    // nIndex advances in the loop header, so the "continue" for arguments without a row counts too
    // and the index stays the argument's place in the template.
    for (POSITION pos = actionTemplate.m_Arguments.GetHeadPosition(); pos; ++nIndex) {
        const auto* pArgument = static_cast<const CActionArgument*>(actionTemplate.m_Arguments.GetNext(pos));
        CString strValue;
        if (pArgument->m_strDataType == kColorDataType || !rows.FindRowValue(pArgument->m_strName, strValue)) {
            arguments.AddTail(action.GetArgument(nIndex));
            continue;
        }
        bAnyRow = true;
        CString strMessage;
        // The loop goes on after an invalid value so that later arguments are reported as well;
        // the collected list is then discarded.
        if (!pArgument->Validate(strValue, strMessage))
            AddError(strError, pArgument->m_strName, strMessage);
        arguments.AddTail(strValue);
    }
    CString strResultVar;
    const bool bResultRow = actionTemplate.ReturnsValue() && rows.FindRowValue(kResultVariableRow, strResultVar);
    CString strMessage;
    if (bResultRow && !CheckVariableName(strResultVar, strMessage))
        AddError(strError, kResultVariableRow, strMessage);
    if (!strError.IsEmpty())
        return false;
    // With no row found at all, the action's argument list is left exactly as it was.
    if (bAnyRow) {
        action.m_Arguments.RemoveAll();
        action.m_Arguments.AddTail(&arguments);
    }
    if (bResultRow) {
        action.m_ReturnVariables.RemoveAll();
        // An empty name is valid, so a cleared row leaves one empty entry in the list.
        action.m_ReturnVariables.AddTail(strResultVar);
    }
    return true;
}
