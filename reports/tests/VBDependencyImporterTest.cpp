/*
 * Checks how the files that a Visual Basic project needs are added to the archive files. The
 * fixture builds a Windows drive with registered type libraries, system files and description
 * files, and points the importer at a project file and a data file. ScanProject finds the
 * project's components through the registry, takes destinations and further files from the
 * descriptions, and adds the results to the document, from which Entries reads them back.
 * RunVBProjectScan wraps this scan, reports by message boxes and tries to add the runtime module.
 * The importer's fields must be set before either call.
 */
#include "reports/VBDependencyImporter.h"

#include "common/ObjectListFunctions.h"
#include "document/tests/DesignDocFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/BuildMachineScope.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/PETestTools.h"
#include "platform/win32/Profile.h"
#include "project/SetupDependency.h"
#include "reports/DocumentFileAdder.h"
#include "reports/VBProjectScan.h"
#include "settings/DependencyModuleTemplateManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// These three are registered in SetUp and have to agree with the identifiers in the project text
// below. The two others in that text are not registered, which makes their components the missing
// ones.
constexpr const char* kStdOleGuid = "{00020430-0000-0000-C000-000000000046}";
constexpr const char* kComCtlGuid = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}";
constexpr const char* kMyCtlGuid = "{BBBBBBBB-0000-0000-0000-000000000002}";

// A Reference line carries a full path, while an Object line has just a file name. This is why the
// notice about missing components shows gone.dll with its folder and NOTREG.OCX without one.
constexpr const char* kProject =
    "Type=Exe\r\n"
    "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\Windows\\System32\\stdole2.tlb#OLE Automation\r\n"
    "Reference=*\\G{11111111-2222-3333-4444-555555555555}#1.0#0#C:\\Missing\\gone.dll#Gone Library\r\n"
    "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n"
    "Object={AAAAAAAA-0000-0000-0000-000000000001}#1.1#0; NOTREG.OCX\r\n"
    "Object={BBBBBBBB-0000-0000-0000-000000000002}#1.0#0; MYCTL.OCX\r\n"
    "Form=Form1.frm";  // no line break at the end

// The numbered Uses keys name further files, and each file's own section gives its Dest. For
// example, the runtime section leads to MSVBVM60.DLL, whose Dest becomes the system folder. The
// file kernel32.dll is named there as well but is kept out by the last section.
constexpr const char* kDataFile = "[TSYDATA]\r\nRuntimeName=Test Runtime\r\n"
                                  "[VB Runtime]\r\nUses1=MSVBVM60.DLL\r\nUses2=stdole2.tlb\r\nUses3=kernel32.dll\r\n"
                                  "[MSVBVM60.DLL]\r\nDest=$(WinSysPathSysFile)\r\n"
                                  "[stdole2.tlb]\r\nDest=$(WinSysPathSysFile)\r\n"
                                  "[kernel32.dll]\r\nDest=$(WinSysPathSysFile)\r\n"
                                  // The two describe each other: each is still handled once.
                                  "[MSCOMCTL.OCX]\r\nDest=$(WinSysPath)\r\nUses1=comcat.dll\r\nUses2=MSCOMCTL.OCX\r\n"
                                  "[comcat.dll]\r\nDest=$(WinSysPathSysFile)\r\nUses1=MSCOMCTL.OCX\r\n"
                                  // The control's own description beside it wins over this one.
                                  "[MYCTL.OCX]\r\nDest=$(WinPath)\r\n"
                                  "[Do Not Redistribute]\r\nkernel32.dll=\r\n";

// The parts of an archive entry that the tests compare: name, destination and whether the file is
// registered. The defaulted equality lets whole vectors be compared at once.
struct SEntry {
    CString strName;
    CString strDest;
    int nRegOCX;
    bool operator==(const SEntry&) const = default;
};

// GoogleTest finds this function through the namespace of SEntry and uses it to print entries when
// a comparison fails, so it must stay in that namespace.
void PrintTo(const SEntry& entry, std::ostream* pOut)
{
    *pOut << entry.strName.Str() << " -> " << entry.strDest.Str() << " reg " << entry.nRegOCX;
}

class VBDependencyImporterTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        // This comes first because the Copy calls below need the PE fixtures and would throw
        // without them.
        PE_SKIP_WITHOUT_FIXTURES();
        m_strDrive = m_Machine.MakeDrive();
        m_strSystem = m_strDrive + "/windows/system32";
        CMemoryRegistryStore& registry = m_Machine.Registry();
        // This folder is the base for $(CommonFiles). A helper with the Dest
        // $(CommonFiles)\Helpers is thus looked for where its copy is placed below, and it is
        // entered as %CommonFilesFolder%\Helpers.
        registry.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir",
                           "C:\\Program Files\\Common Files");
        RegisterTypeLib(kStdOleGuid, "2.0", "C:\\windows\\system32\\stdole2.tlb");
        RegisterTypeLib(kComCtlGuid, "2.0", "C:\\windows\\system32\\MSCOMCTL.OCX");
        RegisterTypeLib(kMyCtlGuid, "1.0", "C:\\windows\\system32\\MYCTL.OCX");
        // The two controls are copies of a DLL that registers itself, which gives them a
        // registration value of 1 in the expected entries. Copies of plain.dll give 0.
        Copy("selfreg.dll", "windows/system32/MSCOMCTL.OCX");
        Copy("selfreg.dll", "windows/system32/MYCTL.OCX");
        Copy("plain.dll", "windows/system32/msvbvm60.dll");
        Copy("plain.dll", "windows/system32/comcat.dll");
        Copy("plain.dll", "windows/system32/kernel32.dll");
        Copy("plain.dll", "Program Files/Common Files/Helpers/helper.dll");
        WriteText(m_strSystem + "/stdole2.tlb", "MSFT");
        // This description lies beside the control and sends it to the system folder, while the
        // data file names $(WinPath). It also brings in helper.dll, which the data file doesn't
        // mention.
        WriteText(m_strSystem + "/MYCTL.dep",
                  "[MYCTL.OCX]\r\nDest=$(WinSysPath)\r\nUses1=helper.dll\r\n"
                  "[helper.dll]\r\nDest=$(CommonFiles)\\Helpers\r\n");
        // Version 1 means Visual Basic 6 and version 0 means 5, as the table in the last test
        // shows.
        m_Importer.m_nVersion = 1;
        m_Importer.m_strProjectFile = m_Tree.Write("vb/app.vbp", kProject);
        m_Importer.m_strDataFile = m_Tree.Write("vb/vb6.ini", kDataFile);
        m_Importer.m_pDoc = &Doc();
        m_Importer.m_pView = &m_Adder;
        ASSERT_TRUE(Doc().OnNewDocument());
    }

    void RegisterTypeLib(const char* pszGuid, const char* pszVersion, const char* pszPath)
    {
        // The version is a part of the key, so it has to be the one that the project text gives
        // for the component, such as 2.0 for stdole2.tlb.
        m_Machine.Registry().SetString(REG_ROOT_CLASSES_ROOT,
                                       CString("TypeLib\\") + pszGuid + "\\" + pszVersion + "\\0\\Win32", "", pszPath);
    }
    void Copy(const char* pszFixture, const std::string& strTarget)
    {
        const std::filesystem::path target = (m_strDrive + "/").Str() + strTarget;
        std::filesystem::create_directories(target.parent_path());
        // The copy throws if the target exists, so a test that wants another file in its place has
        // to remove the first one.
        std::filesystem::copy_file(petest::Fixture(pszFixture), target);
    }
    static void WriteText(const CString& strPath, const std::string& strText)
    {
        // Binary mode keeps the line ends as written. An existing file is replaced, which lets a
        // test change MYCTL.dep after SetUp.
        std::ofstream(strPath.Str(), std::ios::binary) << strText;
    }

    std::vector<SEntry> Entries()
    {
        std::vector<SEntry> entries;
        for (const auto* pEntry : ObjectsOf<const CSetupFileData>(Doc().m_Parts.m_ArchiveFiles)) {
            // With flags of 0 or 1 the sum reaches 4 only if all four are set, so one check covers
            // them, and the file name tells which entry failed.
            EXPECT_EQ(pEntry->m_Shared + pEntry->m_SupInUse + pEntry->m_Protect + pEntry->m_NoRemove, 4)
                << pEntry->m_FileName;
            // Entries keep the order of the document's list, so the comparisons in the tests check
            // the order of adding too.
            entries.push_back({pEntry->m_FileName, pEntry->m_Dest, pEntry->m_RegOCX});
        }
        return entries;
    }

    CBuildMachineScope m_Machine;
    CString m_strDrive;
    CString m_strSystem;
    // Declared before the importer, which keeps a pointer to it. Members are destroyed in reverse
    // order, so the adder outlives the importer.
    CDocumentFileAdder m_Adder{Doc()};
    CVBDependencyImporter m_Importer;
};

}  // namespace

