/*
 * Numbers the templates for the menu and inserts a chosen one, moving the caret to the start of
 * the line InsertInto returns.
 */
#include "scribwell/QuickScripts.h"

#include "platform/mfc/ObList.h"
#include "scripting/CodeTemplate.h"
#include "scripting/EditorBuffer.h"

std::vector<SQuickScriptItem> CQuickScripts::NumberItems(CObList& templates)
{
    std::vector<SQuickScriptItem> items;
    int nId = kFirstId;
    // Ends with the list or after id 20499; templates past the 500th keep the id they had.
    for (POSITION pos = templates.GetHeadPosition(); pos && nId <= kLastItemId; ++nId) {
        auto* pTemplate = static_cast<CCodeTemplate*>(templates.GetNext(pos));
        pTemplate->m_nCommandId = nId;
        items.push_back({nId, pTemplate->m_strName});
    }
    return items;
}

void CQuickScripts::Insert(const CCodeTemplate& quickScript, IEditorBuffer& buffer)
{
    const SEditorPosition lineStart{quickScript.InsertInto(buffer), 0};
    buffer.SetSelection(lineStart, lineStart);
}
