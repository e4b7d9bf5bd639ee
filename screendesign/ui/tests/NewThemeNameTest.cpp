/*
 * Checks which names the new theme dialog accepts, using a temporary program folder and user
 * folder that each already hold one theme. A table of typed names is run through a new dialog per
 * row, and the result, the stored name and the recorded message box are compared. A second test
 * goes the other way, from the stored name to the edit field, and saves a picture of the dialog.
 */
#include "screendesign/ui/NewThemeName.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "shell/DirectoryManager.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

class NewThemeNameTest : public testing::Test {
protected:
    // m_Dirs is built from folders made by m_Tree, so m_Tree has to stay declared before it;
    // members are initialised in declaration order.
    NewThemeNameTest() : m_Dirs(m_Tree.MakeFolder("program"), m_Tree.MakeFolder("user"))
    {
        m_Tree.MakeFolder("program/Themes/TSY8 Default");
        m_Tree.MakeFolder("user/Themes/Mine");
    }

    CTempTree m_Tree;
    CDirectoryManager m_Dirs;
    // Not handed to the dialog, yet the boxes it shows are recorded here.
    CRecordingUserInterface m_UI;
};

constexpr const char* kBadChars = "Theme name cannot contain characters: \\/:*?\"<>|";
constexpr const char* kExists = "A theme with that name already exists. Choose a unique theme name.";

}  // namespace

TEST_F(NewThemeNameTest, OKTakesAFreeNameAndRefusesTakenAndUnusableOnes)
{
    // Confirms that the theme folder made in the constructor is the one looked up; otherwise
    // "Mine" would not count as taken.
    ASSERT_EQ(m_Dirs.GetAppFolder(APP_FOLDER_USER_THEMES), m_Tree.Path("user/Themes"));
    struct SRow {
        const char* pszTyped;
        const char* pszBox;  // null: accepted
        const char* pszCaption;
    };
    // Themes from the program folder and from the user folder both block a name. The empty name
    // and ".." get the box for a taken name, not the one for bad characters.
    const SRow rows[] = {
        {"Ocean", nullptr, nullptr},
        {"TSY8 Default", kExists, "Theme Already Exists"},
        {"Mine", kExists, "Theme Already Exists"},
        {"", kExists, "Theme Already Exists"},
        {"..", kExists, "Theme Already Exists"},
        {"sub/dir", kBadChars, "Notice"},
        {"a:b", kBadChars, "Notice"},
        {"line\nbreak", kBadChars, "Notice"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        // A new dialog for each row, so that m_strName starts empty and a name accepted earlier
        // cannot hide a refusal that stores one.
        auto* pDlg = new CNewThemeName(nullptr, m_Dirs);
        ASSERT_TRUE(pDlg->TransferDataToWindow());
        pDlg->GetNameEdit()->ChangeValue(row.pszTyped);
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_EQ(pDlg->TransferDataFromWindow(), row.pszBox == nullptr);
        if (row.pszBox) {
            ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
            EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
            EXPECT_EQ(m_UI.Boxes().back().strCaption, row.pszCaption);
            EXPECT_EQ(m_UI.Boxes().back().nType, UINT(MB_OK | MB_ICONWARNING));
            // A refused name must not reach m_strName; it stays in the edit field alone.
            EXPECT_TRUE(pDlg->m_strName.IsEmpty());
        } else {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            EXPECT_EQ(pDlg->m_strName, row.pszTyped);
        }
        pDlg->Destroy();
    }
}

TEST_F(NewThemeNameTest, TheDialogShowsItsName)
{
    auto* pDlg = new CNewThemeName(nullptr, m_Dirs);
    pDlg->m_strName = "Copy of Blue";
    ASSERT_TRUE(pDlg->TransferDataToWindow());
    EXPECT_EQ(pDlg->GetNameEdit()->GetValue(), "Copy of Blue");
    pDlg->Show();
    EXPECT_TRUE(SaveWindowSnapshot(*pDlg, TESSALY_BINARY_DIR "/screenshots/screens_new_theme_name.png"));
    pDlg->Destroy();
}
