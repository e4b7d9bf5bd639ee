/*
 * Exercises the ordered table of name, value and type entries: replacing names inside texts,
 * updating and removing entries, and moving the table through binary and XML forms. Expansion
 * repeats until the text settles or a length bound stops it, and reports which through an optional
 * flag. Names can occur twice after reading, so list order decides which entry a lookup finds. The
 * load calls either replace the list or append to it.
 */
#include "project/SessionVariableManager.h"

#include "common/XmlValueFunctions.h"
#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "project/SessionVar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CNameTypes = std::vector<std::pair<std::string, int>>;

// Flattens the list into pairs in list order, so one comparison checks order, duplicates and types
// together. Values are not part of it and need their own checks.
CNameTypes NamesAndTypes(const CSessionVariableManager& vars)
{
    CNameTypes result;
    for (const auto* pVar : ObjectsOf<const CSessionVar>(vars.GetList())) {
        result.emplace_back(pVar->m_Name.GetString(), pVar->m_Type);
    }
    return result;
}

}  // namespace

TEST(SessionVariableManagerTest, ExpansionFollowsValuesInEitherListOrder)
{
    for (bool bAFirst : {true, false}) {
        SCOPED_TRACE(bAFirst);
        CSessionVariableManager vars;
        if (bAFirst)
            vars.SetValue("%A%", "x%B%", 10);
        vars.SetValue("%B%", "y", 10);
        if (!bAFirst)
            vars.SetValue("%A%", "x%B%", 10);
        bool bSettled = false;
        // "[%A%]" becomes "[x%B%]" and then "[xy]". With %B% first in the list, %B% only appears
        // after its own turn has gone by, so one walk through the list is not enough.
        EXPECT_EQ(vars.ExpandVariables("[%A%]", &bSettled), "[xy]");
        EXPECT_TRUE(bSettled);
        // A name that is not in the table stays in the text as it is.
        EXPECT_EQ(vars.ExpandVariables("%APPFOLDER%"), "%APPFOLDER%");
        EXPECT_EQ(vars.ExpandVariables(""), "");
    }
}

TEST(SessionVariableManagerTest, SelfReferringValuesStopAtTheBound)
{
    CSessionVariableManager vars;
    // Each replacement doubles the number of names, from one to two to four, so only the length
    // bound can end this expansion.
    vars.SetValue("%A%", "%A%%A%", 10);
    // Starts as true so that the false seen below must have been written by the call.
    bool bSettled = true;
    const CString strResult = vars.ExpandVariables("%A%", &bSettled);
    EXPECT_FALSE(bSettled);
    EXPECT_LE(strResult.GetLength(), CSessionVariableManager::kMaxExpandedLength);

    CSessionVariableManager growing;
    growing.SetValue("%A%", "x%B%", 10);
    growing.SetValue("%B%", "y%A%", 10);
    // The text grows as x%B%, xy%A%, xyx%B%, xyxy%A%. Only the first four characters are compared,
    // because the rest depends on where the bound cuts in.
    EXPECT_EQ(growing.ExpandVariables("%A%", &bSettled).Left(4), "xyxy");
    EXPECT_FALSE(bSettled);

    // A pass that brings the text back to what it was ends the expansion.
    CSessionVariableManager cycle;
    cycle.SetValue("%A%", "%B%", 10);
    cycle.SetValue("%B%", "%A%", 10);
    // Within one pass %A% turns into %B% and then back into %A%, so the text ends unchanged and
    // counts as settled although both names were replaced.
    EXPECT_EQ(cycle.ExpandVariables("%A%", &bSettled), "%A%");
    EXPECT_TRUE(bSettled);

    CSessionVariableManager same;
    same.SetValue("%A%", "%A%", 10);
    EXPECT_EQ(same.ExpandVariables("%A%", &bSettled), "%A%");
    EXPECT_TRUE(bSettled);
}

TEST(SessionVariableManagerTest, SetValueKeepsTypeAndPlace)
{
    CSessionVariableManager vars;
    vars.SetValue("%A%", "1", 1);
    vars.SetValue("%B%", "2", 10);
    // Setting a name that exists changes just its value: the type stays 1 despite the 10 passed
    // here, and the entry keeps its place at the head.
    vars.SetValue("%A%", "3", 10);
    ASSERT_EQ(vars.GetList().GetCount(), 2);
    const CSessionVar* pA = vars.Find("%A%");
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_Value, "3");
    EXPECT_EQ(pA->m_Type, 1);
    EXPECT_EQ(vars.GetList().GetHead(), pA);
    // Names are matched with regard to case.
    EXPECT_EQ(vars.Find("%a%"), nullptr);
}

