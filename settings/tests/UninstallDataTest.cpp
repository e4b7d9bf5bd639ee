/*
 * Checks the uninstall record: its defaults, its binary and XML forms, clearing, and expansion of
 * session variables. Shared helpers build screens, fill a record with values unlike the defaults
 * and compare two records field by field. The usual path is to fill a source, carry it through one
 * storage form into a fresh copy and compare the two. The binary form leaves out the log detail
 * level, which travels with the design fields instead, so the tests check that field apart from
 * the shared comparison.
 */
#include "settings/UninstallData.h"

#include "common/VLEvent.h"
#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/SessionVariableManager.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order counts: this list is compared entry by entry with a new record's events and again
// after ResetEvents.
constexpr const char* kDefaultEventNames[] = {"On Startup", "On Pre Uninstall", "On Uninstall Error",
                                              "On Post Uninstall", "On Shutdown"};

// Keeps list order and duplicates, so comparing two results also catches events that were moved or
// added twice.
std::vector<std::string> EventNames(const CUninstallData& data)
{
    std::vector<std::string> names;
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(data.m_Events))
        names.emplace_back(pEvent->m_Name.GetString());
    return names;
}

// Returns a raw pointer that the caller puts into a screen list, which then owns it. The kind is
// set by hand because the base class is created directly and not through CreateScreenByType.
CTSYScreenBase* NewScreen(const char* pszName)
{
    auto* pScreen = new CTSYScreenBase;
    pScreen->m_Name = pszName;
    pScreen->m_ScreenKind = 100;
    return pScreen;
}

// Every field away from its default, so a round trip that drops one shows.
void FillRecord(CUninstallData& data)
{
    data.m_CreateUninstall = FALSE;
    data.m_UninstallFilesFolder = "%AppFolder%\\U";
    data.m_CfgFile = "u.xml";
    data.m_UninstallEXELocation = "%AppFolder%\\u.exe";
    data.m_AllowSilent = data.m_StartSilent = data.m_ShowBGWindow = TRUE;
    data.m_OverwriteDatFile = data.m_OverwriteCtrlPanel = data.m_OverwriteSC = FALSE;
    data.m_WindowSettings.m_Headline = "Bye";
    data.m_CreateCPEntry = FALSE;
    data.m_RegKeyName = "Key";
    // These characters have to be escaped in XML and restored on reading, or the round trip would
    // damage the text.
    data.m_CPDesc = "Desc <&>";
    data.m_CPSIPublisher = "Pub";
    data.m_CPSIVersionMinor = "7";
    data.m_CPSIComments = "Comments";
    data.m_UseCustomCPIcon = TRUE;
    data.m_CustCPIconFN = "icon.ico";
    // A negative index shows that the sign survives both storage forms.
    data.m_CustCPIconIndex = -3;
    data.m_CreateAppFldSC = FALSE;
    data.m_AppFldSCDesc = "Remove it";
    data.m_UseCustomAppFldSCIcon = TRUE;
    data.m_AppFldCustomIconFN = "sc.ico";
    data.m_AppFolderSCIconIndex = 4;
    data.m_SCComment = "comment";
    data.m_LFCreate = 0;
    data.m_LFFilename = "log.txt";
    data.m_LFCmdLineOverride = 1;
    data.m_LFWriteMode = 1;
    // Differs from the default UNINSTALL_LOG_ERRORS, so a form that drops this field shows the
    // default in the copy.
    data.m_LFActionDetailLevel = UNINSTALL_LOG_EXTENDED_ERRORS;
    data.m_DuringScreens.m_ShowProgress = 0;
    // Changes a script and not a name, so the event names stay at their defaults. The list must
    // not be empty here, so call this on a record that still has its events.
    static_cast<CVLEvent*>(data.m_Events.GetTail())->m_Script = "-- edited";
}

