/*
 * Exercises the clipboard helpers against a CRecordingUserInterface that each test needing a
 * clipboard constructs before it calls them. Two kinds of transfer are covered: records written as
 * XML text under a format's root tag, and object lists or strings stored as bytes under a named
 * format. CClipNote serves both, through WriteXML and ReadXML for the text and through Serialize
 * for the archive. Refusal tests put known content on the clipboard first and read it back, so a
 * failed call must leave clipboard and target as they were.
 */
#include "common/ClipboardFunctions.h"

#include "common/ClipboardObjectKind.h"
#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

// A small record in the shape of the project's records: one element with a child; a missing or empty
// name is what its reader rejects.
class CClipNote : public CObject {
    DECLARE_SERIAL(CClipNote)
public:
    // Loading from an archive creates an empty note first and lets Serialize fill it, so the class
    // needs a default constructor.
    CClipNote() = default;
    explicit CClipNote(const char* pszName) : m_strName(pszName) {}

    BOOL WriteXML(CXMLDocument& doc) const
    {
        // This name makes the write fail before anything is inserted, which gives the copy test a
        // record that contributes no text at all.
        if (m_strName == "unwritable")
            return FALSE;
        if (!doc.InsertElement("PrimerFile", nullptr, XMLINS_CHILD) || !doc.EnterElement())
            return FALSE;
        // The result is held until LeaveElement has run: the document must be back at the record's
        // level even after a failure, or the next record would be inserted inside this one.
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
        // The second way to reject a record: here the element has already been left, so the caller
        // finds the document where it was before the call.
        return !m_strName.IsEmpty();
    }

    void Serialize(CArchive& ar) override
    {
        // The name is the note's whole archived state. Storing and loading must stay mirror
        // images, and a change here also changes the expected bytes in kTwoNotes.
        if (ar.IsStoring())
            ar << m_strName;
        else
            ar >> m_strName;
    }

    CString m_strName;
};

// The 1 is the schema number, stored as the two bytes 01 00 after the new-class tag. The class
// name follows in plain letters, so renaming the class breaks the byte comparisons below.
IMPLEMENT_SERIAL(CClipNote, CObject, 1)

namespace {

// Binds the note to the primer file format: copies go under the root TSY7_CB_PRIMER_FILES and
// pastes look for PrimerFile children, which is why WriteXML uses that element name.
const CClipboardRecordKind<CClipNote> kNoteKind(CLIPFMT_PRIMER_FILES);

std::vector<CString> NamesOf(const std::vector<std::unique_ptr<CObject>>& objects)
{
    std::vector<CString> names;
    // The downcast is unchecked. It holds because the vectors passed in are filled through
    // kNoteKind, which deals in CClipNote.
    for (const auto& pObject : objects)
        names.push_back(static_cast<const CClipNote&>(*pObject).m_strName);
    return names;
}

// A format name outside the product's own table, so the binary tests cannot be confused with the
// XML formats.
constexpr const char* kNotesFormat = "TSY_TEST_NOTES";

// An object list that owns its notes.
class CNoteList : public CObList {
public:
    CNoteList(std::initializer_list<const char*> names = {})
    {
        // The list stores plain pointers, so ownership of each new note passes to it here.
        for (const char* pszName : names)
            AddTail(new CClipNote(pszName));
    }
    // Deletes the notes added by the constructor as well as those a paste has appended. A pointer
    // held twice in the list would therefore be deleted twice.
    ~CNoteList() override { DeleteAllObjects(*this); }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (const auto* pNote : ObjectsOf<const CClipNote>(*this))
            names.push_back(pNote->m_strName);
        return names;
    }
};

// A literal's bytes, NULs included.
template <size_t N>
std::string Raw(const char (&szBytes)[N])
{
    // N counts the NUL that ends every literal, hence N - 1. Building the string from the pointer
    // alone would stop at the first embedded NUL and lose most of the binary samples.
    return std::string(szBytes, N - 1);
}

std::vector<BYTE> Bytes(const std::string& strBytes)
{
    return std::vector<BYTE>(strBytes.begin(), strBytes.end());
}

// The list {"one", "two"} in the archive's form: the count, the class the first time, then a back-reference.
const std::string kTwoNotes = Raw("\x02\x00"
                                  "\xFF\xFF\x01\x00\x09\x00"
                                  "CClipNote"
                                  "\x03one"
                                  "\x01\x80"
                                  "\x03two");

}  // namespace