TEST(SessionVariableManagerTest, LookupsReportAbsenceQuietly)
{
    CSessionVariableManager vars;
    vars.SetValue("%A%", "1", 10);
    vars.SetValue("%B%", "2", 10);
    EXPECT_EQ(vars.GetValue("%A%"), "1");
    // An unknown name comes back as its own value, so the result alone does not tell a caller that
    // the variable is absent; Find does, by returning null.
    EXPECT_EQ(vars.GetValue("%Unknown%"), "%Unknown%");
    // Removing a name that is not there leaves the list as it was.
    vars.Remove("%Unknown%");
    vars.Remove("%A%");
    EXPECT_EQ(NamesAndTypes(vars), (CNameTypes{{"%B%", 10}}));
    EXPECT_EQ(vars.ExpandVariables("%A%%B%"), "%A%2");
}

TEST(SessionVariableManagerTest, ExpandValuesUsesTheOtherTableInListOrder)
{
    CSessionVariableManager constants;
    constants.SetValue("#DIR#", "/work", 10);
    CSessionVariableManager vars;
    vars.SetValue("%Out%", "#DIR#/out", 1);
    vars.SetValue("%Plain%", "text", 10);
    // The values of this table are expanded with the entries of the other one, so "#DIR#/out"
    // becomes "/work/out". The names need not be enclosed in percent signs.
    vars.ExpandValues(constants);
    EXPECT_EQ(vars.GetValue("%Out%"), "/work/out");
    EXPECT_EQ(vars.GetValue("%Plain%"), "text");
}

TEST(SessionVariableManagerTest, BinaryFormIsTheObjectListOfVariables)
{
    CSessionVariableManager vars;
    vars.SetValue("%AppFolder%", "%ProgramFilesFolder%\\App", 2);
    vars.SetValue("%X%", "", 0);
    CExpectedBytes expected;
    expected.U16(2);
    // The class name is stored with the first object only; later objects of the class refer back
    // to it by tag 1.
    expected.NewClass(1, "CSessionVar").U32(1).Str("%AppFolder%").Str("%ProgramFilesFolder%\\App").U32(2);
    expected.KnownClass(1).U32(1).Str("%X%").Str("").U32(0);
    EXPECT_EQ(StoreBytes(vars), expected.Bytes());

    CSessionVariableManager copy;
    // This entry must be gone after the load, which replaces the list instead of adding to it.
    copy.SetValue("%Old%", "gone", 10);
    ASSERT_TRUE(LoadBytes(copy, expected.Bytes()));
    EXPECT_EQ(NamesAndTypes(copy), (CNameTypes{{"%AppFolder%", 2}, {"%X%", 0}}));
    EXPECT_EQ(copy.GetValue("%AppFolder%"), "%ProgramFilesFolder%\\App");

    std::vector<BYTE> truncated = expected.Bytes();
    // Cutting three bytes leaves one byte of the last 32-bit type, so the load has to report
    // failure instead of accepting a half-read entry.
    truncated.resize(truncated.size() - 3);
    EXPECT_FALSE(LoadBytes(copy, truncated));
}

TEST(SessionVariableManagerTest, XmlLeavesOutBuiltInVariables)
{
    CSessionVariableManager vars;
    // Type 0 marks a built-in variable, which WriteXML skips; the expected text below therefore
    // holds %Tag% alone.
    vars.SetValue("%WindowsFolder%", "/wine/windows", 0);
    vars.SetValue("%Tag%", "a<b&c", 10);
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(vars.WriteXML(*pDoc));
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<TSY7SessionVars>\r\n<SessionVar>\r\n<Name>%Tag%</Name>\r\n<Value>a&lt;b&amp;c</Value>\r\n"
              "<Type>10</Type>\r\n</SessionVar>\r\n</TSY7SessionVars>\r\n</Root>\r\n");

    auto pRead = Reparse(*pDoc, "TSY7SessionVars");
    CSessionVariableManager copy;
    copy.SetValue("%Old%", "", 10);
    // TRUE empties the list before reading, which removes %Old%.
    ASSERT_TRUE(copy.ReadXML(*pRead, TRUE));
    EXPECT_EQ(NamesAndTypes(copy), (CNameTypes{{"%Tag%", 10}}));
    EXPECT_EQ(copy.GetValue("%Tag%"), "a<b&c");
}