// Leaves out m_LFActionDetailLevel, since a binary copy does not carry it; callers check it
// themselves. The EXPECT form lets one run report each field that differs.
void ExpectSameFields(const CUninstallData& a, const CUninstallData& b)
{
    EXPECT_EQ(a.m_CreateUninstall, b.m_CreateUninstall);
    EXPECT_EQ(a.m_UninstallFilesFolder, b.m_UninstallFilesFolder);
    EXPECT_EQ(a.m_CfgFile, b.m_CfgFile);
    EXPECT_EQ(a.m_UninstallEXELocation, b.m_UninstallEXELocation);
    EXPECT_EQ(a.m_AllowSilent, b.m_AllowSilent);
    EXPECT_EQ(a.m_StartSilent, b.m_StartSilent);
    EXPECT_EQ(a.m_ShowBGWindow, b.m_ShowBGWindow);
    EXPECT_EQ(a.m_OverwriteDatFile, b.m_OverwriteDatFile);
    EXPECT_EQ(a.m_OverwriteCtrlPanel, b.m_OverwriteCtrlPanel);
    EXPECT_EQ(a.m_OverwriteSC, b.m_OverwriteSC);
    EXPECT_EQ(a.m_WindowSettings.m_Headline, b.m_WindowSettings.m_Headline);
    EXPECT_EQ(a.m_CreateCPEntry, b.m_CreateCPEntry);
    EXPECT_EQ(a.m_RegKeyName, b.m_RegKeyName);
    EXPECT_EQ(a.m_CPDesc, b.m_CPDesc);
    EXPECT_EQ(a.m_CPSIPublisher, b.m_CPSIPublisher);
    EXPECT_EQ(a.m_CPSIComments, b.m_CPSIComments);
    EXPECT_EQ(a.m_CPSIVersionMinor, b.m_CPSIVersionMinor);
    EXPECT_EQ(a.m_UseCustomCPIcon, b.m_UseCustomCPIcon);
    EXPECT_EQ(a.m_CustCPIconFN, b.m_CustCPIconFN);
    EXPECT_EQ(a.m_CustCPIconIndex, b.m_CustCPIconIndex);
    EXPECT_EQ(a.m_CreateAppFldSC, b.m_CreateAppFldSC);
    EXPECT_EQ(a.m_AppFldSCDesc, b.m_AppFldSCDesc);
    EXPECT_EQ(a.m_UseCustomAppFldSCIcon, b.m_UseCustomAppFldSCIcon);
    EXPECT_EQ(a.m_AppFldCustomIconFN, b.m_AppFldCustomIconFN);
    EXPECT_EQ(a.m_AppFolderSCIconIndex, b.m_AppFolderSCIconIndex);
    EXPECT_EQ(a.m_SCComment, b.m_SCComment);
    EXPECT_EQ(a.m_LFCreate, b.m_LFCreate);
    EXPECT_EQ(a.m_LFFilename, b.m_LFFilename);
    EXPECT_EQ(a.m_LFCmdLineOverride, b.m_LFCmdLineOverride);
    EXPECT_EQ(a.m_LFWriteMode, b.m_LFWriteMode);
    EXPECT_EQ(a.m_DuringScreens.m_ShowProgress, b.m_DuringScreens.m_ShowProgress);
    EXPECT_EQ(EventNames(a), EventNames(b));
    // Only the last event's script is compared, the one FillRecord edits. Both lists need at least
    // one event.
    EXPECT_EQ(static_cast<const CVLEvent*>(a.m_Events.GetTail())->m_Script,
              static_cast<const CVLEvent*>(b.m_Events.GetTail())->m_Script);
}

}  // namespace

