/*
 * Checks a screen whose scrolling text fills the area given to it. The control's m_SpecifyType
 * chooses the source at layout: 1 takes the text from the text table, 0 reads the file whose path
 * the table holds and expands the variables in it. A file that cannot be read puts an error
 * message in place of the contents.
 */
#include "screens/TSYScreenScrollingText.h"

#include "screens/TSYCtrlScrollingText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {
using ScrollingTextScreenTest = KindFixtureT<CTSYScreenScrollingText>;
}

TEST_F(ScrollingTextScreenTest, ANewScreenShowsItsTextOverTheWholeArea)
{
    auto& text = Ctrl<CTSYCtrlScrollingText>(400);
    EXPECT_EQ(text.m_TabOrder, 1);
    EXPECT_TRUE(text.m_ReadOnly);
    EXPECT_TRUE(text.m_VertScroll);
    EXPECT_FALSE(text.m_HorizScroll);
    EXPECT_EQ(text.m_Style, 1);
    EXPECT_EQ(text.m_SpecifyType, 1);
    EXPECT_FALSE(text.m_IsHTML);
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_FILE"), "");
    LayOutArea(CRect(20, 30, 400, 300));
    EXPECT_STREQ(text.GetText(), "Insert your text here...");
    EXPECT_EQ(text.GetRect(), CRect(20, 30, 400, 300));
}

TEST_F(ScrollingTextScreenTest, WithTheTextFromAFileTheContentsAreShownExpanded)
{
    m_Document.m_Variables["%AppFolder%"] = "C:\\Apps\\Widget";
    // The explicit lengths keep the strings from ending at the embedded NUL, and both also count
    // the literal's closing NUL. Expanding a variable of 11 characters to a path of 14 turns 30
    // into 33.
    const CTempTextFile file("scrolltext-screen.txt", std::string("Installs to %AppFolder%\r\n\0end", 30));
    SetText("IDS_CTRL_SCROLLTEXT_FILE", file.Path());
    auto& text = Ctrl<CTSYCtrlScrollingText>(400);
    text.m_SpecifyType = 0;
    LayOutArea(CRect(0, 0, 300, 200));
    EXPECT_EQ(std::string(text.GetText(), static_cast<size_t>(text.GetText().GetLength())),
              std::string("Installs to C:\\Apps\\Widget\r\n\0end", 33));
    EXPECT_STREQ(text.m_FilePath, file.Path());
}

TEST_F(ScrollingTextScreenTest, AFileThatCannotBeReadShowsWhyWithItsPath)
{
    auto& text = Ctrl<CTSYCtrlScrollingText>(400);
    text.m_SpecifyType = 0;
    LayOutArea(CRect(0, 0, 300, 200));
    EXPECT_STREQ(text.GetText(), "Error: The specified file: '' could not be found.");
    SetText("IDS_CTRL_SCROLLTEXT_FILE", "/no/such/licence.txt");
    // The message left by the first layout is not kept as if it were a text: in file mode a new
    // layout replaces it.
    LayOutArea(CRect(0, 0, 300, 200));
    EXPECT_STREQ(text.GetText(), "Error: The specified file: '/no/such/licence.txt' could not be found.");
}
