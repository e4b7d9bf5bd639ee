/*
 * Checks a package's language tables and the manager that edits the package IDs of files. The
 * language tests start from a project language list and a map of known languages, call
 * SyncLanguages, and look at the resulting tables by position, so the order of the project list
 * matters. Other tests store, parse or expand a package and compare what comes out. The file tests
 * build a manager over two file lists, edit IDs in it and call Apply before they look at the
 * files.
 */
#include "project/TSYPackage.h"

#include "common/ObjectListFunctions.h"
#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/FilePackageMapManager.h"
#include "project/SessionVariableManager.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMapManager.h"
#include "project/TSYMessageID.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A CObList holds bare pointers and does not delete them, so this list frees its objects when a
// test ends, also when an ASSERT leaves the test early.
class COwnedList : public CObList {
public:
    ~COwnedList() override { DeleteAllObjects(*this); }
};

// Allocates with new and gives the bare pointer away, so each result has to go straight into a
// list that keeps it.
CTSYLanguageMap* NewLanguage(const char* pszName, int nPrimary, std::vector<BYTE> secondary, BOOL bDefault)
{
    auto* pLanguage = new CTSYLanguageMap;
    pLanguage->m_Name = pszName;
    pLanguage->m_Primary = nPrimary;
    for (BYTE n : secondary)
        pLanguage->m_Secondary.Add(n);
    pLanguage->m_Default = bDefault;
    return pLanguage;
}

// Walks the messages in list order and returns the first text with this ID. An absent ID gives a
// marker text, so a comparison fails with a readable value instead of following a null pointer.
CString MessageText(const CTSYLanguageFile& table, const char* pszId)
{
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(table.m_Messages)) {
        if (pMessage->m_ID == pszId)
            return pMessage->m_Text;
    }
    return "<missing>";
}

// n counts from 0 and must be below the number of tables, as the position found goes to GetAt
// unchecked.
CTSYLanguageFile& Table(CTSYPackage& package, int n)
{
    return *static_cast<CTSYLanguageFile*>(package.m_Languages.GetAt(package.m_Languages.FindIndex(n)));
}

// English and German known, as the language map would have them.
class CPackageLanguages : public ::testing::Test {
protected:
    // French is known but left out of the project, so a test can add it later as a new language.
    // English alone carries the default flag.
    void SetUp() override
    {
        m_Known.m_Languages.AddTail(NewLanguage("English", 9, {1}, FALSE));
        m_Known.m_Languages.AddTail(NewLanguage("German", 7, {1}, FALSE));
        m_Known.m_Languages.AddTail(NewLanguage("French", 12, {1}, FALSE));
        m_Project.AddTail(NewLanguage("English", 9, {1}, TRUE));
        m_Project.AddTail(NewLanguage("German", 7, {1}, FALSE));
    }

    CTSYLanguageMapManager m_Known;
    COwnedList m_Project;
};

}  // namespace

TEST_F(CPackageLanguages, NewTablesGetTheDefaultTexts)
{
    // SetUp marks English as default; with the flag cleared no project language is named as the
    // source of texts, and both tables must still be filled.
    for (auto* pLanguageMap : ObjectsOf<CTSYLanguageMap>(m_Project))
        pLanguageMap->m_Default = FALSE;
    CTSYPackage package;
    EXPECT_TRUE(package.m_Languages.IsEmpty());
    package.SyncLanguages(m_Project, m_Known);
    ASSERT_EQ(package.m_Languages.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MessageText(Table(package, i), "IDS_PACKAGE_NAME"), "New Package");
        EXPECT_EQ(MessageText(Table(package, i), "IDS_PACKAGE_DESCRIPTION"), "Package description...");
    }
    // German is second in the project list and its table is second too: tables follow the
    // project's order.
    EXPECT_EQ(Table(package, 1).m_Language.m_Name, "German");
}

// The two existing tables get different names, so the third shows its source: Core can come only
// from the English default table, while Kern or New Package would mean a wrong source.
TEST_F(CPackageLanguages, ANewLanguageCopiesTheDefaultTablesTextsAndExistingTextsStay)
{
    CTSYPackage package;
    package.SyncLanguages(m_Project, m_Known);
    CTSYPackage::SetMessageText(Table(package, 0).m_Messages, "IDS_PACKAGE_NAME", "Core");
    CTSYPackage::SetMessageText(Table(package, 1).m_Messages, "IDS_PACKAGE_NAME", "Kern");
    m_Project.AddTail(NewLanguage("French", 12, {1}, FALSE));
    package.SyncLanguages(m_Project, m_Known);
    ASSERT_EQ(package.m_Languages.GetCount(), 3);
    EXPECT_EQ(MessageText(Table(package, 0), "IDS_PACKAGE_NAME"), "Core");
    EXPECT_EQ(MessageText(Table(package, 1), "IDS_PACKAGE_NAME"), "Kern");
    EXPECT_EQ(MessageText(Table(package, 2), "IDS_PACKAGE_NAME"), "Core");
    EXPECT_TRUE(Table(package, 0).m_Language.m_Default);
    // Only the texts come from the default table. The default flag belongs to the new table's own
    // language, which is not the default.
    EXPECT_FALSE(Table(package, 2).m_Language.m_Default);
}