TEST(UninstallDataTest, DefaultsAndTheFiveDefaultEvents)
{
    CUninstallData data;
    EXPECT_EQ(data.m_UninstallFilesFolder, "%AppFolder%\\Uninstall");
    EXPECT_EQ(data.m_LFFilename, "%TempFolder%\\%ProductName% Uninstall Log.txt");
    EXPECT_EQ(data.m_CPSIHelpContactName, "%CompanyName% Support Department");
    EXPECT_EQ(data.m_CPSIInstallLocation, "%AppFolder%");
    EXPECT_EQ(data.m_CPSIRegOwner, "");
    // The record gives its window this headline. The window's own default is just "%ProductName%",
    // which is what ClearAll brings back.
    EXPECT_EQ(data.m_WindowSettings.m_Headline, "%ProductName% Uninstall");
    EXPECT_EQ(data.m_WindowSettings.m_ShowBackGroundWindow, 0);
    EXPECT_EQ(data.m_LFActionDetailLevel, UNINSTALL_LOG_ERRORS);
    EXPECT_EQ(EventNames(data), std::vector<std::string>(std::begin(kDefaultEventNames), std::end(kDefaultEventNames)));
    // The search ignores case: the stored name is "On Shutdown".
    const CVLEvent* pShutdown = data.FindEvent("on shutdown");
    ASSERT_NE(pShutdown, nullptr);
    // Pins the length of the default script, so an edit that changes its size fails here.
    EXPECT_EQ(pShutdown->m_Script.GetLength(), 263);
    EXPECT_EQ(data.FindEvent("On Uninstall Error")->m_Args, "number e_ErrorCode, string e_ErrorMsgID");
}

TEST(UninstallDataTest, GoldenBytesOfADefaultRecord)
{
    CUninstallData data;
    // Taken from the window's own serialization, so this test fixes where those bytes sit in the
    // record but not what they contain.
    const std::vector<BYTE> window = StoreBytes(data.m_WindowSettings);
    CExpectedBytes expected;
    expected.U32(1).U32(1).Str("uninstall.xml").Str("%AppFolder%\\Uninstall").Str("%AppFolder%\\uninstall.exe");
    expected.U32(0).U32(0).U32(0);
    // The expected stream is joined from three parts: the fields before the window, the window,
    // and the fields after it.
    std::vector<BYTE> bytes = expected.Bytes();
    bytes.insert(bytes.end(), window.begin(), window.end());
    CExpectedBytes rest;
    rest.U32(1).U32(1).U32(1).U32(1).Str("%ProductName%%ProductVer%").Str("%ProductName%");
    rest.U32(0).Str("").U32(0);
    // Empty texts are written too. Leaving one out would shift each field that follows it.
    for (const char* psz : {"%CompanyName%", "%CompanyURL%", "%CompanyName% Support Department", "%CompanyURL%",
                            "%ProductVer%", "", "", "", "", "", "%AppFolder%", "", ""})
        rest.Str(psz);
    rest.U32(1).Str("Uninstall %ProductName%").Str("Removes %ProductName% from your computer.");
    rest.U32(0).Str("").U32(0);
    // The log switches take one byte each, unlike the 32-bit flags before them.
    rest.U8(1).Str("%TempFolder%\\%ProductName% Uninstall Log.txt").U8(0).U8(0);
    rest.U16(0);  // before-screens
    rest.U32(1).U32(1).U16(0);  // progress screens
    rest.U16(0);  // after-screens
    // The list starts with a 16-bit count, followed by the events themselves.
    rest.U16(5);
    for (int i = 0; i < 5; ++i) {
        const auto* pEvent = static_cast<const CVLEvent*>(data.m_Events.GetAt(data.m_Events.FindIndex(i)));
        // An archive describes a class at its first object and afterwards refers back to it by
        // number. CVLEvent gets number 1 only because the screen lists are empty and no object was
        // stored before it.
        if (i == 0)
            rest.NewClass(1, "CVLEvent");
        else
            rest.KnownClass(1);
        // The arguments come before the name in the stream, so the order of these calls matters.
        rest.U32(1).Str(pEvent->m_Args.GetString()).Str(pEvent->m_Name.GetString()).Str(pEvent->m_Script.GetString());
    }
    bytes.insert(bytes.end(), rest.Bytes().begin(), rest.Bytes().end());
    EXPECT_EQ(StoreBytes(data), bytes);
}