TEST(ClipboardFunctionsTest, EveryFormatHasItsRootAndChildElement)
{
    struct SRow {
        EClipboardFormat nFormat;
        const char* pszName;
        const char* pszElement;
    };
    // The control row breaks the pattern of the others: its prefix is TSY80 and its name is
    // singular. Both are expected spellings, not to be evened out.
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
        // Compares the characters; two equal literals need not share an address.
        EXPECT_STREQ(GetClipboardFormat(row.nFormat).pszName, row.pszName);
        EXPECT_STREQ(GetClipboardFormat(row.nFormat).pszElement, row.pszElement);
    }
}

TEST(ClipboardFunctionsTest, TagIsLookedForInTheFirst72CharactersWithoutRegardToCase)
{
    const CString strDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>";
    // Fixes the length the second row depends on: 44 characters, 2 for the line break and 17 for
    // <TSY7_CB_SCREENS> end at 63, within the 72 that are searched.
    ASSERT_EQ(strDeclaration.GetLength(), 44);
    struct SRow {
        const char* pszWhy;
        CString strText;
        const char* pszFormat;
        BOOL bExpected;
    };
    // The tag is matched with both its brackets and must end within the first 72 characters: 55
    // blanks and 17 characters of tag make exactly 72, while 56 blanks push the closing bracket to
    // 73. The bracket also keeps FILES from matching FILESX, and a NUL ends the text before the
    // tag behind it is seen.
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
        // A fresh interface for each row, so that no row sees the text of the one before.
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
    // The limit itself is still allowed. One more, or a negative count, gives an empty text rather
    // than a shortened one.
    EXPECT_EQ(GetClipboardTextPrefix(1024).GetLength(), 1024);
    EXPECT_EQ(GetClipboardTextPrefix(1025), CString());
    EXPECT_EQ(GetClipboardTextPrefix(-1), CString());
    ASSERT_TRUE(ui.SetClipboardText("short"));
    // A count beyond the end of the text is no error: the whole text comes back.
    EXPECT_EQ(GetClipboardTextPrefix(72), CString("short"));
    EXPECT_EQ(GetClipboardText(), CString("short"));
}

