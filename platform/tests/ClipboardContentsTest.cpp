/*
 * Fills a clipboard store with text and named byte formats and checks which of them survive each
 * change. The flag given to SetData decides whether the new data joins the contents or replaces
 * them, while SetText always clears the named formats.
 */
#include "platform/ui/ClipboardContents.h"

#include <gtest/gtest.h>

namespace {

// The zero in the middle shows that the data is kept by length and not cut like a C string.
const std::vector<BYTE> kFirst = {1, 2, 0, 3};
const std::vector<BYTE> kSecond = {9};

}  // namespace

TEST(ClipboardContentsTest, DataJoinsTheContentsOrReplacesThem)
{
    CClipboardContents clipboard;
    std::vector<BYTE> data;
    CString strText;
    EXPECT_FALSE(clipboard.HasData("A"));
    EXPECT_FALSE(clipboard.GetData("A", data));

    clipboard.SetText("text");
    clipboard.SetData("A", kFirst, false);
    clipboard.SetData("B", kSecond, false);
    ASSERT_TRUE(clipboard.GetText(strText));
    EXPECT_EQ(strText, "text");
    ASSERT_TRUE(clipboard.GetData("A", data));
    EXPECT_EQ(data, kFirst);
    EXPECT_TRUE(clipboard.HasData("B"));
    EXPECT_FALSE(clipboard.HasData("a"));  // names compare exactly

    clipboard.SetData("A", kSecond, false);  // replaces only its own format
    ASSERT_TRUE(clipboard.GetData("A", data));
    EXPECT_EQ(data, kSecond);
    EXPECT_TRUE(clipboard.HasData("B"));

    // With true, the text and format A go, and B is left with its new bytes.
    clipboard.SetData("B", kFirst, true);
    EXPECT_FALSE(clipboard.GetText(strText));
    EXPECT_FALSE(clipboard.HasData("A"));
    ASSERT_TRUE(clipboard.GetData("B", data));
    EXPECT_EQ(data, kFirst);
}

TEST(ClipboardContentsTest, TextReplacesEveryFormat)
{
    CClipboardContents clipboard;
    clipboard.SetData("A", kFirst, true);
    clipboard.SetText("");
    EXPECT_FALSE(clipboard.HasData("A"));
    CString strText = "old";
    ASSERT_TRUE(clipboard.GetText(strText));  // an empty text is still a text
    EXPECT_EQ(strText, "");
}