TEST_F(CPackageLanguages, TablesOfProjectLanguagesSurviveAnEmptyLanguageMap)
{
    CTSYPackage package;
    package.SyncLanguages(m_Project, m_Known);
    CTSYPackage::SetMessageText(Table(package, 0).m_Messages, "IDS_PACKAGE_NAME", "Core");
    // No project language has primary 99, so the sync must drop this table: three tables go in and
    // two remain.
    auto* pStray = new CTSYLanguageFile;
    pStray->m_Language.m_Primary = 99;
    package.m_Languages.AddTail(pStray);

    // An empty map must not cost the project its tables: Core, set before this second sync, has to
    // be there afterwards.
    CTSYLanguageMapManager unknown;
    package.SyncLanguages(m_Project, unknown);
    ASSERT_EQ(package.m_Languages.GetCount(), 2);
    EXPECT_EQ(MessageText(Table(package, 0), "IDS_PACKAGE_NAME"), "Core");
}

// Sends one package through both forms. The fields get values of their own first, so that a field
// left at its initial value would show up in the copy.
TEST_F(CPackageLanguages, XmlAndBinaryFormsKeepTheTables)
{
    CTSYPackage source;
    source.m_ID = "Docs";
    source.m_Install = 0;
    source.m_AddSpace = 200;
    source.m_Size = 5000;
    source.SyncLanguages(m_Project, m_Known);

    CTSYPackage snapshot;
    ASSERT_TRUE(BinaryCopy(source, snapshot));
    EXPECT_EQ(snapshot.m_Size, 5000u);
    // Comparing the stored bytes covers every field the binary form holds, including the tables,
    // without naming each one.
    EXPECT_EQ(StoreBytes(snapshot), StoreBytes(source));

    CTSYPackage viaXml;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(source.WriteXML(*pDoc));
    auto pRead = Reparse(*pDoc, "Package");
    ASSERT_TRUE(viaXml.ReadXML(*pRead));
    EXPECT_EQ(viaXml.m_ID, "Docs");
    EXPECT_EQ(viaXml.m_Install, 0);
    EXPECT_EQ(viaXml.m_AddSpace, 200);
    ASSERT_EQ(viaXml.m_Languages.GetCount(), 2);
    EXPECT_EQ(MessageText(Table(viaXml, 1), "IDS_PACKAGE_DESCRIPTION"), "Package description...");
    EXPECT_EQ(Table(viaXml, 0).m_Language.m_Default, TRUE);
}

// The language access remembers a selected table, and a second read replaces the tables. The
// selection has to be dropped with them, or it would point at a deleted table.
TEST_F(CPackageLanguages, ReadingAPackageBackLeavesNoCurrentTableOfTheTablesItReplaced)
{
    CTSYPackage package;
    package.SyncLanguages(m_Project, m_Known);
    CTSYPackage copy;
    ASSERT_TRUE(BinaryCopy(package, copy));
    // The empty secondary list still finds the German table, although that language has the
    // secondary value 1.
    ASSERT_NE(copy.m_LanguageAccess.SelectLanguage(7, CByteArray()), nullptr);
    ASSERT_TRUE(BinaryCopy(package, copy));  // the tables of the first read are gone now
    EXPECT_FALSE(copy.m_LanguageAccess.HasCurrentLanguage());
    // With no current table the lookup falls back to the ID itself, so a caller gets some text in
    // either case.
    EXPECT_EQ(copy.m_LanguageAccess.GetMessageText("IDS_PACKAGE_NAME"), "IDS_PACKAGE_NAME");
    ASSERT_NE(copy.m_LanguageAccess.SelectLanguage(7, CByteArray()), nullptr);
    EXPECT_EQ(copy.m_LanguageAccess.GetMessageText("IDS_PACKAGE_NAME"), "New Package");
}

TEST(TSYPackageTest, BinaryFormCarriesTheSizeAsText)
{
    CTSYPackage package;
    package.m_Size = 1234;
    CExpectedBytes expected;
    // The size 1234 is written as the string "1234" and not as a 32-bit number. Without tables the
    // record ends in a 16-bit zero.
    expected.U32(1).Str("New Package").U32(1).U32(1).U32(0).Str("1234").U16(0);
    EXPECT_EQ(StoreBytes(package), expected.Bytes());
}

