/*
 * Pins down how one file entry of a setup is stored: its defaults, exact binary layout, exact XML
 * text and the way damaged or partial XML is read. Two process-wide options decide whether the XML
 * form includes times, sizes and versions, so tests that need them set the options through a guard
 * that restores them. FillEntry gives the round-trip tests an entry with unusual values, and
 * comparing binary forms then stands in for comparing fields one by one. The last tests cover
 * variable expansion and the shortcut flags.
 */
#include "project/SetupFileData.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/tests/StringListTools.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Restores the process-wide XML options after a test that changes them.
class CFileDataXmlOptionsGuard {
public:
    // The member initializer runs before the body, so m_saved holds the options as they were
    // before SetXmlOptions changes them.
    explicit CFileDataXmlOptionsGuard(const SFileDataXmlOptions& options) : m_saved(CSetupFileData::GetXmlOptions())
    {
        CSetupFileData::SetXmlOptions(options);
    }
    // Runs on every way out of the test, including the early return of a failed ASSERT, so later
    // tests in the process see the earlier options.
    ~CFileDataXmlOptionsGuard() { CSetupFileData::SetXmlOptions(m_saved); }

private:
    // A copy of the options, not a reference, since the process-wide ones change during the
    // guard's life.
    SFileDataXmlOptions m_saved;
};

// An entry with every saved field away from its default.
void FillEntry(CSetupFileData& entry)
{
    entry.m_FldRef = 1;
    entry.m_FullName = "/src/app/bin/app.exe";
    entry.m_FileName = "*.exe";
    entry.m_Source = "/src/app/bin";
    entry.m_Ext = "exe";
    entry.m_RTSource = "%SrcFolder%";
    entry.m_Desc = "Main program";
    entry.m_Recurse = 0;
    entry.m_MatchMode = 1;
    // Needs more than 32 bits, so a size cut down to 32 bits on the way would show up.
    entry.m_Size = 0x123456789ull;
    entry.m_Attrib = 0x21;
    entry.m_TmCreate = CTime(1000000000);
    entry.m_TmAccess = CTime(1100000000);
    entry.m_TmModify = CTime(1200000000);
    entry.m_UseTrueVer = 1;
    entry.m_ProdVerMS = 0x00010002;
    entry.m_ProdVerLS = 0x00030004;
    entry.m_FileVerMS = 0x00050006;
    entry.m_FileVerLS = 0x00070008;
    entry.m_FileDateMS = 11;
    entry.m_FileDateLS = 12;
    entry.m_Dest = "%AppFolder%\\bin";
    entry.m_Overwrite = OVERWRITE_ASK;
    entry.m_Backup = 1;
    entry.m_Protect = 1;
    entry.m_SCStartRoot = 1;
    entry.m_SCDesk = 1;
    entry.m_SCCust = 1;
    entry.m_CustSCPath = "%Desktop%\\Tools";
    entry.m_SCDesc = "My App";
    entry.m_SCArgs = "/quiet";
    entry.m_SCWork = "%AppFolder%";
    entry.m_SCComment = "Starts the app";
    entry.m_UseExtIco = 1;
    entry.m_IcoFN = "%AppFolder%\\app.ico";
    entry.m_IcoIdx = 3;
    entry.m_IcoShowMd = SHORTCUT_RUN_MAXIMIZED;
    entry.m_IcoHK = 0x0641;
    entry.m_RegTTF = 1;
    entry.m_TTFName = "My Font";
    entry.m_RegOCX = 1;
    entry.m_RegTLB = 1;
    entry.m_SupInUse = 1;
    entry.m_Compress = 0;
    entry.m_UseOrigAttr = 0;
    entry.m_Attr = 0x21;
    // A negative order checks that the sign survives each form.
    entry.m_InstallOrder = -5;
    entry.m_NoCRC = 1;
    entry.m_NoRemove = 1;
    entry.m_Shared = 1;
    entry.m_OSCond[0] = 0;
    // Only words 0 and 4 are changed; the other eight keep their default 0xFFFF.
    entry.m_OSCond[4] = 0x0003;
    // The "<" has to be escaped in XML and restored on reading.
    entry.m_RTCond = "x > 1 and y < 2";
    // A new entry already holds "All", which would otherwise stay in front of the two names added
    // here.
    entry.m_BuildConfigs.RemoveAll();
    entry.m_BuildConfigs.AddTail("Release");
    entry.m_BuildConfigs.AddTail("Debug");
    entry.m_Package = "Docs";
    entry.m_Packages.AddTail("Core");
    entry.m_Packages.AddTail("Extras");
    entry.m_Notes = "note";
    entry.m_CompSize = 0xABCDEF0123ull;
    // The top bit is set, so a checksum treated as a signed number on the way would be noticed.
    entry.m_CRC = 0xDEADBEEF;
    entry.m_StoreOnly = 1;
}

