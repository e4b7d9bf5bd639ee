/*
 * Keeps one record per registered script and, on cancelling, asks them in turn until one reports a
 * change; only then does the user see the question.
 */
#include "scripting/ScriptChangeDetector.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"

void CScriptChangeDetector::AddScript(const CString& strText, CodeEditorLocator editor)
{
    m_Scripts.AddTail(new CScriptChangeData(strText, std::move(editor)));
}

bool CScriptChangeDetector::IsAnyChanged() const
{
    for (const auto* pChange : ObjectsOf<const CScriptChangeData>(m_Scripts))
        if (pChange->IsChanged())
            return true;
    return false;
}

bool CScriptChangeDetector::ConfirmCancel(bool bConfirmOn) const
{
    // With the confirmation off, no editor's text is fetched or compared.
    if (!bConfirmOn || !IsAnyChanged())
        return false;
    return GetUserInterface().MessageBox(kConfirmText, "Confirm", MB_YESNO | MB_ICONWARNING) != IDYES;
}

void CScriptChangeDetector::RemoveAll()
{
    // The list holds plain pointers and frees nothing by itself, so each record is unlinked and
    // then deleted.
    while (!m_Scripts.IsEmpty())
        delete m_Scripts.RemoveHead();
}