TEST(ClipboardFunctionsTest, CopiedObjectsMakeTheGoldenText)
{
    CRecordingUserInterface ui;
    // The ampersand in the second name shows that field text is escaped on the way out. The notes
    // live on the stack, so the copy may read them but must not take them over.
    CClipNote first("setup.ini"), second("A&B.txt");
    ASSERT_TRUE(CopyObjectsToClipboard(kNoteKind, {&first, &second}));
    EXPECT_EQ(GetClipboardText(),
              CString("<TSY7_CB_PRIMER_FILES>\r\n"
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
    // Having no objects and having none that can be written count as the same failure. The
    // surviving text shows that the clipboard is not emptied before there is something to put on
    // it.
    EXPECT_FALSE(CopyObjectsToClipboard(kNoteKind, {}));
    EXPECT_FALSE(CopyObjectsToClipboard(kNoteKind, {&unwritable}));
    EXPECT_EQ(GetClipboardText(), CString("kept"));
}

TEST(ClipboardFunctionsTest, ObjectsRoundTripInOrderAndRejectedChildrenAreSkipped)
{
    CRecordingUserInterface ui;
    CClipNote first("one"), second("two");
    ASSERT_TRUE(CopyObjectsToClipboard(kNoteKind, {&first, &second}));
    // The paste creates new objects and hands them over here, so the vector owns them.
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
    // The third child makes ReadXML return while still inside its element. That "b" is found
    // afterwards shows that the paste restores its position itself instead of relying on the
    // reader.
    ASSERT_TRUE(ui.SetClipboardText(strEdited));
    // Emptied so that the second comparison sees the notes of the second paste alone.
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
    // The third row holds a complete field but lacks the closing tags, and nothing of it may be
    // pasted. The last has the tag within its first characters while its root element is Root, so
    // finding the tag is not enough to accept a text.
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

TEST(ClipboardFunctionsTest, ObjectListGoesOnTheClipboardInItsBinaryFormAndIsAppendedOnPaste)
{
    CRecordingUserInterface ui;
    // Put there to be displaced: the text query after the copy must fail, which shows that
    // TransferObjectByClipboard empties the clipboard before it stores the list.
    ASSERT_TRUE(ui.SetClipboardText("replaced"));
    CNoteList copied({"one", "two"});
    ASSERT_TRUE(TransferObjectByClipboard(CLIPBOARD_COPY, &copied, kNotesFormat));
    std::vector<BYTE> data;
    ASSERT_TRUE(ui.GetClipboardData(kNotesFormat, data));
    EXPECT_EQ(data, Bytes(kTwoNotes));
    CString strText;
    EXPECT_FALSE(ui.GetClipboardText(strText));

    // Starts with a note of its own to show that a paste appends behind the existing entries and
    // does not replace them.
    CNoteList pasted({"kept"});
    ASSERT_TRUE(TransferObjectByClipboard(CLIPBOARD_PASTE, &pasted, kNotesFormat));
    EXPECT_EQ(pasted.Names(), (std::vector<CString>{"kept", "one", "two"}));
    EXPECT_NE(pasted.GetTail(), copied.GetTail());  // new objects, not the copied ones
    // Pasting leaves the data on the clipboard, so it can be repeated: three notes become five.
    ASSERT_TRUE(ClipboardTransferObject(CLIPBOARD_PASTE, &pasted, kNotesFormat, FALSE));
    EXPECT_EQ(pasted.GetCount(), 5);
}

TEST(ClipboardFunctionsTest, ObjectCopyEmptiesTheClipboardOnlyWhenAsked)
{
    CRecordingUserInterface ui;
    ASSERT_TRUE(ui.SetClipboardText("kept"));
    CNoteList notes({"one"});
    // With FALSE the new format is added beside what is already there, so the text and the list
    // are both available.
    ASSERT_TRUE(ClipboardTransferObject(CLIPBOARD_COPY, &notes, kNotesFormat, FALSE));
    EXPECT_EQ(GetClipboardText(), CString("kept"));
    EXPECT_TRUE(IsClipboardFormatAvailableByName(kNotesFormat));

    // With TRUE the clipboard is emptied first, which removes the text and the earlier format.
    ASSERT_TRUE(ClipboardTransferObject(CLIPBOARD_COPY, &notes, "TSY_TEST_OTHER", TRUE));
    EXPECT_EQ(GetClipboardText(), CString());
    EXPECT_FALSE(IsClipboardFormatAvailableByName(kNotesFormat));
    EXPECT_TRUE(IsClipboardFormatAvailableByName("TSY_TEST_OTHER"));
}

TEST(ClipboardFunctionsTest, FormatIsAvailableOnlyUnderItsOwnName)
{
    CRecordingUserInterface ui;
    EXPECT_FALSE(IsClipboardFormatAvailableByName(kNotesFormat));
    // One zero byte is enough, because availability goes by the name and not by what is stored
    // under it.
    ASSERT_TRUE(ui.SetClipboardData(kNotesFormat, {0}, true));
    EXPECT_TRUE(IsClipboardFormatAvailableByName(kNotesFormat));
    EXPECT_FALSE(IsClipboardFormatAvailableByName("TSY_TEST_OTHER"));
    EXPECT_FALSE(IsClipboardFormatAvailableByName(""));
    EXPECT_FALSE(IsClipboardFormatAvailableByName(nullptr));
    // Setting a text replaces the whole contents, so the named format disappears.
    ASSERT_TRUE(ui.SetClipboardText("text"));
    EXPECT_FALSE(IsClipboardFormatAvailableByName(kNotesFormat));
}

TEST(ClipboardFunctionsTest, ObjectTransferRefusesAndChangesNothing)
{
    struct SRow {
        const char* pszWhy;
        int nMode;
        bool bList;
        bool bNote;  // the list holds one note
        const char* pszFormat;
    };
    // Each row breaks one condition, and the name in front says which. Modes other than copy and
    // paste, a null list, a null or empty name, an empty list to copy and a missing format must
    // all be turned down.
    const SRow rows[] = {
        {"a mode above paste", 2, true, true, kNotesFormat},
        {"a negative mode", -1, true, true, kNotesFormat},
        {"no list", CLIPBOARD_COPY, false, false, kNotesFormat},
        {"no list to paste into", CLIPBOARD_PASTE, false, false, "TSY_TEST_OTHER"},
        {"an empty name", CLIPBOARD_COPY, true, true, ""},
        {"no name", CLIPBOARD_PASTE, true, true, nullptr},
        {"a copy of an empty list", CLIPBOARD_COPY, true, false, kNotesFormat},
        {"a paste without the format", CLIPBOARD_PASTE, true, true, kNotesFormat},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardText("kept"));
        // A valid list under the other name, so that the row without a list to paste into fails
        // for want of the list and not for want of data. The false keeps the text "kept".
        ASSERT_TRUE(ui.SetClipboardData("TSY_TEST_OTHER", Bytes(kTwoNotes), false));
        CNoteList list;
        if (row.bNote)
            list.AddTail(new CClipNote("one"));
        CObList* pList = row.bList ? &list : nullptr;
        // TRUE asks for the clipboard to be emptied. Since "kept" must still be there below, the
        // arguments have to be checked before the emptying.
        EXPECT_FALSE(ClipboardTransferObject(row.nMode, pList, row.pszFormat, TRUE));
        EXPECT_FALSE(TransferObjectByClipboard(row.nMode, pList, row.pszFormat));
        EXPECT_EQ(list.GetCount(), row.bNote ? 1 : 0);
        EXPECT_EQ(GetClipboardText(), CString("kept"));
        EXPECT_FALSE(IsClipboardFormatAvailableByName(kNotesFormat));
    }
}

TEST(ClipboardFunctionsTest, ObjectTransferFailsWhenTheClipboardCannotBeOpened)
{
    CRecordingUserInterface ui;
    ASSERT_TRUE(ui.SetClipboardData(kNotesFormat, Bytes(kTwoNotes), true));
    // From here on the clipboard cannot be opened, so both directions must fail with the list
    // untouched.
    ui.SetClipboardLocked(true);
    CNoteList list({"kept"});
    EXPECT_FALSE(TransferObjectByClipboard(CLIPBOARD_COPY, &list, kNotesFormat));
    EXPECT_FALSE(TransferObjectByClipboard(CLIPBOARD_PASTE, &list, kNotesFormat));
    EXPECT_EQ(list.Names(), std::vector<CString>{"kept"});
    // The lock has to be lifted before the test can read back what the failed copy left in place.
    ui.SetClipboardLocked(false);
    std::vector<BYTE> data;
    ASSERT_TRUE(ui.GetClipboardData(kNotesFormat, data));
    EXPECT_EQ(data, Bytes(kTwoNotes));
}

TEST(ClipboardFunctionsTest, PastedDataThatIsNotAnObjectListChangesNothing)
{
    struct SRow {
        const char* pszWhy;
        std::string strBytes;
    };
    // The second row stops after two letters of the class name, the third one byte before the end,
    // when the first note has already been read whole. The fourth counts three objects where two
    // are stored. The last refers back to a class, by number, that this data has not introduced.
    const SRow rows[] = {
        {"empty", ""},
        {"cut in the class name", kTwoNotes.substr(0, 10)},
        {"cut in the last object", kTwoNotes.substr(0, kTwoNotes.size() - 1)},
        {"more objects counted than stored", "\x03" + kTwoNotes.substr(1)},
        {"a class nobody registered",
         Raw("\x01\x00\xFF\xFF\x01\x00\x05\x00"
             "CEvil"
             "\x00")},
        {"a bad tag", Raw("\x01\x00\x05\x80")},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardData(kNotesFormat, Bytes(row.strBytes), true));
        CNoteList list({"kept"});
        // Pasting is all or nothing: notes read before the fault is met must not reach the list.
        EXPECT_FALSE(ClipboardTransferObject(CLIPBOARD_PASTE, &list, kNotesFormat, TRUE));
        EXPECT_EQ(list.Names(), std::vector<CString>{"kept"});
    }
}

TEST(ClipboardFunctionsTest, PastedObjectsNamedTwiceOrNullAreTakenOnce)
{
    CRecordingUserInterface ui;
    // Three entries: the first note, a null and a second reference to the first note (tag 2).
    const std::string strBytes = Raw("\x03\x00"
                                     "\xFF\xFF\x01\x00\x09\x00"
                                     "CClipNote"
                                     "\x03one"
                                     "\x00\x00"
                                     "\x02\x00");
    // Classes and objects share one numbering: the class took 1 and the first note 2, so tag 2
    // means that note again, and tag 0 is a null pointer.
    ASSERT_TRUE(ui.SetClipboardData(kNotesFormat, Bytes(strBytes), true));
    CNoteList list;
    ASSERT_TRUE(ClipboardTransferObject(CLIPBOARD_PASTE, &list, kNotesFormat, TRUE));
    // The repeated pointer must be entered once, because the list deletes each of its entries on
    // destruction.
    EXPECT_EQ(list.Names(), std::vector<CString>{"one"});
}

TEST(ClipboardFunctionsTest, TextGoesOnTheClipboardWithItsNulAndIsAppendedOnPaste)
{
    CRecordingUserInterface ui;
    ASSERT_TRUE(ui.SetClipboardText("replaced"));
    CString strText = "hello";
    ASSERT_TRUE(ClipboardTransferText(CLIPBOARD_COPY, &strText, kNotesFormat));
    std::vector<BYTE> data;
    ASSERT_TRUE(ui.GetClipboardData(kNotesFormat, data));
    // Six bytes: the five letters and the terminating NUL, which is stored as part of the data.
    EXPECT_EQ(data, Bytes(Raw("hello\0")));
    EXPECT_EQ(GetClipboardText(), CString());

    CString strPasted = "say ";
    // The pasted text is added to what the string already holds, and the stored NUL does not
    // become part of it.
    ASSERT_TRUE(ClipboardTransferText(CLIPBOARD_PASTE, &strPasted, kNotesFormat));
    EXPECT_EQ(strPasted, "say hello");
}

TEST(ClipboardFunctionsTest, TextPasteReadsPiecesOf1024BytesEachCutAtItsNul)
{
    struct SRow {
        const char* pszWhy;
        std::string strBytes;
        CString strExpected;
    };
    std::string strPadded = Raw("ab\0zz");
    // Pads the first piece to exactly 1024 bytes, so that what is added in the row below starts
    // the second piece.
    strPadded.resize(1024, 'y');
    // Each piece is cut at its own NUL and reading goes on with the next: "ab" from the first and
    // "cd" from the second make "abcd". A NUL at the start of a piece adds nothing from it, and an
    // empty block is a success with an empty text.
    const SRow rows[] = {
        {"no NUL at all", std::string(1500, 'x'), CString('x', 1500)},
        {"a NUL in the first piece", strPadded + Raw("cd\0ee"), "abcd"},
        {"a NUL right at a piece's start", std::string(1024, 'x') + Raw("\0tail"), CString('x', 1024)},
        {"an empty block", "", ""},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardData(kNotesFormat, Bytes(row.strBytes), true));
        CString strText;
        ASSERT_TRUE(ClipboardTransferText(CLIPBOARD_PASTE, &strText, kNotesFormat));
        EXPECT_EQ(strText, row.strExpected);
    }
}