// The binary form carries every saved field, so equal bytes mean equal records.
void ExpectSameSavedFields(CSetupFileData& a, CSetupFileData& b)
{
    EXPECT_EQ(StoreBytes(a), StoreBytes(b));
}

}  // namespace

TEST(SetupFileDataTest, NewEntryHasTheDefaults)
{
    CSetupFileData entry;
    EXPECT_EQ(entry.m_Recurse, 1);
    EXPECT_EQ(entry.m_Overwrite, OVERWRITE_IF_OLDER);
    EXPECT_EQ(entry.m_Compress, 1);
    EXPECT_EQ(entry.m_UseOrigAttr, 1);
    EXPECT_EQ(entry.m_InstallOrder, 1000);
    EXPECT_EQ(entry.m_Package, "None");
    EXPECT_EQ(ListItems(entry.m_BuildConfigs), std::vector<CString>{"All"});
    ASSERT_EQ(entry.m_OSCond.GetSize(), 10);
    // The first word differs from the rest: 0x8000 here also decides how a shorter condition is
    // filled up when it is read.
    EXPECT_EQ(entry.m_OSCond[0], 0x8000);
    for (INT_PTR i = 1; i < 10; ++i)
        EXPECT_EQ(entry.m_OSCond[i], 0xFFFF);
    EXPECT_FALSE(entry.HasShortcut());
}

TEST(SetupFileDataTest, DefaultEntryBinaryFormIsTheRuntimeLayout)
{
    CExpectedBytes expected;
    // Default values are mostly zero or empty, so this sequence fixes the widths and the order of
    // the fields. A field added, removed or widened in Serialize changes the bytes and breaks this
    // comparison.
    expected.U32(1).U8(0).Str("").Str("").Str("").Str("").Str("").Str("").U8(1).U8(0).U64(0).U8(0);
    expected.Time(0).Time(0).Time(0);
    expected.U8(0).Zeros(24).Str("").U8(1).U8(0).U8(0).Zeros(7);
    expected.Str("").Str("").Str("").Str("").Str("").U8(0).Str("").U32(0).U8(0).U16(0).U8(0).Str("");
    // The 1000 of m_InstallOrder comes after the 1 bytes of m_Compress and m_UseOrigAttr, whereas
    // the XML form writes it directly after Protect. The two orders are independent and must not
    // be aligned with each other.
    expected.U8(0).U8(0).U8(0).U8(1).U8(1).U32(0).U8(0).U32(1000).U8(0).U8(0);
    // The condition is stored as a 16-bit count followed by that many 16-bit words.
    expected.U16(10).U16(0x8000);
    for (int i = 0; i < 9; ++i)
        expected.U16(0xFFFF);
    // String lists also begin with a 16-bit count: one for the "All" configuration, and zero for
    // the empty package list that follows "None".
    expected.Str("").U16(1).Str("All").Str("None").U16(0).Str("").U64(0).U32(0).U8(0);

    CSetupFileData entry;
    EXPECT_EQ(StoreBytes(entry), expected.Bytes());
}

TEST(SetupFileDataTest, BinaryCopyKeepsEverySavedFieldAndDropsTheBuildOnes)
{
    CSetupFileData source;
    FillEntry(source);
    // This path and the m_Missing flag below belong to a running build and are not serialized, so
    // the copy must still have its own defaults.
    source.m_ArchiveDataPath = "/tmp/build/x.dat";
    source.m_Missing = TRUE;
    CSetupFileData copy;
    // Loading has to clear the list first, or "stale" would stand before "Core".
    copy.m_Packages.AddTail("stale");
    ASSERT_TRUE(BinaryCopy(source, copy));
    ExpectSameSavedFields(source, copy);
    EXPECT_EQ(ListItems(copy.m_Packages), (std::vector<CString>{"Core", "Extras"}));
    EXPECT_EQ(copy.m_SCComment, "Starts the app");
    EXPECT_EQ(copy.m_SCDesc, "My App");
    EXPECT_EQ(copy.m_TmModify.GetTime(), 1200000000);
    EXPECT_EQ(copy.m_ArchiveDataPath, "");
    EXPECT_FALSE(copy.m_Missing);
}