TEST_F(VBDependencyImporterTest, ReferencesControlsAndTheirDescriptionsBecomeSharedSystemFiles)
{
    ASSERT_TRUE(m_Importer.ScanProject());
    // The project's own components come first, in file order, then the files that descriptions
    // add. stdole2.tlb appears once although the project and the runtime section both name it, and
    // so does comcat.dll despite the circle with MSCOMCTL.OCX.
    const std::vector<SEntry> expected = {
        {"stdole2.tlb", "%SystemFolder%", 0}, {"MSCOMCTL.OCX", "%SystemFolder%", 1},
        {"MYCTL.OCX", "%SystemFolder%", 1},   {"msvbvm60.dll", "%SystemFolder%", 0},
        {"comcat.dll", "%SystemFolder%", 0},  {"helper.dll", "%CommonFilesFolder%\\Helpers", 0},
    };
    EXPECT_EQ(Entries(), expected);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    // Both components that could not be found are gathered into one box instead of one box each.
    EXPECT_EQ(m_UI.Boxes()[0].strText,
              "The Following controls could not be located.\nThey may not be registered "
              "properly.\n\nC:\\Missing\\gone.dll\r\nNOTREG.OCX\r\n");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Notice");

    // A second scan finds every file already in the project.
    ASSERT_TRUE(m_Importer.ScanProject());
    EXPECT_EQ(Entries().size(), expected.size());
}

TEST_F(VBDependencyImporterTest, ReplaceDoNotRedistributeAndMissingFilesKeepComponentsOut)
{
    // The Replace key keeps MYCTL.OCX out although it is registered and on disk, and helper.dll,
    // which only this description asks for, stays out with it.
    WriteText(m_strSystem + "/MYCTL.dep", "[MYCTL.OCX]\r\nReplace=msctl.ocx\r\nUses1=helper.dll\r\n");
    // MSCOMCTL.OCX still asks for this file. Its absence must drop just the file and not the
    // control that needs it.
    std::filesystem::remove((m_strSystem + "/comcat.dll").Str());
    m_Importer.m_nVersion = 0;  // the do-not-redistribute list is read for version 6 only
    ASSERT_TRUE(m_Importer.ScanProject());
    const std::vector<SEntry> expected = {
        {"stdole2.tlb", "%SystemFolder%", 0},
        {"MSCOMCTL.OCX", "%SystemFolder%", 1},
        {"msvbvm60.dll", "%SystemFolder%", 0},
        {"kernel32.dll", "%SystemFolder%", 0},
    };
    EXPECT_EQ(Entries(), expected);
}

TEST_F(VBDependencyImporterTest, WithoutDescriptionsAComponentGoesWhereItLies)
{
    // This data file names a runtime but has no section listing its files, so msvbvm60.dll is not
    // added.
    m_Importer.m_strDataFile = m_Tree.Write("vb/bare.ini", "[TSYDATA]\r\nRuntimeName=X\r\n");
    std::filesystem::remove((m_strSystem + "/MYCTL.dep").Str());
    ASSERT_TRUE(m_Importer.ScanProject());
    // Without a Dest the place on disk decides: the components lie in system32 and so go to
    // %SystemFolder%.
    const std::vector<SEntry> expected = {
        {"stdole2.tlb", "%SystemFolder%", 0},
        {"MSCOMCTL.OCX", "%SystemFolder%", 1},
        {"MYCTL.OCX", "%SystemFolder%", 1},
    };
    EXPECT_EQ(Entries(), expected);

    m_Importer.m_strProjectFile = m_Tree.Write("vb/empty.vbp", "Type=Exe\r\n");
    // The entries of the first scan are removed, as otherwise the check for an empty list would
    // see them. A project without components is no failure, so the scan still returns true.
    DeleteAllObjects(Doc().m_Parts.m_ArchiveFiles);
    ASSERT_TRUE(m_Importer.ScanProject());
    EXPECT_TRUE(Doc().m_Parts.m_ArchiveFiles.IsEmpty());
}

