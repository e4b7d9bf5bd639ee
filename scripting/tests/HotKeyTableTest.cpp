/*
 * Covers the editor's keyboard table from the fixed-size key record through the saved blob to the
 * lookup of typed keys. A new table starts with the default bindings, which the tests then change
 * or compare against. Lookup keeps its state outside the table: the caller passes the same pending
 * key and flag to successive calls, and a two-key binding resolves only through them.
 */
#include "scripting/HotKeyTable.h"

#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"

#include <gtest/gtest.h>

#include <array>

TEST(HotKeyTableTest, TheRecordHoldsBothKeystrokesInSixteenBytes)
{
    const SHotKey key{HOTKEYF_CONTROL | HOTKEYF_SHIFT, 'K', HOTKEYF_ALT, VK_F7};
    // Four 32-bit fields, low byte first: modifiers then key, for each keystroke. Shift is 1 and
    // Ctrl is 2, giving 3; Alt is 4 and F7 is 0x76.
    const std::array<BYTE, 16> expected = {3, 0, 0, 0, 'K', 0, 0, 0, 4, 0, 0, 0, 0x76, 0, 0, 0};
    EXPECT_EQ(key.ToRecord(), expected);
    EXPECT_EQ(SHotKey::FromRecord(expected.data()), key);
    EXPECT_EQ(key.GetName(), "Ctrl+Shift+K, Alt+F7");
    EXPECT_EQ(SHotKey::Of(0, VK_SPACE).GetName(), "Space");
}

TEST(HotKeyTableTest, TheBlobGivesBackEveryBinding)
{
    CHotKeyTable table;
    table.Bind(SHotKey{HOTKEYF_CONTROL, 'K', HOTKEYF_CONTROL, 'C'}, CODE_CMD_UPPER_CASE);
    (void)table.Unbind(SHotKey::Of(HOTKEYF_CONTROL, 'A'));
    CHotKeyTable loaded;
    // The target holds the default Ctrl+A, which the source has dropped, so equality afterwards
    // proves that loading replaces the bindings and does not merge them.
    loaded.RestoreDefaults();
    ASSERT_TRUE(loaded.FromBytes(table.ToBytes()));
    EXPECT_EQ(loaded, table);
    EXPECT_NE(loaded, CHotKeyTable());
}

TEST(HotKeyTableTest, ABlobThatDoesNotReadWholeLeavesTheTableAsItWas)
{
    CHotKeyTable source;
    const std::string bytes = source.ToBytes().Str();
    CHotKeyTable table;
    table.Bind(SHotKey::Of(HOTKEYF_ALT, 'Q'), CODE_CMD_FIND);
    const CHotKeyTable before = table;
    std::string wrongVersion = bytes;
    wrongVersion[4] = 9;
    std::string badCount = bytes;
    // One more entry is claimed than the bytes contain, so the count must agree with the blob's
    // size.
    badCount[8] = static_cast<char>(badCount[8] + 1);
    for (const std::string& blob : {std::string(), std::string("TSHK"), bytes.substr(0, bytes.size() - 1),
                                    "XSHK" + bytes.substr(4), wrongVersion, badCount}) {
        SCOPED_TRACE(blob.size());
        EXPECT_FALSE(table.FromBytes(CString(blob)));
        EXPECT_EQ(table, before);
    }
}

TEST(HotKeyTableTest, AKeystrokeFindsItsCommandAndAPairWaitsForItsSecondKey)
{
    CHotKeyTable table;
    table.Bind(SHotKey{HOTKEYF_CONTROL, 'K', HOTKEYF_CONTROL, 'U'}, CODE_CMD_UPPER_CASE);
    SHotKey pending;
    bool bPending = false;
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'A', pending, bPending), CODE_CMD_SELECT_ALL);
    EXPECT_FALSE(bPending);
    // Ctrl+K alone runs nothing, yet it sets the flag; 0 with the flag set means "wait", 0 with it
    // clear means "no command".
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'K', pending, bPending), 0);
    EXPECT_TRUE(bPending);
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'U', pending, bPending), CODE_CMD_UPPER_CASE);
    EXPECT_FALSE(bPending);
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'K', pending, bPending), 0);
    EXPECT_EQ(table.Find(0, 'X', pending, bPending), 0);  // no such pair: the wait ends
    EXPECT_FALSE(bPending);
    EXPECT_EQ(table.Find(HOTKEYF_ALT, 'A', pending, bPending), 0);
}

TEST(HotKeyTableTest, BindingAKeystrokeReplacesItsEarlierCommand)
{
    CHotKeyTable table;
    const SHotKey ctrlA = SHotKey::Of(HOTKEYF_CONTROL, 'A');
    table.Bind(ctrlA, CODE_CMD_FIND);
    SHotKey pending;
    bool bPending = false;
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'A', pending, bPending), CODE_CMD_FIND);
    // A keystroke has one command at a time, so taking Ctrl+A for another command leaves the
    // former one with no key.
    EXPECT_TRUE(table.GetHotKeys(CODE_CMD_SELECT_ALL).empty());
    EXPECT_TRUE(table.Unbind(ctrlA));
    // The second call finds nothing to remove, and its false result tells the caller so.
    EXPECT_FALSE(table.Unbind(ctrlA));
    EXPECT_EQ(table.Find(HOTKEYF_CONTROL, 'A', pending, bPending), 0);
}

TEST(HotKeyTableTest, TheDefaultsLeaveTheEditorWindowsOwnKeysFree)
{
    const CHotKeyTable table;
    // Each key is tried with Ctrl; a default on one of them, even as the first half of a pair, is
    // a conflict, though only a complete binding would show in this result.
    for (UINT nKey : {UINT{'E'}, UINT{'B'}, UINT{'L'}, UINT{'D'}, UINT{'R'}, UINT{VK_F7}}) {
        SCOPED_TRACE(nKey);
        SHotKey pending;
        bool bPending = false;
        EXPECT_EQ(table.Find(HOTKEYF_CONTROL, nKey, pending, bPending), 0);
    }
    EXPECT_EQ(table.GetHotKeys(CODE_CMD_CODE_TIP).size(), 1u);
    EXPECT_EQ(table.GetHotKeys(CODE_CMD_UNDO).front(), SHotKey::Of(HOTKEYF_CONTROL, 'Z'));
}