TEST(SetupFileDataTest, ShortOSConditionInTheBinaryFormIsWidened)
{
    CSetupFileData entry;
    // Leaves three words to be stored, fewer than the ten that a loaded entry must have.
    entry.m_OSCond.SetSize(3);
    entry.m_OSCond[0] = 0;
    CSetupFileData copy;
    ASSERT_TRUE(BinaryCopy(entry, copy));
    ASSERT_EQ(copy.m_OSCond.GetSize(), 10);
    // The first stored word is 0 and not 0x8000, so the added words are 0 instead of 0xFFFF.
    EXPECT_EQ(copy.m_OSCond[9], 0);
}

TEST(SetupFileDataTest, XmlRoundTripWithBothOptionsKeepsEverySavedField)
{
    // Both options are needed: with the defaults, the times, sizes and versions would be left out
    // and the byte comparison could not succeed.
    CFileDataXmlOptionsGuard guard({true, true});
    CSetupFileData source;
    FillEntry(source);
    CSetupFileData read;
    ASSERT_TRUE(XmlRoundTrip(source, read, "FileData"));
    ExpectSameSavedFields(source, read);
}

TEST(SetupFileDataTest, DefaultOptionsLeaveOutTimesSizesAndVersions)
{
    CSetupFileData source;
    FillEntry(source);
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(source.WriteXML(*pDoc));
    const CString& strText = pDoc->GetDocumentText();
    // Each name is searched with its angle brackets, so "<Size>" does not match inside
    // "<CompSize>", which is expected in the text.
    for (const char* pszName :
         {"<Size>", "<Attrib>", "<TmCreate>", "<TmAccess>", "<TmModify>", "<UseTrueVer>", "<ProdVerMS>", "<ProdVerLS>",
          "<FileVerMS>", "<FileVerLS>", "<FileDateMS>", "<FileDateLS>"}) {
        SCOPED_TRACE(pszName);
        EXPECT_EQ(strText.Find(pszName), -1);
    }
    // The compressed size is written whatever the options are; 737894400291 is the decimal form of
    // 0xABCDEF0123 from FillEntry.
    EXPECT_NE(strText.Find("<CompSize>737894400291</CompSize>"), -1);

    CSetupFileData read;
    // Values that the file does not mention: reading must leave them alone instead of resetting
    // them to zero.
    read.m_Size = 77;
    read.m_ProdVerMS = 78;
    auto pRead = Reparse(*pDoc, "FileData");
    ASSERT_TRUE(read.ReadXML(*pRead));
    EXPECT_EQ(read.m_Size, 77u);
    EXPECT_EQ(read.m_ProdVerMS, 78u);
    // Shows that the entry really was read, so the two kept values above are not the result of a
    // reader that did nothing.
    EXPECT_EQ(read.m_Dest, "%AppFolder%\\bin");
}

TEST(SetupFileDataTest, WrittenChildrenFollowTheFileOrder)
{
    CSetupFileData entry;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(entry.WriteXML(*pDoc));
    // The whole text is compared because the order of the elements matters here as well as their
    // values. Empty texts and the empty package list are still written, as self-closed elements,
    // and the condition words appear in decimal, with 32768 for 0x8000.
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<FileData>\r\n<FldRef>0</FldRef>\r\n<FullName/>\r\n<FileName/>\r\n<Source/>\r\n<Ext/>\r\n"
              "<RTSource/>\r\n<Desc/>\r\n<Recurse>1</Recurse>\r\n<MatchMode>0</MatchMode>\r\n<Dest/>\r\n"
              "<Overwrite>1</Overwrite>\r\n<Backup>0</Backup>\r\n<Protect>0</Protect>\r\n"
              "<InstallOrder>1000</InstallOrder>\r\n<SCStartRoot>0</SCStartRoot>\r\n<SCStartProgs>0</SCStartProgs>\r\n"
              "<SCAppFld>0</SCAppFld>\r\n<SCStartup>0</SCStartup>\r\n<SCDesk>0</SCDesk>\r\n"
              "<SCQLaunch>0</SCQLaunch>\r\n<SCCust>0</SCCust>\r\n<CustSCPath/>\r\n<SCDesc/>\r\n<SCComment/>\r\n"
              "<SCArgs/>\r\n<SCWork/>\r\n<UseExtIco>0</UseExtIco>\r\n<IcoFN/>\r\n<IcoIdx>0</IcoIdx>\r\n"
              "<IcoShowMd>0</IcoShowMd>\r\n<IcoHK>0</IcoHK>\r\n<RegTTF>0</RegTTF>\r\n<TTFName/>\r\n"
              "<RegOCX>0</RegOCX>\r\n<RegTLB>0</RegTLB>\r\n<SupInUse>0</SupInUse>\r\n<Compress>1</Compress>\r\n"
              "<UseOrigAttr>1</UseOrigAttr>\r\n<Attr>0</Attr>\r\n<NoCRC>0</NoCRC>\r\n<NoRemove>0</NoRemove>\r\n"
              "<Shared>0</Shared>\r\n<OSCond>\r\n<OS>32768</OS>\r\n<OS>65535</OS>\r\n<OS>65535</OS>\r\n"
              "<OS>65535</OS>\r\n<OS>65535</OS>\r\n<OS>65535</OS>\r\n<OS>65535</OS>\r\n<OS>65535</OS>\r\n"
              "<OS>65535</OS>\r\n<OS>65535</OS>\r\n</OSCond>\r\n<RTCond/>\r\n<BuildConfigs>\r\n<Cfg>All</Cfg>\r\n"
              "</BuildConfigs>\r\n<Package>None</Package>\r\n<Packages/>\r\n<Notes/>\r\n<CompSize>0</CompSize>\r\n"
              "<CRC>0</CRC>\r\n<StoreOnly>0</StoreOnly>\r\n</FileData>\r\n</Root>\r\n");
}

