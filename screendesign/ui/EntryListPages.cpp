#include "screendesign/ui/EntryListPages.h"

#include "screendesign/ui/ScreenPropsEditFields.h"
#include "screens/TSYScreenEditFields.h"

CVLResizePropPage* CreateEntryListPage(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
{
    if (auto* pEdits = dynamic_cast<CTSYScreenEditFields*>(&screen))
        return new CScreenPropsEditFields(pBook, doc, *pEdits);
    return nullptr;
}