TEST(UninstallDataTest, BinaryCopyKeepsEverythingButTheDetailLevel)
{
    CUninstallData source;
    FillRecord(source);
    source.m_BeforeScreens.AddTail(NewScreen("Welcome"));
    source.m_AfterScreens.AddTail(NewScreen("Done"));
    source.m_AfterScreens.AddTail(NewScreen("Bye"));
    source.m_DuringScreens.m_Screens.AddTail(NewScreen("Removing"));
    CUninstallData copy;
    // Loading has to replace the list and not append to it: with this screen in place, the count
    // must still end at 1.
    copy.m_BeforeScreens.AddTail(NewScreen("old"));
    ASSERT_TRUE(BinaryCopy(source, copy));
    ExpectSameFields(source, copy);
    // The source holds the extended level, but the copy still shows its default.
    EXPECT_EQ(copy.m_LFActionDetailLevel, UNINSTALL_LOG_ERRORS);
    ASSERT_EQ(copy.m_BeforeScreens.GetCount(), 1);
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(copy.m_BeforeScreens.GetHead())->m_Name, "Welcome");
    EXPECT_EQ(copy.m_AfterScreens.GetCount(), 2);
    EXPECT_EQ(copy.m_DuringScreens.m_Screens.GetCount(), 1);

    // The snapshot's design fields carry the rest.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.SerializeDesignFields(ar);
        // Closing flushes the archive's buffer into the file. Reading before that could find the
        // data incomplete.
        ar.Close();
    }
    // Writing left the position at the end, so loading would otherwise find nothing.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    // Loads on top of the copy made above, adding the one field it lacked.
    copy.SerializeDesignFields(load);
    EXPECT_EQ(copy.m_LFActionDetailLevel, UNINSTALL_LOG_EXTENDED_ERRORS);

    std::vector<BYTE> truncated = StoreBytes(source);
    // Cut in the middle, the stream ends before the record does, and the load has to report
    // failure.
    truncated.resize(truncated.size() / 2);
    CUninstallData damaged;
    EXPECT_FALSE(LoadBytes(damaged, truncated));
}

TEST(UninstallDataTest, XmlRoundTripKeepsEveryFieldInTheWritersOrder)
{
    CUninstallData source;
    FillRecord(source);
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(source.WriteXML(*pDoc));
    auto pRead = Reparse(*pDoc, "UninstallData");
    CUninstallData copy;
    ASSERT_TRUE(copy.ReadXML(*pRead));
    ExpectSameFields(source, copy);
    // Unlike the binary form, XML carries the detail level.
    EXPECT_EQ(copy.m_LFActionDetailLevel, UNINSTALL_LOG_EXTENDED_ERRORS);

    // This runs after ReadXML, so reading must leave the document at a place from which the
    // element can still be entered.
    ASSERT_TRUE(pRead->EnterElement());
    std::vector<std::string> names;
    // Starts the walk at the first child; "*" then matches elements of whatever name, so an
    // unexpected one would show up in the list too.
    pRead->ResetChildCursor();
    while (pRead->FindNextChildElement("*"))
        names.emplace_back(pRead->GetChildName().GetString());
    // Comparing the whole sequence catches an element that is renamed, moved, added or lost, which
    // the round trip alone would miss if reader and writer changed together.
    const std::vector<std::string> expected = {"CreateUninstall",
                                               "CfgFile",
                                               "UninstallFilesFolder",
                                               "UninstallEXELocation",
                                               "AllowSilent",
                                               "StartSilent",
                                               "ShowBGWindow",
                                               "MainWindowSettings",
                                               "OverwriteDatFile",
                                               "OverwriteCtrlPanel",
                                               "OverwriteSC",
                                               "CreateCPEntry",
                                               "RegKeyName",
                                               "CPDesc",
                                               "UseCustomCPIcon",
                                               "CustCPIconFN",
                                               "CustCPIconIndex",
                                               "CPSIPublisher",
                                               "CPSIPublisherURL",
                                               "CPSIHelpContactName",
                                               "CPSIHelpURL",
                                               "CPSIProductVer",
                                               "CPSIRegOwner",
                                               "CPSIRegCompany",
                                               "CPSIUpdateInfoURL",
                                               "CPSIReadmeLink",
                                               "CPSIComments",
                                               "CPSIInstallLocation",
                                               "CPSIVersionMajor",
                                               "CPSIVersionMinor",
                                               "CreateAppFldSC",
                                               "AppFldSCDesc",
                                               "SCComment",
                                               "UseCustomAppFldSCIcon",
                                               "AppFldCustomIconFN",
                                               "AppFolderSCIconIndex",
                                               "LFCreate",
                                               "LFFilename",
                                               "LFCmdLineOverride",
                                               "LFWriteMode",
                                               "LFActionDetailLevel",
                                               "BeforeScreens",
                                               "DuringInstScreenData",
                                               "AfterScreens",
                                               "Events"};
    EXPECT_EQ(names, expected);
}