// Every byte field and the hot key read back as written, over the whole range of their types.
TEST(SetupFileDataTest, ByteFieldsAndTheHotKeyReadBackAsWritten)
{
    // Attrib and UseTrueVer are in the table below and are only written when the options ask for
    // them.
    CFileDataXmlOptionsGuard guard({true, true});
    // Pairs each element name with a pointer to its member, so one loop can set and check them
    // all; the name serves only the failure message. A new byte field has to be added here to be
    // covered.
    const std::pair<const char*, BYTE CSetupFileData::*> kBytes[] = {
        {"FldRef", &CSetupFileData::m_FldRef},           {"Recurse", &CSetupFileData::m_Recurse},
        {"MatchMode", &CSetupFileData::m_MatchMode},     {"Attrib", &CSetupFileData::m_Attrib},
        {"UseTrueVer", &CSetupFileData::m_UseTrueVer},   {"Overwrite", &CSetupFileData::m_Overwrite},
        {"Backup", &CSetupFileData::m_Backup},           {"Protect", &CSetupFileData::m_Protect},
        {"SCStartRoot", &CSetupFileData::m_SCStartRoot}, {"SCStartProgs", &CSetupFileData::m_SCStartProgs},
        {"SCAppFld", &CSetupFileData::m_SCAppFld},       {"SCStartup", &CSetupFileData::m_SCStartup},
        {"SCDesk", &CSetupFileData::m_SCDesk},           {"SCQLaunch", &CSetupFileData::m_SCQLaunch},
        {"SCCust", &CSetupFileData::m_SCCust},           {"UseExtIco", &CSetupFileData::m_UseExtIco},
        {"IcoShowMd", &CSetupFileData::m_IcoShowMd},     {"RegTTF", &CSetupFileData::m_RegTTF},
        {"RegOCX", &CSetupFileData::m_RegOCX},           {"RegTLB", &CSetupFileData::m_RegTLB},
        {"SupInUse", &CSetupFileData::m_SupInUse},       {"Compress", &CSetupFileData::m_Compress},
        {"UseOrigAttr", &CSetupFileData::m_UseOrigAttr}, {"NoCRC", &CSetupFileData::m_NoCRC},
        {"NoRemove", &CSetupFileData::m_NoRemove},       {"Shared", &CSetupFileData::m_Shared},
        {"StoreOnly", &CSetupFileData::m_StoreOnly},
    };
    for (const auto& [pszName, pMember] : kBytes) {
        // 127 and 128 lie on either side of the signed limit, so a byte handled as a signed number
        // would fail from 128 on.
        for (const BYTE nValue : {0, 1, 2, 127, 128, 255}) {
            SCOPED_TRACE(std::string(pszName) + " = " + std::to_string(nValue));
            CSetupFileData source;
            source.*pMember = nValue;
            // A fresh entry per value keeps a result of the previous round from hiding a field
            // that was not read.
            CSetupFileData read;
            ASSERT_TRUE(XmlRoundTrip(source, read, "FileData"));
            EXPECT_EQ(read.*pMember, nValue);
        }
    }
    // 0x8000 and 0xFFFF would turn negative if the key passed through a signed 16-bit number.
    for (const WORD nHotKey : {0x0000, 0x0241, 0x7FFF, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(nHotKey);
        CSetupFileData source;
        source.m_IcoHK = nHotKey;
        auto pDoc = NewRootDocument();
        ASSERT_TRUE(source.WriteXML(*pDoc));
        // Checks the written text as well as the value read back: 0x0241 must appear as 577 and
        // 0xFFFF as 65535, not -1.
        EXPECT_NE(pDoc->GetDocumentText().Find(("<IcoHK>" + std::to_string(nHotKey) + "</IcoHK>").c_str()), -1);
        CSetupFileData read;
        auto pRead = Reparse(*pDoc, "FileData");
        ASSERT_TRUE(read.ReadXML(*pRead));
        EXPECT_EQ(read.m_IcoHK, nHotKey);
    }
}

TEST(SetupFileDataTest, TimesKeepTheirLow32BitsThroughXml)
{
    // The first option alone is enough to have the times written.
    CFileDataXmlOptionsGuard guard({true, false});
    CSetupFileData source;
    source.m_TmCreate = CTime(0);
    // Fits in 32 bits but has the top bit set. It is written as a signed number: 4026531840 less
    // 4294967296 gives -268435456.
    source.m_TmAccess = CTime(0xF0000000ll);
    // One bit more than 32, so the upper part is lost when it is written.
    source.m_TmModify = CTime(0x1F0000000ll);
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(source.WriteXML(*pDoc));
    EXPECT_NE(pDoc->GetDocumentText().Find("<TmCreate>0</TmCreate>"), -1);
    EXPECT_NE(pDoc->GetDocumentText().Find("<TmAccess>-268435456</TmAccess>"), -1);
    CSetupFileData read;
    auto pRead = Reparse(*pDoc, "FileData");
    ASSERT_TRUE(read.ReadXML(*pRead));
    EXPECT_EQ(read.m_TmCreate.GetTime(), 0);
    // The negative number in the file is read back as an unsigned 32-bit value, which restores the
    // original time.
    EXPECT_EQ(read.m_TmAccess.GetTime(), 0xF0000000ll);
    // Comes back equal to the access time, 4294967296 seconds earlier than it was set.
    EXPECT_EQ(read.m_TmModify.GetTime(), 0xF0000000ll);
}

TEST(SetupFileDataTest, ReadingFillsListsAndConditionAsTheFileSays)
{
    struct {
        const char* pszName;
        const char* pszXml;
        std::vector<CString> buildConfigs;
        // Holds the first words expected; its last one must also be found at the end of the ten,
        // which shows what the padding was.
        std::vector<WORD> osWords;
    } const rows[] = {
        {"no OSCond keeps every system", "<FileData/>", {}, {0x8000, 0xFFFF, 0xFFFF}},
        {"short condition with future systems is padded",
         "<FileData><OSCond><OS>32768</OS><OS>1</OS></OSCond></FileData>",
         {},
         {0x8000, 1, 0xFFFF}},
        {"short condition without future systems gets zeros",
         "<FileData><OSCond><OS>0</OS><OS>1</OS></OSCond></FileData>",
         {},
         {0, 1, 0}},
        {"empty BuildConfigs stays empty", "<FileData><BuildConfigs/></FileData>", {}, {0x8000, 0xFFFF, 0xFFFF}},
        {"configurations in order",
         "<FileData><BuildConfigs><Cfg>B</Cfg><Cfg>A</Cfg></BuildConfigs></FileData>",
         {"B", "A"},
         {0x8000, 0xFFFF, 0xFFFF}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        auto pDoc = ParseUnderRoot(row.pszXml);
        // ReadXML works on the element the document currently stands on, so the test has to move
        // to it first.
        ASSERT_TRUE(pDoc->FindNextChildElement("FileData"));
        CSetupFileData entry;
        ASSERT_TRUE(entry.ReadXML(*pDoc));
        // A new entry starts with "All", yet the rows without any Cfg expect an empty list, even
        // the one with no BuildConfigs element. Reading therefore always clears the configurations
        // first.
        EXPECT_EQ(ListItems(entry.m_BuildConfigs), row.buildConfigs);
        ASSERT_EQ(entry.m_OSCond.GetSize(), 10);
        for (size_t i = 0; i < row.osWords.size(); ++i)
            EXPECT_EQ(entry.m_OSCond[static_cast<INT_PTR>(i)], row.osWords[i]) << "word " << i;
        // For the words 32768 and 1 the remaining eight become 0xFFFF, and for 0 and 1 they become
        // 0.
        EXPECT_EQ(entry.m_OSCond[9], row.osWords.back());
        EXPECT_TRUE(entry.m_Packages.IsEmpty());
    }
}

TEST(SetupFileDataTest, ReaderRefusesAnotherElementAndSurvivesHostileChildren)
{
    auto pOther = ParseUnderRoot("<Other/>");
    ASSERT_TRUE(pOther->FindNextChildElement("Other"));
    CSetupFileData entry;
    // Standing on an element with another name is reported as failure. The same entry is used
    // again below for a read that succeeds.
    EXPECT_FALSE(entry.ReadXML(*pOther));

    // Combines a text where a number belongs, a negative size, a repeated element and a number too
    // large for 64 bits.
    std::string strHostile = "<FileData><InstallOrder>abc</InstallOrder><Size>-1</Size><Size>5</Size>"
                             "<Overwrite>99999999999999999999</Overwrite><Dest>" +
        std::string(100000, 'x') + "</Dest><OSCond>";
    // Far more words than the ten an entry keeps.
    for (int i = 0; i < 20000; ++i)
        strHostile += "<OS>7</OS>";
    strHostile += "</OSCond></FileData>";
    auto pDoc = ParseUnderRoot(strHostile);
    ASSERT_TRUE(pDoc->FindNextChildElement("FileData"));
    ASSERT_TRUE(entry.ReadXML(*pDoc));
    EXPECT_EQ(entry.m_InstallOrder, 0);
    // The -1 wraps to the largest 64-bit value, and the second Size element with 5 does not
    // replace it.
    EXPECT_EQ(entry.m_Size, 0xFFFFFFFFFFFFFFFFull);
    // The oversized number ends as the highest byte value, while the unreadable install order
    // above becomes 0.
    EXPECT_EQ(entry.m_Overwrite, 0xFF);
    EXPECT_EQ(entry.m_Dest.GetLength(), 100000);
    // The surplus words are dropped, so the condition keeps its fixed length of ten.
    ASSERT_EQ(entry.m_OSCond.GetSize(), 10);
    EXPECT_EQ(entry.m_OSCond[9], 7);
}

TEST(SetupFileDataTest, ExpansionReplacesTheSetupsTextsOnly)
{
    CSessionVariableManager vars;
    vars.SetValue("%X%", "y", 10);
    CSetupFileData entry;
    entry.m_Dest = "%X%\\d";
    entry.m_Desc = "%X%";
    entry.m_CustSCPath = "%X%";
    entry.m_Notes = "%X%";
    entry.m_Package = "%X%";
    entry.m_RTCond = "%X% == 1";
    entry.m_Packages.AddTail("p%X%");
    entry.m_BuildConfigs.AddTail("%X%");
    // Expands the destination, the packages and the run-time condition. The description, custom
    // shortcut path, notes and build configurations keep their names, as the checks below show.
    entry.ExpandSessionVariables(vars);
    EXPECT_EQ(entry.m_Dest, "y\\d");
    EXPECT_EQ(entry.m_Package, "y");
    EXPECT_EQ(entry.m_RTCond, "y == 1");
    // Items of the package list are rewritten in place, with text around the name kept: "p%X%"
    // becomes "py".
    EXPECT_EQ(entry.m_Packages.GetHead(), "py");
    EXPECT_EQ(entry.m_Desc, "%X%");
    EXPECT_EQ(entry.m_CustSCPath, "%X%");
    EXPECT_EQ(entry.m_Notes, "%X%");
    // Read from the tail because the default "All" is still at the head.
    EXPECT_EQ(entry.m_BuildConfigs.GetTail(), "%X%");
}

TEST(SetupFileDataTest, AnySingleShortcutLocationCounts)
{
    // Pointers to the seven location flags, so that each can be tried by itself.
    BYTE CSetupFileData::*const flags[] = {&CSetupFileData::m_SCStartRoot, &CSetupFileData::m_SCStartProgs,
                                           &CSetupFileData::m_SCAppFld,    &CSetupFileData::m_SCStartup,
                                           &CSetupFileData::m_SCDesk,      &CSetupFileData::m_SCQLaunch,
                                           &CSetupFileData::m_SCCust};
    for (auto flag : flags) {
        // A new entry for each flag, so no earlier flag can be the reason for the result.
        CSetupFileData entry;
        entry.*flag = 1;
        EXPECT_TRUE(entry.HasShortcut());
    }
}
