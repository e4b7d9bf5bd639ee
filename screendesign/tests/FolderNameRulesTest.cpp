/*
 * Checks which names are accepted for a new theme or gallery folder, using real folders in a
 * temporary tree. The theme check looks for an existing folder first and at the characters second;
 * the gallery check does it the other way round. So the same name can get different answers: ".."
 * exists as a theme name but is refused as a gallery name.
 */
#include "screendesign/FolderNameRules.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

TEST(FolderNameRulesTest, ForbiddenAndControlCharactersAndDotNamesAreRefused)
{
    struct SRow {
        const char* pszName;
        bool bRefused;
    };
    // Only the exact names "." and ".." are refused for their dots, so "..." and ".hidden" pass.
    // The byte E9 is negative where char is signed, so a plain comparison with 0x20 would wrongly
    // take it for a control character.
    const SRow rows[] = {
        {"Blue Sky", false}, {"a.b", false},      {"...", false},      {".hidden", false}, {"Caf\xE9", false},
        {".", true},         {"..", true},        {"a\\b", true},      {"a/b", true},      {"C:", true},
        {"a*", true},        {"a?", true},        {"\"q\"", true},     {"<a", true},       {"a>", true},
        {"a|b", true},       {"tab\there", true}, {"new\nline", true}, {"del\x7F", true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CFolderNameRules::IsRefusedName(row.pszName), row.bRefused);
    }
}

TEST(FolderNameRulesTest, ANewThemeNameIsTakenInEitherFolderBeforeItsCharactersAreLookedAt)
{
    CTempTree tree;
    const CString strProgram = tree.MakeFolder("program/Themes");
    const CString strUser = tree.MakeFolder("user/Themes");
    tree.MakeFolder("program/Themes/TSY8 Default");
    tree.MakeFolder("user/Themes/Mine");
    struct SRow {
        const char* pszName;
        CFolderNameRules::ECheck nCheck;
    };
    const SRow rows[] = {
        {"Fresh", CFolderNameRules::NAME_FREE},
        {"TSY8 Default", CFolderNameRules::NAME_EXISTS},
        {"Mine", CFolderNameRules::NAME_EXISTS},
        {"", CFolderNameRules::NAME_EXISTS},  // names the themes folder itself
        {".", CFolderNameRules::NAME_EXISTS},  // so does the dot
        {"..", CFolderNameRules::NAME_EXISTS},  // and the folder above
        {"a/b", CFolderNameRules::NAME_REFUSED},
        {"Bad|Name", CFolderNameRules::NAME_REFUSED},
        {"bell\a", CFolderNameRules::NAME_REFUSED},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // One folder is passed with a closing slash and the other without, so both spellings have
        // to work.
        EXPECT_EQ(CFolderNameRules::CheckNewThemeName(row.pszName, strProgram + "/", strUser), row.nCheck);
    }
}

TEST(FolderNameRulesTest, AGalleryNameIsCheckedForItsCharactersBeforeTheUsersScreensFolder)
{
    CTempTree tree;
    const CString strUser = tree.MakeFolder("user/Screens");
    tree.MakeFolder("user/Screens/Mine");
    struct SRow {
        const char* pszName;
        CFolderNameRules::ECheck nCheck;
    };
    const SRow rows[] = {
        {"Fresh", CFolderNameRules::NAME_FREE},
        {"Mine", CFolderNameRules::NAME_EXISTS},
        {"a/b", CFolderNameRules::NAME_REFUSED},
        {"Mine/..", CFolderNameRules::NAME_REFUSED},  // a slash, even where the path exists
        {"..", CFolderNameRules::NAME_REFUSED},
        {"C:", CFolderNameRules::NAME_REFUSED},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CFolderNameRules::CheckGalleryName(row.pszName, strUser + "/"), row.nCheck);
    }
}
