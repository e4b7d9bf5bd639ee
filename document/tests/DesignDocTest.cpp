/*
 * Drives a design document through construction, emptying, in-memory save and load, undo and view
 * lookup, with a fixture that supplies the document, a temporary folder tree, a profile and a
 * recorder of message boxes. Whole project states are compared as bytes: Snapshot saves the
 * document to a memory file, and two equal byte vectors stand for two equal projects. The global
 * document pointer and the recorded boxes are shared state, so tests compare against the box count
 * or the document they made. The split test at the end needs no document.
 */
#include "document/tests/DesignDocFixture.h"

#include "common/ObjectListFunctions.h"
#include "document/IDesignFileView.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/StringListTools.h"
#include "project/FontManagerInfo.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/TSYPackage.h"
#include "screens/ScreenFactory.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"

#include <cstring>

namespace {

// The document's binary form, for comparing whole states.
std::vector<BYTE> Snapshot(CDesignDoc& doc)
{
    // The bytes are copied out because the buffer belongs to the memory file, which ends with this
    // function. A failed save is reported but does not stop the caller, who then compares whatever
    // was written.
    CMemFile file(CDesignDoc::kUndoGrowBytes);
    EXPECT_TRUE(doc.SaveToMemFile(file));
    return std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

int CountDefaultIncludes(const CDesignDoc& doc)
{
    // The name is looked for anywhere in the stored path, so a folder in front of it does not
    // matter. Find gives -1 when the name is absent and 0 for a match at the very start, hence the
    // test for >= 0.
    int nCount = 0;
    for (const auto* pFile : ObjectsOf<const CGlobalIncludeLuaFile>(doc.m_Parts.m_GlobalIncludes)) {
        nCount += CString(pFile->m_Filename).Find(CGlobalIncludeFileList::kDefaultIncludeName) >= 0 ? 1 : 0;
    }
    return nCount;
}

}  // namespace

using DesignDocTest = CDesignDocFixture;

TEST_F(DesignDocTest, ConstructionBuildsTheManagersAndBecomesTheCurrentDocument)
{
    CDesignDoc& doc = Doc();
    EXPECT_EQ(g_pDesignDoc, &doc);
    EXPECT_EQ(doc.m_bStartPending, 1);
    EXPECT_FALSE(doc.m_Activity.IsBusy());
    EXPECT_EQ(doc.m_CurrentLanguage.m_Primary, -1);
    EXPECT_FALSE(doc.m_LanguageMapManager.m_Languages.IsEmpty());
    EXPECT_FALSE(doc.m_ActionTemplates.GetTemplates().IsEmpty());
    EXPECT_GT(doc.m_HelpTopics.GetTopicCount(), 0);
    EXPECT_EQ(doc.m_strProgramVersion, "8.0.0.1");
    EXPECT_EQ(doc.m_strProgramFolder, TESSALY_SOURCE_DATA_DIR);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list of boxes.
    EXPECT_TRUE(m_UI.Boxes().empty()) << m_UI.Boxes().front().strText;
    // With no user filter file, the first construction makes it from the default file.
    EXPECT_TRUE(m_Tree.Exists("user/_filters.xml"));
    EXPECT_FALSE(doc.m_FilterManager.GetList().IsEmpty());
}

TEST_F(DesignDocTest, TheFilterChoiceComesFromTheProfileAndGoesBackWhenTheProjectIsEmptied)
{
    // The profile is filled before Doc() is first called in this test, because the document is
    // expected to start with these values.
    ASSERT_TRUE(m_Profile.WriteProfileString("Preferences", "CurrentFilter", "Only DLLs"));
    ASSERT_TRUE(m_Profile.WriteProfileInt("Preferences", "FilterOn", 1));
    CDesignDoc& doc = Doc();
    EXPECT_EQ(doc.m_strCurrentFilter, "Only DLLs");
    EXPECT_EQ(doc.m_bFilterOn, 1);
    doc.m_strCurrentFilter = "Pictures";
    doc.m_bFilterOn = 0;
    // Emptying the project is what writes the current choice to the profile; the two assignments
    // above only change members.
    doc.DeleteContents();
    EXPECT_EQ(m_Profile.GetProfileString("Preferences", "CurrentFilter", ""), "Pictures");
    // The default of 7 is neither on nor off, so a missing entry cannot pass for the stored 0.
    EXPECT_EQ(m_Profile.GetProfileInt("Preferences", "FilterOn", 7), 0);
}

TEST_F(DesignDocTest, AMissingLanguageMapIsSaidAndConstructionGoesOn)
{
    // This program folder has a help map but no language map, so a second document is built on it
    // instead of the fixture's. The user folder is still the one in the fixture's tree.
    CTempTree program;
    program.Write("Data/_help_map.xml", "<TSYHelpMap/>");
    CDirectoryManager dirs(program.Root(), m_Tree.Path("user"));
    CDesignDoc doc(dirs);
    bool bSaid = false;
    // The boxes are searched for the one text and caption, so further boxes from the same
    // construction do not disturb the test.
    for (const SRecordedBox& box : m_UI.Boxes())
        bSaid = bSaid || (box.strText == "Failed to Read Language Map" && box.strCaption == "File not found");
    EXPECT_TRUE(bSaid);
    EXPECT_TRUE(doc.m_LanguageMapManager.m_Languages.IsEmpty());
    EXPECT_EQ(g_pDesignDoc, &doc);
}

TEST_F(DesignDocTest, FontsOfTheSetupAreStoredAsSetupDataFilesAndForgottenWithTheProject)
{
    CDesignDoc& doc = Doc();
    // A result other than 0 means that the font could not be added, and the test is skipped
    // instead of failing on a machine without it.
    if (doc.m_FontManager.AddFont("DejaVu Sans") != 0)
        GTEST_SKIP() << "the DejaVu fonts are not installed";
    ASSERT_EQ(doc.m_FontManager.GetFonts().GetCount(), 1);
    // The stored name is numbered and not taken from the font: the first font added becomes
    // setup1.ttf.
    EXPECT_EQ(static_cast<const CFontManagerInfo*>(doc.m_FontManager.GetFonts().GetHead())->m_DataFile, "setup1.ttf");
    doc.DeleteContents();
    EXPECT_TRUE(doc.m_FontManager.GetFonts().IsEmpty());
}

TEST_F(DesignDocTest, EmptyingDeletesTheProjectButKeepsTheManagers)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe", "b.dll"});
    doc.m_Parts.m_Packages.AddTail(new CTSYPackage);
    // A running build, a package and a changed description are set up so that the checks below can
    // tell a reset from a value that was never touched.
    doc.m_Activity.StartBuild();
    doc.m_Parts.m_ProjectData.m_ProjFileDesc = "Changed";
    doc.DeleteContents();
    EXPECT_TRUE(doc.m_Parts.m_ArchiveFiles.IsEmpty());
    EXPECT_TRUE(doc.m_Parts.m_Packages.IsEmpty());
    EXPECT_TRUE(doc.m_Parts.m_Languages.IsEmpty());
    EXPECT_TRUE(doc.m_Parts.m_BeforeScreens.IsEmpty());
    EXPECT_EQ(doc.m_Parts.m_BuildConfigs.GetCount(), 0);
    EXPECT_FALSE(doc.m_Activity.IsBusy());
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileDesc, "");
    EXPECT_EQ(doc.m_Parts.m_DuringScreens.m_ShowProgress, 1);
    EXPECT_FALSE(doc.m_LanguageMapManager.m_Languages.IsEmpty());
    EXPECT_FALSE(doc.m_ActionTemplates.GetTemplates().IsEmpty());
}