TEST(UninstallDataTest, ReadingAddsOnlyTheMissingDefaultEvents)
{
    // A partial record: two default events are present, one in another case, along with one custom
    // event, a number too large for its field and a number that is not one.
    auto pDoc = ParseUnderRoot("<UninstallData><LFCreate>300</LFCreate><CustCPIconIndex>abc</CustCPIconIndex><Events>"
                               "<Event><Name>on startup</Name><Script>-- mine</Script></Event>"
                               "<Event><Name>On Shutdown</Name><Script>-- edited</Script></Event>"
                               "<Event><Name>Custom</Name><Script>x</Script></Event>"
                               "</Events></UninstallData>");
    CUninstallData data;
    // The XML has no screens at all, yet this one has to go: reading empties the screen lists
    // first.
    data.m_BeforeScreens.AddTail(NewScreen("gone"));
    // A text whose element is absent keeps the value it had before reading.
    data.m_CfgFile = "kept.xml";
    ASSERT_TRUE(data.ReadXML(*pDoc));
    // "on startup" counts as the default event despite its case, so no second one is added. The
    // three missing events follow the ones read, in default order.
    EXPECT_EQ(EventNames(data),
              (std::vector<std::string>{"on startup", "On Shutdown", "Custom", "On Pre Uninstall", "On Uninstall Error",
                                        "On Post Uninstall"}));
    EXPECT_EQ(data.FindEvent("On Shutdown")->m_Script, "-- edited");
    // 300 is 256 + 44, and the one-byte field keeps only the 44.
    EXPECT_EQ(data.m_LFCreate, 44);  // the low 8 bits
    // Text without leading digits reads as 0 and does not make the whole read fail.
    EXPECT_EQ(data.m_CustCPIconIndex, 0);
    EXPECT_EQ(data.m_CfgFile, "kept.xml");
    EXPECT_TRUE(data.m_BeforeScreens.IsEmpty());

    // Discards the custom event and the edited scripts' entries, where reading only filled the
    // gaps.
    data.ResetEvents();
    EXPECT_EQ(EventNames(data), std::vector<std::string>(std::begin(kDefaultEventNames), std::end(kDefaultEventNames)));

    // Without an UninstallData element the read returns false and leaves the record as it was.
    auto pNone = ParseUnderRoot("<ProjectData/>");
    data.m_CfgFile = "same.xml";
    EXPECT_FALSE(data.ReadXML(*pNone));
    EXPECT_EQ(data.m_CfgFile, "same.xml");
}

