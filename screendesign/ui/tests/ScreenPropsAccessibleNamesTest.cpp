// The Screen Properties sheet of a screen of every kind, read through GTK's accessibility as a screen
// reader reads it: every button, text, combo box, check box and spin box on every page reads with a name.

#include "screendesign/ui/tests/ScreenPropsPagesFixture.h"

#include "platform/ui/wx/tests/support/AccessibleTree.h"
#include "screens/ScreenKinds.h"

#include <wx/app.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class ScreenPropsAccessibleNamesTest : public CScreenPropsPagesFixture {};

}  // namespace

TEST_F(ScreenPropsAccessibleNamesTest, EveryControlOfEveryKindsSheetReadsWithAName)
{
    for (int nKind = SCREEN_KIND_STATIC_TEXT; nKind <= SCREEN_KIND_CUSTOM; nKind += 5) {
        SCOPED_TRACE(nKind);
        CTSYScreenBase* pScreen = AddScreen(nKind, "Named");
        std::string strUnnamed;
        bool bRead = false;
        (void)Show(pScreen, [&](CScreenPropsPropertySheet& sheet) {
            wxTheApp->ProcessIdle();
            strUnnamed = UnnamedControlLines(sheet);
            bRead = true;
            PressButton(sheet, wxID_CANCEL);
        });
        EXPECT_TRUE(bRead);
        EXPECT_EQ(strUnnamed, "");
    }
}