TEST(SessionVariableManagerTest, ReadingTakesWhatTheFileHolds)
{
    auto pDoc = ParseUnderRoot("<Other/><TSY7SessionVars>"
                               "<SessionVar><Value>v</Value><Name>%NoType%</Name></SessionVar>"
                               "<SessionVar><Name>%Bad%</Name><Type>abc</Type></SessionVar>"
                               "<Noise/>"
                               "<SessionVar><Name>%NoType%</Name><Value>second</Value><Type>1</Type></SessionVar>"
                               "</TSY7SessionVars>");
    // The reader moves through the document while it works, so its position is recorded to show
    // that it is put back afterwards.
    const SXmlCursor before = XmlGetCursor(*pDoc);
    CSessionVariableManager vars;
    vars.SetValue("%Kept%", "", 10);
    ASSERT_TRUE(vars.ReadXML(*pDoc, FALSE));
    // A missing Type gives 10 and the unreadable "abc" gives 0. The repeated %NoType% is added as
    // a second entry instead of updating the first, and FALSE leaves %Kept% in front.
    EXPECT_EQ(NamesAndTypes(vars), (CNameTypes{{"%Kept%", 10}, {"%NoType%", 10}, {"%Bad%", 0}, {"%NoType%", 1}}));
    // With duplicates in the list, a lookup takes the first one.
    EXPECT_EQ(vars.GetValue("%NoType%"), "v");
    const SXmlCursor after = XmlGetCursor(*pDoc);
    EXPECT_EQ(after.nParent, before.nParent);
    EXPECT_EQ(after.nCurrent, before.nCurrent);
    EXPECT_EQ(after.nChild, before.nChild);

    // A variable read with a "Type" that is no number is built-in from then on: never written again.
    auto pOut = NewRootDocument();
    ASSERT_TRUE(vars.WriteXML(*pOut));
    EXPECT_EQ(pOut->GetDocumentText().Find("%Bad%"), -1);

    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(vars.ReadXML(*pNone, TRUE));
    // The list is emptied even though the read fails for want of a variables element.
    EXPECT_TRUE(vars.GetList().IsEmpty());
}

TEST(SessionVariableManagerTest, LoadFileNeedsAVariablesFile)
{
    CTempTree temp;
    const CString strGood =
        temp.Write("vars.xml",
                   "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<TSY7SessionVars><SessionVar><Name>%A%</Name>"
                   "<Value>1</Value><Type>1</Type></SessionVar></TSY7SessionVars>");
    const CString strOther = temp.Write("other.xml", "<Settings><SessionVar><Name>%B%</Name></SessionVar></Settings>");
    const CString strBroken = temp.Write("broken.xml", "<TSY7SessionVars><SessionVar>");
    CSessionVariableManager vars;
    EXPECT_FALSE(vars.LoadFile("", TRUE));
    EXPECT_FALSE(vars.LoadFile(temp.Path("missing.xml"), TRUE));
    EXPECT_FALSE(vars.LoadFile(strOther, TRUE));
    EXPECT_FALSE(vars.LoadFile(strBroken, TRUE));
    EXPECT_FALSE(vars.LoadFile(temp.Path(""), TRUE));
    ASSERT_TRUE(vars.LoadFile(strGood, TRUE));
    ASSERT_TRUE(vars.LoadFile(strGood, FALSE));
    // The second load passed FALSE, so the same variable is appended again and appears twice.
    EXPECT_EQ(NamesAndTypes(vars), (CNameTypes{{"%A%", 1}, {"%A%", 1}}));
}

TEST(SessionVariableManagerTest, AnOddlyEndedTagNameDoesNotStallTheReader)
{
    // "<SessionVar<" is found as a "SessionVar" but named otherwise: each item is read once.
    auto pDoc = ParseUnderRoot("<TSY7SessionVars><SessionVar><Name>%A%</Name></SessionVar>"
                               "<SessionVar<\n\r><Name>%B%</Name></SessionVar></TSY7SessionVars>");
    CSessionVariableManager vars;
    ASSERT_TRUE(vars.ReadXML(*pDoc, TRUE));
    // An upper limit is enough here: a reader that failed to move past the odd tag would add items
    // repeatedly or never return.
    EXPECT_LE(vars.GetList().GetCount(), 2);
}
