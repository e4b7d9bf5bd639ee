#include "screendesign/ScreenListRules.h"

#include "common/ClipboardFunctions.h"
#include "common/ListCommands.h"
#include "common/VLUniqueNameGenerator.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "screendesign/ScreenClipboardKind.h"
#include "screens/TSYScreenBase.h"
#include "settings/ListPageStates.h"

#include <memory>
#include <vector>

bool CScreenListRules::IsCommandEnabled(int nCommand, const CListPageStates& states, const SContext& context)
{
    switch (nCommand) {
    case ID_SCREEN_ADD_TO_GALLERY:
    case ID_SCREEN_EXPORT_LANGUAGE:
    case ID_SCREEN_IMPORT_TEXTS:
        return states.CanEdit();
    default:
        return states.IsListCommandEnabled(nCommand, context.bCanUndo, context.bCanRedo, context.bClipboardHasScreens);
    }
}

CString CScreenListRules::MakeUniqueName(const CString& strName, const CObList& screens)
{
    CStringList names;
    for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(screens))
        names.AddTail(pScreen->m_Name);
    return CVLUniqueNameGenerator(" ", "", 2).MakeUnique(strName, names);
}

int CScreenListRules::GetDroppedRow(int nDropRow, int nOldRow)
{
    return nOldRow < nDropRow ? nDropRow - 1 : nDropRow;
}

int CScreenListRules::PasteScreens(const CString& strText, CObList& screens, int nIndex)
{
    std::vector<std::unique_ptr<CObject>> pasted;
    if (!ReadClipboardText(CScreenClipboardKind(), strText, pasted))
        return 0;
    POSITION posBefore = nIndex >= 0 ? screens.FindIndex(nIndex) : nullptr;
    for (std::unique_ptr<CObject>& pObject : pasted) {
        auto* pScreen = static_cast<CTSYScreenBase*>(pObject.get());
        pScreen->m_Name = MakeUniqueName(pScreen->m_Name, screens);
        if (posBefore)
            screens.InsertBefore(posBefore, pObject.release());
        else
            screens.AddTail(pObject.release());
    }
    return static_cast<int>(pasted.size());
}
