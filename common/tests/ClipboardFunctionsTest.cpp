#include "common/ClipboardFunctions.h"

#include "common/ClipboardObjectKind.h"
#include "common/XMLDocument.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

// A small record in the shape of the project's records: one element with a child; a missing or empty
// name is what its reader rejects.
class CClipNote : public CObject {
    DECLARE_SERIAL(CClipNote)
public:
    CClipNote() = default;
    explicit CClipNote(const char* pszName) : m_strName(pszName) {}

    BOOL WriteXML(CXMLDocument& doc) const
    {
        if (m_strName == "unwritable")
            return FALSE;
        if (!doc.InsertElement("PrimerFile", nullptr, XMLINS_CHILD) || !doc.EnterElement())
            return FALSE;
        const BOOL bDone = doc.InsertElement("SourcePath", m_strName, XMLINS_CHILD);
        (void)doc.LeaveElement();
        return bDone;
    }

    BOOL ReadXML(CXMLDocument& doc)
    {
        if (!doc.EnterElement())
            return FALSE;
        if (!doc.FindNextChildElement("SourcePath"))
            return FALSE;  // left inside the element on purpose: the caller must find its way back
        m_strName = doc.GetChildData();
        (void)doc.LeaveElement();
        return !m_strName.IsEmpty();
    }

    CString m_strName;
};

IMPLEMENT_SERIAL(CClipNote, CObject, 1)

namespace {

const CClipboardRecordKind<CClipNote> kNoteKind(CLIPFMT_PRIMER_FILES);

std::vector<CString> NamesOf(const std::vector<std::unique_ptr<CObject>>& objects)
{
    std::vector<CString> names;
    for (const auto& pObject : objects)
        names.push_back(static_cast<const CClipNote&>(*pObject).m_strName);
    return names;
}

}  // namespace

TEST(ClipboardFunctionsTest, EveryFormatHasItsRootAndChildElement)
{
    struct SRow {
        EClipboardFormat nFormat;
        const char* pszName;
        const char* pszElement;
    };
    const SRow rows[] = {
        {CLIPFMT_FILES, "TSY7_CB_FILES", "FileData"},
        {CLIPFMT_INCLUDE_FILES, "TSY7_CB_INCLUDE_FILES", "GlobalIncludeScriptFile"},
        {CLIPFMT_PACKAGES, "TSY7_CB_PACKAGES", "Package"},
        {CLIPFMT_PRIMER_FILES, "TSY7_CB_PRIMER_FILES", "PrimerFile"},
        {CLIPFMT_SCREENS, "TSY7_CB_SCREENS", "Screen"},
        {CLIPFMT_CONTROLS, "TSY80_CB_CONTROL", "Control"},
        {CLIPFMT_BUTTONS, "TSY7_CB_BUTTONS", "ButtonText"},
        {CLIPFMT_CHECK_BOXES, "TSY7_CB_CHECK_BOXES", "CheckBox"},
        {CLIPFMT_COMBO_BOXES, "TSY7_CB_COMBO_BOXES", "ComboBox"},
        {CLIPFMT_EDIT_FIELDS, "TSY7_CB_EDIT_FIELDS", "EditField"},
        {CLIPFMT_RADIO_BUTTONS, "TSY7_CB_RADIO_BUTTONS", "RadioButton"},
        {CLIPFMT_DEPENDENCY_MODULES, "TSY7_CB_DEPENDENCY_MODULES", "Dependency"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_STREQ(GetClipboardFormat(row.nFormat).pszName, row.pszName);
        EXPECT_STREQ(GetClipboardFormat(row.nFormat).pszElement, row.pszElement);
    }
}

TEST(ClipboardFunctionsTest, TagIsLookedForInTheFirst72CharactersWithoutRegardToCase)
{
    const CString strDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>";
    ASSERT_EQ(strDeclaration.GetLength(), 44);
    struct SRow {
        const char* pszWhy;
        CString strText;
        const char* pszFormat;
        BOOL bExpected;
    };
    const SRow rows[] = {
        {"at the start", "<TSY7_CB_SCREENS>\r\n</TSY7_CB_SCREENS>", "TSY7_CB_SCREENS", TRUE},
        {"after a declaration", strDeclaration + "\r\n<TSY7_CB_SCREENS>\r\n", "TSY7_CB_SCREENS", TRUE},
        {"lower case on the clipboard", "<tsy7_cb_packages>\r\n", "TSY7_CB_PACKAGES", TRUE},
        // 56 bytes in front: the tag's ">" is the 73rd byte.
        {"ending after byte 72", CString(' ', 56) + "<TSY7_CB_SCREENS>", "TSY7_CB_SCREENS", FALSE},
        {"ending on byte 72", CString(' ', 55) + "<TSY7_CB_SCREENS>", "TSY7_CB_SCREENS", TRUE},
        {"another format", "<TSY7_CB_FILES>", "TSY7_CB_SCREENS", FALSE},
        {"a longer name that begins alike", "<TSY7_CB_FILESX>", "TSY7_CB_FILES", FALSE},
        {"text behind a NUL", CString("x\0<TSY7_CB_FILES>", 17), "TSY7_CB_FILES", FALSE},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardText(row.strText));
        EXPECT_EQ(ClipboardTextHasTag(row.pszFormat), row.bExpected);
    }
}