TEST(ClipboardFunctionsTest, TextTransferRefusesAndChangesNothing)
{
    struct SRow {
        const char* pszWhy;
        int nMode;
        bool bText;
        const char* pszText;
        const char* pszFormat;
        bool bLocked;
    };
    // The locked rows name a format that is present, so the lock is the one reason left for them
    // to fail.
    const SRow rows[] = {
        {"a mode above paste", 2, true, "x", kNotesFormat, false},
        {"no text", CLIPBOARD_COPY, false, "", kNotesFormat, false},
        {"an empty name", CLIPBOARD_COPY, true, "x", "", false},
        {"no name", CLIPBOARD_PASTE, true, "x", nullptr, false},
        {"a copy of an empty text", CLIPBOARD_COPY, true, "", kNotesFormat, false},
        {"a paste without the format", CLIPBOARD_PASTE, true, "x", kNotesFormat, false},
        {"a copy to a locked clipboard", CLIPBOARD_COPY, true, "x", "TSY_TEST_OTHER", true},
        {"a paste from a locked clipboard", CLIPBOARD_PASTE, true, "x", "TSY_TEST_OTHER", true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CRecordingUserInterface ui;
        ASSERT_TRUE(ui.SetClipboardText("kept"));
        ASSERT_TRUE(ui.SetClipboardData("TSY_TEST_OTHER", Bytes(Raw("other\0")), false));
        // Locked after the clipboard has been filled, since filling it needs it open.
        ui.SetClipboardLocked(row.bLocked);
        CString strText = row.pszText;
        EXPECT_FALSE(ClipboardTransferText(row.nMode, row.bText ? &strText : nullptr, row.pszFormat));
        // The caller's string must be unchanged too; a paste that fails may not leave part of a
        // text in it.
        EXPECT_EQ(strText, row.pszText);
        ui.SetClipboardLocked(false);
        EXPECT_EQ(GetClipboardText(), CString("kept"));
        std::vector<BYTE> data;
        ASSERT_TRUE(ui.GetClipboardData("TSY_TEST_OTHER", data));
        EXPECT_EQ(data, Bytes(Raw("other\0")));
    }
}
