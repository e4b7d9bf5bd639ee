/*
 * Steps go into a macro, the macro becomes a byte blob, and a second macro read from that blob
 * must compare equal. An empty macro maps to an empty blob in both directions. Damaged blobs must
 * be refused as a whole, so a failed read leaves the steps already held in place.
 */
#include "scripting/EditorMacro.h"

#include <gtest/gtest.h>

TEST(EditorMacroTest, TheBlobGivesBackEveryStep)
{
    CEditorMacro macro;
    // The explicit length 4 carries the NUL through; built from the bare literal, the text would
    // stop after "x".
    macro.Add({2170, 0, 0, true, std::string("x\0y\xE9", 4)});
    macro.Add({2300, 7, -1, false, {}});
    macro.Add({2024, 0xFFFFFFFFFFull, 0x123456789LL, false, {}});
    CEditorMacro loaded;
    ASSERT_TRUE(loaded.FromBytes(macro.ToBytes()));
    EXPECT_EQ(loaded, macro);
}

TEST(EditorMacroTest, AnEmptyMacroIsNoBytes)
{
    CEditorMacro macro;
    EXPECT_TRUE(macro.ToBytes().IsEmpty());
    macro.Add({2170, 0, 0, true, "a"});
    ASSERT_TRUE(macro.FromBytes(CString()));
    EXPECT_TRUE(macro.IsEmpty());
}

TEST(EditorMacroTest, ABlobThatDoesNotReadWholeLeavesTheMacroAsItWas)
{
    CEditorMacro source;
    source.Add({2170, 0, 0, true, "abc"});
    const std::string bytes = source.ToBytes().Str();
    CEditorMacro macro;
    macro.Add({2300, 1, 2, false, {}});
    const CEditorMacro before = macro;
    std::string longText = bytes;
    longText[33] = 100;  // the text's length runs past the end
    std::string badFlag = bytes;
    badFlag[32] = 2;
    std::string hugeCount = bytes;
    hugeCount[11] = 0x7F;
    // Each blob breaks one thing; the "!" case shows that leftover bytes are refused too.
    for (const std::string& blob : {std::string("TSMC"), "XSMC" + bytes.substr(4), bytes + "!",
                                    bytes.substr(0, bytes.size() - 1), longText, badFlag, hugeCount}) {
        SCOPED_TRACE(blob.size());
        EXPECT_FALSE(macro.FromBytes(CString(blob)));
        EXPECT_EQ(macro, before);
    }
}