TEST(ClipboardFunctionsTest, PrefixIsCutAtTheCountAndRefusedBeyond1024)
{
    CRecordingUserInterface ui;
    EXPECT_EQ(GetClipboardTextPrefix(10), CString());  // no text on the clipboard
    EXPECT_FALSE(ClipboardTextHasTag("TSY7_CB_FILES"));
    ASSERT_TRUE(ui.SetClipboardText(CString('a', 2000)));
    EXPECT_EQ(GetClipboardTextPrefix(5), CString("aaaaa"));
    EXPECT_EQ(GetClipboardTextPrefix(1024).GetLength(), 1024);
    EXPECT_EQ(GetClipboardTextPrefix(1025), CString());
    EXPECT_EQ(GetClipboardTextPrefix(-1), CString());
    ASSERT_TRUE(ui.SetClipboardText("short"));
    EXPECT_EQ(GetClipboardTextPrefix(72), CString("short"));
    EXPECT_EQ(GetClipboardText(), CString("short"));
}

TEST(ClipboardFunctionsTest, CopiedObjectsMakeTheGoldenText)
{
    CRecordingUserInterface ui;
    CClipNote first("setup.ini"), second("A&B.txt");
    ASSERT_TRUE(CopyObjectsToClipboard(kNoteKind, {&first, &second}));
    EXPECT_EQ(GetClipboardText(), CString("<TSY7_CB_PRIMER_FILES>\r\n"
                                          "<PrimerFile>\r\n"
                                          "<SourcePath>setup.ini</SourcePath>\r\n"
                                          "</PrimerFile>\r\n"
                                          "<PrimerFile>\r\n"
                                          "<SourcePath>A&amp;B.txt</SourcePath>\r\n"
                                          "</PrimerFile>\r\n"
                                          "</TSY7_CB_PRIMER_FILES>\r\n"));
}

TEST(ClipboardFunctionsTest, CopyWithNothingWrittenLeavesTheClipboardUntouched)
{
    CRecordingUserInterface ui;
    ASSERT_TRUE(ui.SetClipboardText("kept"));
    CClipNote unwritable("unwritable");
    EXPECT_FALSE(CopyObjectsToClipboard(kNoteKind, {}));
    EXPECT_FALSE(CopyObjectsToClipboard(kNoteKind, {&unwritable}));
    EXPECT_EQ(GetClipboardText(), CString("kept"));
}

TEST(ClipboardFunctionsTest, ObjectsRoundTripInOrderAndRejectedChildrenAreSkipped)
{
    CRecordingUserInterface ui;
    CClipNote first("one"), second("two");
    ASSERT_TRUE(CopyObjectsToClipboard(kNoteKind, {&first, &second}));
    std::vector<std::unique_ptr<CObject>> pasted;
    ASSERT_TRUE(PasteObjectsFromClipboard(kNoteKind, pasted));
    EXPECT_EQ(NamesOf(pasted), (std::vector<CString>{"one", "two"}));

    // An empty name, a child without its field and an element of another name between good ones.
    const CString strEdited = "<TSY7_CB_PRIMER_FILES>\r\n"
                              "<PrimerFile><SourcePath>a</SourcePath></PrimerFile>\r\n"
                              "<PrimerFile><SourcePath></SourcePath></PrimerFile>\r\n"
                              "<PrimerFile><Other/></PrimerFile>\r\n"
                              "<Package><SourcePath>no</SourcePath></Package>\r\n"
                              "<PrimerFile><SourcePath>b</SourcePath></PrimerFile>\r\n"
                              "</TSY7_CB_PRIMER_FILES>\r\n";
    ASSERT_TRUE(ui.SetClipboardText(strEdited));
    pasted.clear();
    ASSERT_TRUE(PasteObjectsFromClipboard(kNoteKind, pasted));
    EXPECT_EQ(NamesOf(pasted), (std::vector<CString>{"a", "b"}));
}

TEST(ClipboardFunctionsTest, PasteRefusesOtherTextsAndReadsNothing)
{
    struct SRow {
        const char* pszWhy;
        const char* pszText;
    };
    const SRow rows[] = {
        {"plain text", "setup.ini"},
        {"another format", "<TSY7_CB_FILES><PrimerFile><SourcePath>x</SourcePath></PrimerFile></TSY7_CB_FILES>"},
        {"the tag but not well formed", "<TSY7_CB_PRIMER_FILES><PrimerFile><SourcePath>x</SourcePath>"},
        {"the tag in a comment only", "<!-- <TSY7_CB_PRIMER_FILES> --><Root/>"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardText(row.pszText));
        std::vector<std::unique_ptr<CObject>> pasted;
        EXPECT_FALSE(PasteObjectsFromClipboard(kNoteKind, pasted));
        EXPECT_TRUE(pasted.empty());
    }
}
