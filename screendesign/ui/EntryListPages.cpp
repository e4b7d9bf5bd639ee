/*
 * Chooses the settings page by the screen's runtime type and hands that page the screen already
 * cast to its concrete class. The casts run one after another and the first that fits decides. The
 * new page is returned as a raw pointer that is neither kept nor deleted here.
 */
#include "screendesign/ui/EntryListPages.h"

#include "screendesign/ui/ScreenPropsButtons.h"
#include "screendesign/ui/ScreenPropsCheckBoxes.h"
#include "screendesign/ui/ScreenPropsComboBoxes.h"
#include "screendesign/ui/ScreenPropsEditFields.h"
#include "screendesign/ui/ScreenPropsRadioButtons.h"
#include "screendesign/ui/ScreenPropsSelectPackages.h"
#include "screens/TSYScreenButtons.h"
#include "screens/TSYScreenCheckBoxes.h"
#include "screens/TSYScreenComboBoxes.h"
#include "screens/TSYScreenEditFields.h"
#include "screens/TSYScreenRadioButtons.h"
#include "screens/TSYScreenSelectPackages.h"

CVLResizePropPage* CreateEntryListPage(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
{
    // A pointer dynamic_cast gives null on a mismatch, so control falls to the next test. A class
    // derived from one tested here would match its base, so it needs its own test before that one.
    if (auto* pEdits = dynamic_cast<CTSYScreenEditFields*>(&screen))
        return new CScreenPropsEditFields(pBook, doc, *pEdits);
    if (auto* pButtons = dynamic_cast<CTSYScreenButtons*>(&screen))
        return new CScreenPropsButtons(pBook, doc, *pButtons);
    if (auto* pChecks = dynamic_cast<CTSYScreenCheckBoxes*>(&screen))
        return new CScreenPropsCheckBoxes(pBook, doc, *pChecks);
    if (auto* pCombos = dynamic_cast<CTSYScreenComboBoxes*>(&screen))
        return new CScreenPropsComboBoxes(pBook, doc, *pCombos);
    if (auto* pRadios = dynamic_cast<CTSYScreenRadioButtons*>(&screen))
        return new CScreenPropsRadioButtons(pBook, doc, *pRadios);
    if (auto* pSelect = dynamic_cast<CTSYScreenSelectPackages*>(&screen))
        return new CScreenPropsSelectPackages(pBook, doc, *pSelect);
    // No cast matched; callers have to test for this before using the page.
    return nullptr;
}
