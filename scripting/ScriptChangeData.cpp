/*
 * Compares a script's first text with what its editor shows now, asking the locator anew at each
 * call so that no editor pointer is kept.
 */
#include "scripting/ScriptChangeData.h"

#include "scripting/CodeEditorControl.h"

IMPLEMENT_DYNCREATE(CScriptChangeData, CObject)

CScriptChangeData::CScriptChangeData(const CString& strOriginal, CodeEditorLocator editor)
    : m_strOriginal(strOriginal),
      m_Editor(std::move(editor))
{}

bool CScriptChangeData::IsChanged() const
{
    // An empty locator counts as no editor; calling an empty std::function would throw.
    const ICodeEditorControl* pEditor = m_Editor ? m_Editor() : nullptr;
    return pEditor && pEditor->GetAllText() != m_strOriginal;
}
