#include "screens/InputMask.h"

#include <gtest/gtest.h>

TEST(InputMaskTest, InputFillsThePositionsAroundTheLiterals)
{
    struct SRow {
        const char* pszMask;
        const char* pszInput;
        const char* pszShown;
        const char* pszData;
    };
    const SRow rows[] = {
        {"(###) ###-####", "5551234567", "(555) 123-4567", "5551234567"},
        {"(###) ###-####", "(555) 12", "(555) 12_-____", "55512"},
        {"##-??", "12ab", "12-ab", "12ab"},
        {"##-??", "1x2", "12-__", "12"},  // the letter is refused by a digit position
        {">>>-<<", "abcDE", "ABC-de", "ABCde"},
        {"A&A", "1 z", "1 z", "1 z"},
        {"\\#-#", "7", "#-7", "7"},
        {"", "anything", "", ""},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszMask);
        const CInputMask mask(row.pszMask, '_');
        const CString strShown = mask.Format(row.pszInput);
        EXPECT_EQ(strShown, CString(row.pszShown));
        EXPECT_EQ(mask.GetInputData(strShown), CString(row.pszData));
    }
}

TEST(InputMaskTest, TypingSkipsLiteralsAndRefusesWhatAPositionDoesNotTake)
{
    const CInputMask mask("##/##", ' ');
    CString strShown = mask.Format("");
    int nCaret = 0;
    EXPECT_TRUE(mask.TypeChar(strShown, nCaret, '1'));
    EXPECT_TRUE(mask.TypeChar(strShown, nCaret, '2'));
    EXPECT_EQ(nCaret, 3);  // past the slash
    EXPECT_FALSE(mask.TypeChar(strShown, nCaret, 'x'));
    EXPECT_TRUE(mask.TypeChar(strShown, nCaret, '3'));
    EXPECT_TRUE(mask.TypeChar(strShown, nCaret, '4'));
    EXPECT_FALSE(mask.TypeChar(strShown, nCaret, '5'));  // the mask is full
    EXPECT_EQ(strShown, CString("12/34"));
}

TEST(InputMaskTest, DeletingShowsThePromptAgain)
{
    const CInputMask mask("##/##", '_');
    CString strShown = mask.Format("1234");
    int nCaret = 3;
    EXPECT_TRUE(mask.DeleteBefore(strShown, nCaret));
    EXPECT_EQ(strShown, CString("1_/34"));
    EXPECT_EQ(nCaret, 1);
    EXPECT_TRUE(mask.DeleteAt(strShown, 2));
    EXPECT_EQ(strShown, CString("1_/_4"));
    nCaret = 0;
    EXPECT_FALSE(mask.DeleteBefore(strShown, nCaret));
    EXPECT_FALSE(mask.DeleteAt(strShown, 5));
}
