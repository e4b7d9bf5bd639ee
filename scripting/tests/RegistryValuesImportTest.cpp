/*
 * Runs the registry import against an in-memory store, first as a bare walk over the items and
 * then as a full run into an in-memory editor under a busy window. The fixture fills the store;
 * Lines collects what Walk delivers, while Run writes a heading and the items' lines at the caret.
 * The busy window gets the address of a cancel flag in Open, and setting that flag during a status
 * text is how a test stops the run.
 */
#include "scripting/RegistryValuesImport.h"

#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/win32/MemoryRegistryStore.h"
#include "scripting/MemoryCodeEditorControl.h"
#include "scripting/RegistryScriptWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the import shows; cancels after a number of status texts when asked.
class CRecordingBusy : public IWorkingWithCancel {
public:
    void Open(int* pnCancel) override
    {
        m_pnCancel = pnCancel;
        ++m_nOpened;
    }
    void SetStatusText(const CString& strText) override
    {
        m_Texts.push_back(strText);
        // 0 in m_nCancelAfter means no cancel. Otherwise the flag is set at that text and at later
        // ones, through the pointer Open received.
        if (m_nCancelAfter > 0 && static_cast<int>(m_Texts.size()) >= m_nCancelAfter && m_pnCancel)
            *m_pnCancel = 1;
    }
    void PumpMessages() override { ++m_nPumps; }
    void Close() override { ++m_nClosed; }

    int* m_pnCancel = nullptr;
    int m_nCancelAfter = 0;
    int m_nOpened = 0;
    int m_nClosed = 0;
    int m_nPumps = 0;
    std::vector<CString> m_Texts;
};

class RegistryValuesImportTest : public ::testing::Test {
protected:
    // Software\Foo makes seven items with the key itself: two values, Other, Sub, and in Sub one
    // value and Deeper. Sub is added before Other, yet the walk delivers Other first.
    RegistryValuesImportTest()
    {
        m_Store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", "Ver", "1.0");
        m_Store.SetValue(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", "Count", SRegistryValue::Dword(3));
        m_Store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Foo\\Sub", "Deep", "x");
        m_Store.AddKey(REG_ROOT_LOCAL_MACHINE, "Software\\Foo\\Sub\\Deeper");
        m_Store.AddKey(REG_ROOT_LOCAL_MACHINE, "Software\\Foo\\Other");
    }
    // Writes with keys and values in force whatever mode the import was built with, so the result
    // shows the walk alone. The callback returns true to keep the walk going.
    std::vector<CString> Lines(const CRegistryValuesImport& import) const
    {
        std::vector<CString> lines;
        import.Walk(m_Store, [&](const SRegistryItem& item) {
            lines.push_back(CRegistryScriptWriter::GetLine(item, REG_IMPORT_KEYS_AND_VALUES));
        return true;
    });
    return lines;
}

CRecordingUserInterface m_Ui;
CMemoryRegistryStore m_Store;
};  // namespace

}  // namespace

TEST_F(RegistryValuesImportTest, WithoutSubkeysTheKeyItsValuesAndItsDirectSubkeysGiveLines)
{
    const std::vector<CString> expected = {
        "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\");",
        "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Ver\", \"1.0\", REG_SZ);",
        "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Count\", \"3\", REG_DWORD);",
        "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Other\");",
        "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Sub\");",
    };
    EXPECT_EQ(
        Lines(CRegistryValuesImport(REG_ROOT_LOCAL_MACHINE, "Software\\Foo\\", REG_IMPORT_KEYS_AND_VALUES, false)),
        expected);
}

TEST_F(RegistryValuesImportTest, WithSubkeysTheWalkGoesAllTheWayDown)
{
    const std::vector<CString> lines =
        Lines(CRegistryValuesImport(REG_ROOT_LOCAL_MACHINE, "\\Software\\Foo", REG_IMPORT_KEYS_AND_VALUES, true));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Sub\", \"Deep\", \"x\", REG_SZ);");
    EXPECT_EQ(lines[6], "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Sub\\\\Deeper\");");
    // A key that does not exist gives no items, not even a line for itself.
    EXPECT_TRUE(Lines(CRegistryValuesImport(REG_ROOT_LOCAL_MACHINE, "Software\\Missing", 2, true)).empty());
}

TEST_F(RegistryValuesImportTest, TheImportWritesAHeadingAndALinePerItemUnderTheBusyWindow)
{
    CMemoryCodeEditorControl editor;
    editor.SetAllText("-- mine");
    // Column 7 is the end of "-- mine"; the import starts with a line break, so the heading gets
    // its own line.
    editor.SetSelection({0, 7}, {0, 7});
    CRecordingBusy busy;
    // The mode holds back the values' lines but not the items: Ver and Count leave the two empty
    // lines and still get a status text and a pump each. That makes six texts with the heading's,
    // but five pumps.
    CRegistryValuesImport(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", REG_IMPORT_KEYS, false).Run(m_Store, editor, &busy);
    EXPECT_EQ(editor.GetAllText(),
              "-- mine\r\n-- Values imported from the Registry:\r\n"
              "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\");\r\n\r\n\r\n"
              "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Other\");\r\n"
              "Registry.CreateKey(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\\\\Sub\");\r\n");
    EXPECT_EQ(busy.m_nOpened, 1);
    EXPECT_EQ(busy.m_nClosed, 1);
    ASSERT_EQ(busy.m_Texts.size(), 6u);
    EXPECT_EQ(busy.m_Texts[0], "Importing Registry values...");
    EXPECT_EQ(busy.m_Texts[5], "Importing Registry values...\r\nHKEY_LOCAL_MACHINE\\Software\\Foo\\Sub");
    EXPECT_EQ(busy.m_nPumps, 5);
    EXPECT_FALSE(m_Ui.WaitCursor());
}

TEST_F(RegistryValuesImportTest, CancelKeepsTheLinesWrittenSoFar)
{
    CMemoryCodeEditorControl editor;
    CRecordingBusy busy;
    // The third text belongs to Ver, whose line is still written; the run stops before Count.
    busy.m_nCancelAfter = 3;  // the heading's text and two items
    CRegistryValuesImport(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", REG_IMPORT_KEYS_AND_VALUES, true)
        .Run(m_Store, editor, &busy);
    EXPECT_EQ(editor.GetLineCount(), 5);  // "", the heading, two lines and the last line's end
    EXPECT_EQ(editor.GetLineText(3),
              "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Ver\", \"1.0\", REG_SZ);");
    // The busy window is closed after a cancelled run too.
    EXPECT_EQ(busy.m_nClosed, 1);
}

TEST_F(RegistryValuesImportTest, ThereIsARegistryToBrowseOnlyWhenAStoreHoldsSomething)
{
    EXPECT_FALSE(CRegistryValuesImport::HasRegistryToBrowse(nullptr));
    CMemoryRegistryStore empty;
    EXPECT_FALSE(CRegistryValuesImport::HasRegistryToBrowse(&empty));
    EXPECT_TRUE(CRegistryValuesImport::HasRegistryToBrowse(&m_Store));
}