TEST_F(VBDependencyImporterTest, AMissingDataFileOrProjectFileFailsTheScan)
{
    m_Importer.m_strDataFile = m_Tree.Path("vb/none.ini");
    EXPECT_FALSE(m_Importer.ScanProject());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "The VB dependency file does not exist!\n\n" + m_Tree.Path("vb/none.ini"));

    // SetUp wrote this file, so the failures below come from the project file alone, once empty
    // and once absent.
    m_Importer.m_strDataFile = m_Tree.Path("vb/vb6.ini");
    for (const CString& strProject : {m_Tree.Write("vb/zero.vbp", ""), m_Tree.Path("vb/absent.vbp")}) {
        SCOPED_TRACE(strProject.Str());
        m_Importer.m_strProjectFile = strProject;
        EXPECT_FALSE(m_Importer.ScanProject());
    }
    EXPECT_TRUE(Doc().m_Parts.m_ArchiveFiles.IsEmpty());
}

TEST_F(VBDependencyImporterTest, AProjectFileThatIsAFolderAFifoOrADeviceFailsTheScanWithItsBox)
{
    // Opening a FIFO that has no writer blocks, and /dev/zero has no end. Code that simply opens
    // and reads the path would never come back, which is what the guard in the loop is for.
    struct {
        const char* pszWhat;
        CString strPath;
    } const rows[] = {
        {"a folder", m_Tree.MakeFolder("vb/folder.vbp")},
        {"a FIFO", m_Tree.MakeFifo("vb/pipe.vbp")},
        {"a device that never ends", "/dev/zero"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CHangGuard guard(row.pszWhat);
        m_Importer.m_strProjectFile = row.strPath;
        CDependencyModuleTemplateManager templates;
        // Boxes pile up over the rows, so the count before the call is the index of the first box
        // that this row shows.
        const size_t nBefore = m_UI.Boxes().size();
        EXPECT_FALSE(RunVBProjectScan(m_Importer, templates));
        ASSERT_GT(m_UI.Boxes().size(), nBefore);
        EXPECT_EQ(m_UI.Boxes()[nBefore].strText, "Failed to scan Visual Basic project.");
    }
    EXPECT_TRUE(Doc().m_Parts.m_ArchiveFiles.IsEmpty());
}

TEST_F(VBDependencyImporterTest, TheScanCommandAddsTheRuntimeModuleNamedByTheDataFile)
{
    // No templates are loaded, so the runtime module can't be added. The scan still counts as
    // successful and returns true, with the failure told in a box.
    CDependencyModuleTemplateManager templates;
    EXPECT_TRUE(RunVBProjectScan(m_Importer, templates));
    std::vector<CString> texts;
    for (const SRecordedBox& box : m_UI.Boxes())
        texts.push_back(box.strText);
    // The first of the three boxes is the notice about components that could not be located, the
    // same one that the plain scan gives.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Failed to add VB runtime dependency module to project: Test Runtime");
    EXPECT_EQ(texts[2], "Visual Basic project scan successful.");
    EXPECT_TRUE(Doc().IsModified());

    // The template's name is in lower case while the data file says "Test Runtime", so adding it
    // shows that names are matched without regard to case.
    m_Tree.Write("dependencies/rt.xml",
                 "<DependencyTemplate><Dependency><Name>test runtime</Name></Dependency>"
                 "</DependencyTemplate>");
    templates.LoadTemplates(m_Tree.Path("dependencies"));
    EXPECT_TRUE(templates.AddToProject(CVBDependencyImporter::GetRuntimeModuleName(m_Importer.m_strDataFile),
                                       Doc().m_Parts.m_ProjectData));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
}

TEST(VBDataFilesTest, TheShippedDataFilesNameTheirRuntimeAndItsFiles)
{
    struct {
        int nVersion;
        const char* pszRuntime;
        const char* pszMachineFile;
    } const rows[] = {{0, "Visual Basic 5.0 Runtime", "msvbvm50.dll"}, {1, "Visual Basic 6.0 Runtime", "msvbvm60.dll"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszRuntime);
        const CString strFile = CVBDependencyImporter::GetDataFilePath(TESSALY_SOURCE_DATA_DIR, row.nVersion);
        EXPECT_EQ(CVBDependencyImporter::GetRuntimeModuleName(strFile), row.pszRuntime);
        char szValue[101] = {};
        // The lookup goes in two steps, as for the files in a scan: the runtime section names the
        // machine file, then that file's own section gives its Dest.
        GetPrivateProfileStringA(CVBDependencyImporter::kRuntimeSection, "Uses1", "", szValue, sizeof szValue, strFile);
        EXPECT_STREQ(szValue, row.pszMachineFile);
        GetPrivateProfileStringA(row.pszMachineFile, "Dest", "", szValue, sizeof szValue, strFile);
        EXPECT_STREQ(szValue, "$(WinSysPathSysFile)");
    }
}