TEST(UninstallDataTest, ClearAllKeepsTheScalarFields)
{
    CUninstallData data;
    FillRecord(data);
    data.m_AfterScreens.AddTail(NewScreen("Done"));
    data.ClearAll();
    EXPECT_EQ(data.m_CfgFile, "u.xml");
    EXPECT_EQ(data.m_LFWriteMode, 1);
    // The events are not refilled with the defaults; ResetEvents is the call that does that.
    EXPECT_TRUE(data.m_Events.IsEmpty());
    EXPECT_TRUE(data.m_AfterScreens.IsEmpty());
    // FillRecord set this to 0, so the nested progress settings return to their default while the
    // record's own fields stay.
    EXPECT_EQ(data.m_DuringScreens.m_ShowProgress, 1);
    EXPECT_EQ(data.m_WindowSettings.m_Headline, "%ProductName%");  // the window's own defaults
}

TEST(UninstallDataTest, ExpansionTouchesTextsAndScriptsButNotEventNames)
{
    CSessionVariableManager table;
    // The only variable defined. Names the table does not know stay in the text, so "%TempFolder%"
    // is still there after expansion.
    table.SetValue("%ProductName%", "Widget", 10);
    CUninstallData data;
    auto* pEvent = static_cast<CVLEvent*>(data.m_Events.GetHead());
    // The same variable stands in both name and script, so the checks below show that only the
    // script is expanded.
    pEvent->m_Name = "%ProductName% Start";
    pEvent->m_Script = "Run(\"%ProductName%\")";
    data.m_BeforeScreens.AddTail(NewScreen("%ProductName% Welcome"));
    data.ExpandSessionVariables(table);
    EXPECT_EQ(data.m_AppFldSCDesc, "Uninstall Widget");
    EXPECT_EQ(data.m_LFFilename, "%TempFolder%\\Widget Uninstall Log.txt");
    EXPECT_EQ(data.m_CPDesc, "Widget");
    EXPECT_EQ(data.m_WindowSettings.m_Headline, "Widget Uninstall");
    // The pointer taken before expansion is still used here, because the events are changed in
    // place and not replaced.
    EXPECT_EQ(pEvent->m_Name, "%ProductName% Start");
    EXPECT_EQ(pEvent->m_Script, "Run(\"Widget\")");
    // Expansion reaches into the screen lists as well.
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(data.m_BeforeScreens.GetHead())->m_Name, "Widget Welcome");
}

TEST(UninstallDataTest, XmlRoundTripKeepsTheScreenStages)
{
    CUninstallData source;
    // The new screen is used unchecked, so pass only kinds that CreateScreenByType can build. The
    // list takes over the pointer.
    const auto add = [](CObList& list, UINT nKind, const char* pszName) {
        CTSYScreenBase* pScreen = CreateScreenByType(nKind);
        pScreen->m_Name = pszName;
        list.AddTail(pScreen);
    };
    // Distinct names and kinds let a screen that lands in the wrong stage be noticed, and two
    // screens in this stage let the order be checked.
    add(source.m_BeforeScreens, 100, "Welcome");
    add(source.m_BeforeScreens, 150, "Options");
    add(source.m_DuringScreens.m_Screens, 130, "Removing");
    add(source.m_AfterScreens, 105, "Done");
    CUninstallData copy;
    ASSERT_TRUE(XmlRoundTrip(source, copy, "UninstallData"));
    // Has to stop the test on a wrong count, since the tail of an empty list must not be read.
    ASSERT_EQ(copy.m_BeforeScreens.GetCount(), 2);
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(copy.m_BeforeScreens.GetTail())->m_Name, "Options");
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(copy.m_BeforeScreens.GetTail())->m_ScreenKind, 150);
    ASSERT_EQ(copy.m_DuringScreens.m_Screens.GetCount(), 1);
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(copy.m_DuringScreens.m_Screens.GetHead())->m_ScreenKind, 130);
    ASSERT_EQ(copy.m_AfterScreens.GetCount(), 1);
    EXPECT_EQ(static_cast<const CTSYScreenBase*>(copy.m_AfterScreens.GetHead())->m_Name, "Done");
}