TEST_F(DesignDocTest, TheBinaryFormBeginsWithSignatureVersionAndProductName)
{
    const std::vector<BYTE> bytes = Snapshot(NewProjectWithFiles({"a.exe"}));
    // This check must stop the test, since memcmp below reads 16 bytes whatever the vector holds.
    ASSERT_GE(bytes.size(), 16u);
    // Two four-byte integers, low byte first, hold signature 7 and version 0. Then comes the
    // string as one length byte, 7, and its seven characters: 4 + 4 + 1 + 7 = 16 bytes.
    const BYTE header[] = {7, 0, 0, 0, 0, 0, 0, 0, 7, 'T', 'e', 's', 's', 'a', 'l', 'y'};
    EXPECT_EQ(std::memcmp(bytes.data(), header, sizeof(header)), 0);
}

TEST_F(DesignDocTest, AMemoryCopyRestoresTheProjectWithOneDefaultInclude)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe", "b.dll"});
    doc.m_Parts.m_ProjectData.m_UserPrivilegeLevel = PRIVILEGE_AS_INVOKER;  // kept beside the runtime's layout
    doc.m_Parts.m_UninstallData.m_LFActionDetailLevel = UNINSTALL_LOG_EXTENDED_ERRORS;
    ASSERT_EQ(CountDefaultIncludes(doc), 1);
    const std::vector<BYTE> before = Snapshot(doc);
    CMemFile file(CDesignDoc::kUndoGrowBytes);
    ASSERT_TRUE(doc.SaveToMemFile(file));
    doc.DeleteContents();
    doc.m_Parts.m_UninstallData.m_LFActionDetailLevel = UNINSTALL_LOG_NONE;  // only the snapshot can bring it back
    ASSERT_TRUE(doc.LoadFromMemFile(file));
    // Comparing the bytes covers the fields that have no check of their own below.
    EXPECT_EQ(Snapshot(doc), before);
    EXPECT_EQ(CountDefaultIncludes(doc), 1);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_UserPrivilegeLevel, PRIVILEGE_AS_INVOKER);
    EXPECT_EQ(doc.m_Parts.m_UninstallData.m_LFActionDetailLevel, UNINSTALL_LOG_EXTENDED_ERRORS);

    // A copy made of a project without the default script gains it once.
    doc.m_Parts.m_GlobalIncludes.RemoveAll();
    // The same memory file is used again after a save and a load, so both calls must also work on
    // a file that already has content.
    ASSERT_TRUE(doc.SaveToMemFile(file));
    doc.DeleteContents();
    ASSERT_TRUE(doc.LoadFromMemFile(file));
    EXPECT_EQ(CountDefaultIncludes(doc), 1);
}

