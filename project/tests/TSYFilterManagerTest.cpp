/*
 * Checks the named set of filters that CTSYFilterManager keeps: adding, finding and removing by
 * name, loading and saving as XML, and the startup sequence. Startup tries the user's file, falls
 * back to the defaults and saves those as the user's copy. Files live in a temporary tree, and
 * message boxes are caught by a recording user interface.
 */
#include "project/TSYFilterManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/TSYFilesFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the names in list order, so the result does not depend on the manager afterwards.
std::vector<std::string> Names(const CTSYFilterManager& manager)
{
    std::vector<std::string> names;
    for (const auto* pFilesFilter : ObjectsOf<const CTSYFilesFilter>(manager.GetList()))
        names.emplace_back(pFilesFilter->m_Name.GetString());
    return names;
}

// "NEW" equals "New" apart from case and is dropped on loading, and Noise is skipped, which leaves
// New and Big. The entry for Big has neither rule nor criteria and still loads.
constexpr const char* kTwoFilters =
    "<TSYListFilters><Filter><Name>New</Name><Property>8</Property><Rule>1</Rule><Criteria>exe</Criteria></Filter>"
    "<Filter><Name>NEW</Name></Filter><Noise/><Filter><Name>Big</Name><Property>26</Property></Filter>"
    "</TSYListFilters>";

}  // namespace

TEST(TSYFilterManagerTest, NamesAreUniqueWithoutRegardToCase)
{
    CTSYFilterManager manager;
    EXPECT_TRUE(manager.AddFilter("Executables", FILTERPROP_FILE_EXTENSION, FILTERRULE_EQUAL_TO, "exe"));
    // The refused call must not alter the existing filter, hence the check that its property is
    // still the file extension and not the size.
    EXPECT_FALSE(manager.AddFilter("EXECUTABLES", FILTERPROP_SIZE, FILTERRULE_EQUAL_TO, ""));
    ASSERT_NE(manager.Find("executables"), nullptr);
    EXPECT_EQ(manager.Find("executables")->m_Property, FILTERPROP_FILE_EXTENSION);
    // Removing a name that is not in the set does nothing.
    manager.Remove("Unknown");
    manager.Remove("eXecutables");
    EXPECT_TRUE(manager.GetList().IsEmpty());
}

TEST(TSYFilterManagerTest, LoadKeepsTheFirstOfOneNameAndSaveRoundTrips)
{
    CTempTree tree;
    CTSYFilterManager manager;
    ASSERT_TRUE(manager.LoadFile(tree.Write("filters.xml", kTwoFilters)));
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"New", "Big"}));
    EXPECT_EQ(manager.Find("new")->m_Criteria, "exe");

    ASSERT_TRUE(manager.SaveFile(""));  // the file last loaded
    CTSYFilterManager again;
    ASSERT_TRUE(again.LoadFile(tree.Path("filters.xml")));
    EXPECT_EQ(Names(again), (std::vector<std::string>{"New", "Big"}));
    EXPECT_EQ(again.Find("Big")->m_Property, FILTERPROP_SIZE);
    // Position 0 means that the file starts directly with the root element, without an XML
    // declaration, and that lines end in CR LF.
    EXPECT_EQ(tree.Read("filters.xml").find("<TSYListFilters>\r\n<Filter>\r\n<Name>New</Name>"), 0u);
}

TEST(TSYFilterManagerTest, AFailedLoadKeepsTheSet)
{
    CTempTree tree;
    CTSYFilterManager manager;
    // The set holds a filter before four loads fail in different ways: no file, a foreign root,
    // broken XML and an empty path. A load that emptied the set before parsing would lose "Mine".
    ASSERT_TRUE(manager.AddFilter("Mine", FILTERPROP_SIZE, FILTERRULE_IS_EMPTY, ""));
    EXPECT_FALSE(manager.LoadFile(tree.Path("missing.xml")));
    EXPECT_FALSE(manager.LoadFile(tree.Write("other.xml", "<Filters><Filter><Name>x</Name></Filter></Filters>")));
    EXPECT_FALSE(manager.LoadFile(tree.Write("broken.xml", "<TSYListFilters><Filter>")));
    EXPECT_FALSE(manager.LoadFile(""));
    EXPECT_EQ(Names(manager), std::vector<std::string>{"Mine"});
    // A failed load does not set the remembered path either. Otherwise this call would write the
    // set over one of the files that were just refused.
    EXPECT_FALSE(manager.SaveFile(""));  // no file was loaded or saved
    EXPECT_FALSE(manager.SaveFile(tree.Path("no-such-folder/filters.xml")));
}