// Each document is first moved to its child element, because ReadXML works on the element the
// document stands on. Install alone is not enough to read a package, and an element of another
// name is refused.
TEST(TSYPackageTest, ReaderNeedsAnIdAndAPackageWithoutLanguagesHasNoTables)
{
    auto pNoId = ParseUnderRoot("<Package><Install>0</Install></Package>");
    ASSERT_TRUE(pNoId->FindNextChildElement("Package"));
    CTSYPackage package;
    EXPECT_FALSE(package.ReadXML(*pNoId));

    auto pNoLanguages = ParseUnderRoot("<Package><ID>P</ID></Package>");
    ASSERT_TRUE(pNoLanguages->FindNextChildElement("Package"));
    package.m_Languages.AddTail(new CTSYLanguageFile);
    // The table added just before is gone after the read: reading replaces the tables and does not
    // add to them.
    ASSERT_TRUE(package.ReadXML(*pNoLanguages));
    EXPECT_EQ(package.m_ID, "P");
    EXPECT_TRUE(package.m_Languages.IsEmpty());

    auto pOther = ParseUnderRoot("<Other/>");
    ASSERT_TRUE(pOther->FindNextChildElement("Other"));
    EXPECT_FALSE(package.ReadXML(*pOther));
}

TEST(TSYPackageTest, ExpansionCoversTheIdAndEveryMessage)
{
    CSessionVariableManager vars;
    vars.SetValue("%P%", "Tools", 10);
    CTSYPackage package;
    package.m_ID = "%P%";
    auto* pTable = new CTSYLanguageFile;
    // The default texts create the name and description messages; the next call then changes the
    // name message that is already there.
    CTSYPackage::SetDefaultTexts(pTable->m_Messages);
    CTSYPackage::SetMessageText(pTable->m_Messages, "IDS_PACKAGE_NAME", "%P% package");
    package.m_Languages.AddTail(pTable);
    package.ExpandSessionVariables(vars);
    EXPECT_EQ(package.m_ID, "Tools");
    EXPECT_EQ(MessageText(*pTable, "IDS_PACKAGE_NAME"), "Tools package");
    // Still two messages: setting the name replaced a text, and the expansion added nothing.
    EXPECT_EQ(pTable->m_Messages.GetCount(), 2);
}

namespace {

class CFileLists : public ::testing::Test {
protected:
    // The list owns the file; the returned pointer is for looking at it after Apply and is valid
    // as long as the fixture.
    CSetupFileData* AddFile(COwnedList& list, std::vector<const char*> packages)
    {
        auto* pFile = new CSetupFileData;
        for (const char* psz : packages)
            pFile->m_Packages.AddTail(psz);
        list.AddTail(pFile);
        return pFile;
    }
    // Copies the IDs into a vector, which can be compared with an expected list in one step, order
    // and duplicates included.
    static std::vector<CString> Packages(const CSetupFileData& file)
    {
        std::vector<CString> ids;
        for (POSITION pos = file.m_Packages.GetHeadPosition(); pos;)
            ids.push_back(file.m_Packages.GetNext(pos));
        return ids;
    }

    COwnedList m_Archive;
    COwnedList m_External;
};

}  // namespace

// Traces X, A, Y, A. The rename changes the first A only, giving X, B, Y, A; removing Y then
// leaves X, B, A.
TEST_F(CFileLists, RenameKeepsThePlaceAndRemoveTakesTheFirst)
{
    CSetupFileData* pFile = AddFile(m_Archive, {"X", "A", "Y", "A"});
    CSetupFileData* pNone = AddFile(m_External, {});
    CFilePackageMapManager manager;
    ASSERT_TRUE(manager.Build(m_Archive, m_External));
    // Two files but one entry: the file without packages gets none, and four packages in one file
    // do not make four entries.
    EXPECT_EQ(manager.GetEntries().GetCount(), 1);
    manager.RenamePackage("A", "B");
    manager.RemovePackage("Y");
    manager.Apply();
    EXPECT_EQ(Packages(*pFile), (std::vector<CString>{"X", "B", "A"}));
    EXPECT_TRUE(Packages(*pNone).empty());
}

TEST_F(CFileLists, DuplicateAddsTheNewIdToEveryFileOfTheSource)
{
    CSetupFileData* pInA = AddFile(m_Archive, {"A", "X"});
    CSetupFileData* pNotInA = AddFile(m_Archive, {"X"});
    CSetupFileData* pExternalInA = AddFile(m_External, {"A"});
    CFilePackageMapManager manager;
    ASSERT_TRUE(manager.Build(m_Archive, m_External));
    ASSERT_TRUE(manager.DuplicatePackage("A", "C"));
    // Three files with packages give three entries, and the duplicate adds one for each of the two
    // files in A, which makes 5.
    EXPECT_EQ(manager.GetEntries().GetCount(), 5);
    manager.Apply();
    EXPECT_EQ(Packages(*pInA), (std::vector<CString>{"A", "X", "C"}));
    EXPECT_EQ(Packages(*pNotInA), std::vector<CString>{"X"});
    EXPECT_EQ(Packages(*pExternalInA), (std::vector<CString>{"A", "C"}));
}