TEST_F(DesignDocTest, AForeignOrNewerBinaryFormIsRefusedAndLoadsNothing)
{
    // Each row spoils one field of the header: the first has a wrong signature with a good
    // version, the second a good signature with a version above 0.
    struct {
        std::int32_t nSignature;
        std::int32_t nVersion;
        const char* pszText;
    } const rows[] = {
        {8, 0, "This is not a valid Tessaly 8.0 project file.\nUse the Project Converter to update your project."},
        {7, 1, "Unrecognized project file version."},
    };
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CMemFile file;
        {
            // The archive buffers its output, so it is closed, and its block left, before the
            // document reads the file.
            CArchive ar(&file, CArchive::store);
            ar << row.nSignature << row.nVersion << CString("Tessaly") << static_cast<WORD>(1);
            ar.Close();
        }
        // The project is emptied first, so a file found in the list afterwards could only have
        // come from the refused data.
        doc.DeleteContents();
        const size_t nBoxes = m_UI.Boxes().size();
        // The load returns TRUE even for refused data. The refusal shows only in the one new
        // message box and in the project staying empty.
        EXPECT_TRUE(doc.LoadFromMemFile(file));
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszText);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error");
        EXPECT_TRUE(doc.m_Parts.m_ArchiveFiles.IsEmpty());
    }
}