TEST(TSYFilterManagerTest, StartupCopiesTheDefaultsToTheUserFile)
{
    CTempTree tree;
    CRecordingUserInterface ui;
    const CString strDefaults = tree.Write("program/_def_filters.xml", kTwoFilters);
    const CString strUser = tree.Path("user/_filters.xml");
    // The folder has to be made beforehand because saving does not create it, while the user file
    // itself is left absent to trigger the copy.
    tree.MakeFolder("user");

    CTSYFilterManager first;
    first.LoadStartupFilters(strUser, strDefaults);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"New", "Big"}));
    EXPECT_TRUE(tree.Exists("user/_filters.xml"));
    // The remembered path is the user's file although the filters came from the defaults, so a
    // later SaveFile("") does not overwrite the defaults.
    EXPECT_EQ(first.GetPath(), strUser);
    EXPECT_TRUE(ui.Boxes().empty());

    // A damaged user file: the message, then the defaults again.
    tree.Write("user/_filters.xml", "<TSYListFilters>");
    CTSYFilterManager second;
    second.LoadStartupFilters(strUser, strDefaults);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].strText, "Failed to initialize user filters: " + strUser);
    EXPECT_EQ(Names(second), (std::vector<std::string>{"New", "Big"}));

    // Neither file: the message and an empty set.
    CTSYFilterManager third;
    // The box count is 2 because ui has been recording since the start of the test: one box from
    // the damaged file and one from here. The absent user file gets no box of its own; the message
    // names the defaults.
    third.LoadStartupFilters(tree.Path("user/none.xml"), tree.Path("program/none.xml"));
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[1].strText, "Failed to initialize default filters: " + tree.Path("program/none.xml"));
    EXPECT_TRUE(third.GetList().IsEmpty());
}

TEST(TSYFilterManagerTest, AUserCopyThatCannotBeSavedIsSaid)
{
    CTempTree tree;
    CRecordingUserInterface ui;
    const CString strDefaults = tree.Write("program/_def_filters.xml", kTwoFilters);
    const CString strUser = tree.Path("no-user-folder/_filters.xml");
    CTSYFilterManager manager;
    manager.LoadStartupFilters(strUser, strDefaults);
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"New", "Big"}));  // the defaults are used all the same
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].strText, "Failed to save user filters: " + strUser);
    EXPECT_FALSE(tree.Exists("no-user-folder/_filters.xml"));
}

TEST(TSYFilterManagerTest, TheShippedDefaultFiltersLoad)
{
    CTSYFilterManager manager;
    ASSERT_TRUE(manager.LoadFile(CString(TESSALY_SOURCE_DATA_DIR) + "/Data/_def_filters.xml"));
    EXPECT_GE(manager.GetList().GetCount(), 5);
    // Matches passes nothing when a property or rule is out of range, so a wrong number in the
    // data file would show up merely as an empty result. The trace names the filter concerned.
    for (const auto* pFilter : ObjectsOf<const CTSYFilesFilter>(manager.GetList())) {
        SCOPED_TRACE(pFilter->m_Name.GetString());
        EXPECT_GE(pFilter->m_Property, 0);
        EXPECT_LT(pFilter->m_Property, FILTERPROP_COUNT);
        EXPECT_GE(pFilter->m_Rule, 0);
        EXPECT_LT(pFilter->m_Rule, FILTERRULE_COUNT);
    }
}