TEST_F(DesignDocTest, UndoAndRedoRestoreTheExactStateOverTwentyFiveLevels)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    // states[0] is the project without files and states[i] the one after the i-th file, so the
    // loop below brings the vector to 31 entries.
    std::vector<std::vector<BYTE>> states = {Snapshot(doc)};
    for (int i = 1; i <= 30; ++i) {
        CString strName;
        strName.Format("file%02d.dll", i);
        AddFile(strName);
        doc.m_Parts.m_ProjectData.m_ProjFileNotes = strName;
        // The checkpoint is taken after the change, so the newest undo entry is the current state
        // and not the one before it.
        doc.CheckPoint();
        states.push_back(Snapshot(doc));
    }
    // Of the states passed through, 26 are kept: the current one and 25 to go back to.
    EXPECT_EQ(doc.GetUndoCount(), 26);
    for (int nStep = 1; nStep <= 25; ++nStep) {
        ASSERT_TRUE(doc.Undo());
        // Step 1 goes from states[30] to states[29] and step 25 arrives at states[5]; older states
        // have been dropped.
        ASSERT_EQ(Snapshot(doc), states[30 - nStep]) << nStep;
    }
    EXPECT_FALSE(doc.CanUndo());
    // Undo loads a snapshot at each step, and a load adds the default include when it is absent,
    // so 25 loads must not pile up copies.
    EXPECT_EQ(CountDefaultIncludes(doc), 1);
    for (int nStep = 1; nStep <= 25; ++nStep) {
        ASSERT_TRUE(doc.Redo());
        // Redo walks the same way back: step 1 gives states[6] and step 25 gives states[30].
        ASSERT_EQ(Snapshot(doc), states[5 + nStep]) << nStep;
    }
    EXPECT_FALSE(doc.CanRedo());
}

TEST_F(DesignDocTest, SnapshotsKeepScreensOfEveryKindAsTheirOwnClass)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    // The screens that a new project starts with are removed, so the count below is that of the
    // loop: (170 - 100) / 5 + 1 = 15.
    DeleteAllObjects(doc.m_Parts.m_BeforeScreens);
    for (UINT nKind = 100; nKind <= 170; nKind += 5)
        doc.m_Parts.m_BeforeScreens.AddTail(CreateScreenByType(nKind));
    doc.CheckPoint();
    AddFile("b.exe");
    doc.CheckPoint();
    ASSERT_TRUE(doc.Undo());
    ASSERT_EQ(doc.m_Parts.m_BeforeScreens.GetCount(), 15);
    UINT nKind = 100;
    for (POSITION pos = doc.m_Parts.m_BeforeScreens.GetHeadPosition(); pos; nKind += 5) {
        const auto* pScreen = static_cast<const CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetNext(pos));
        EXPECT_EQ(pScreen->m_ScreenKind, static_cast<int>(nKind));
        // A new screen from the factory tells which class the kind should have. It belongs to this
        // scope, while the restored screens stay in the document's list.
        std::unique_ptr<CTSYScreenBase> pFresh(CreateScreenByType(nKind));
        EXPECT_EQ(pScreen->GetRuntimeClass(), pFresh->GetRuntimeClass());
    }
    // One file left shows that the undo really went back to the state before b.exe.
    EXPECT_EQ(doc.m_Parts.m_ArchiveFiles.GetCount(), 1);
}

TEST_F(DesignDocTest, ViewsAreFoundByKind)
{
    CDesignDoc& doc = Doc();
    CFakeView archive(DESIGN_VIEW_ARCHIVE_FILES);
    doc.AddDesignView(&archive);
    EXPECT_EQ(doc.FindDesignViewById(DESIGN_VIEW_ARCHIVE_FILES), &archive);
    EXPECT_EQ(doc.FindDesignViewById(DESIGN_VIEW_EXTERNAL_FILES), nullptr);
    // The document gives back the very address it was handed, so the view is taken out before the
    // local object ends.
    doc.RemoveDesignView(&archive);
    EXPECT_EQ(doc.FindDesignViewById(DESIGN_VIEW_ARCHIVE_FILES), nullptr);
}

TEST(DesignDocSplitTest, PiecesAreTrimmedAndATrailingDelimiterGivesAnEmptyPiece)
{
    // A text with n delimiters gives n + 1 pieces, so a lone delimiter gives two empty ones. The
    // empty text is the exception and gives none.
    struct {
        const char* pszText;
        std::vector<CString> pieces;
    } const rows[] = {
        {" exe ; dll;  ocx ", {"exe", "dll", "ocx"}},
        {"", {}},
        {"exe;", {"exe", ""}},
        {";", {"", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CStringList list;
        // The old item shows that the list is emptied before it is filled, even for the empty
        // text, which adds nothing.
        list.AddTail("stale");
        CDesignDoc::SplitString(row.pszText, ';', list);
        EXPECT_EQ(ListItems(list), row.pieces);
    }
}
