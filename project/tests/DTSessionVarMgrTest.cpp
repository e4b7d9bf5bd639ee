/*
 * Checks how the session variable manager fills its list from project XML, a defaults file and
 * values taken from the build machine. Project variables come first and win over both other
 * sources, because lookups return the first entry of a name and the built-ins skip names the
 * project owns. The type number decides much of this: built-ins carry type 0, and the entries of
 * the project and the defaults carry other types. Machine-dependent tests run inside a
 * CBuildMachineScope, which supplies a drive, a file tree and a registry to read from.
 */
#include "project/DTSessionVarMgr.h"

#include "common/XMLDocument.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/BuildMachineScope.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/SessionVar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Uses the same TSY7SessionVars element as a project does. One name overlaps with the project XML
// used below and one does not, so both outcomes of a merge can be seen.
constexpr const char* kDefaults =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<TSY7SessionVars>"
    "<SessionVar><Name>%AppFolder%</Name><Value>%ProgramFilesFolder%\\Default</Value><Type>2</Type></SessionVar>"
    "<SessionVar><Name>%CompanyName%</Name><Value>Default Co</Value><Type>1</Type></SessionVar>"
    "</TSY7SessionVars>";

// Lists the names in list order and keeps duplicates, since some tests depend on both.
std::vector<std::string> Names(const CSessionVariableManager& vars)
{
    std::vector<std::string> names;
    for (const auto* pVar : ObjectsOf<const CSessionVar>(vars.GetList()))
        names.emplace_back(pVar->m_Name.GetString());
    return names;
}

// Returns -1 for an absent variable, because 0 is a real type, the one that built-ins have.
int TypeOf(const CSessionVariableManager& vars, const char* pszName)
{
    const CSessionVar* pVar = vars.Find(pszName);
    return pVar ? pVar->m_Type : -1;
}

}  // namespace

TEST(DTSessionVarMgrTest, ProjectVariablesKeepTheirValuesOverTheDefaults)
{
    CTempTree tree;
    CDTSessionVarMgr vars;
    vars.SetDefaultsPath(tree.Write("defaults.xml", kDefaults));
    auto pDoc = ParseUnderRoot("<TSY7SessionVars><SessionVar><Name>%AppFolder%</Name><Value>C:\\Mine</Value>"
                               "<Type>2</Type></SessionVar></TSY7SessionVars>");
    ASSERT_TRUE(vars.ReadXML(*pDoc, TRUE));
    EXPECT_EQ(Names(vars), (std::vector<std::string>{"%AppFolder%", "%CompanyName%"}));
    EXPECT_EQ(vars.GetValue("%AppFolder%"), "C:\\Mine");
    EXPECT_EQ(TypeOf(vars, "%CompanyName%"), 1);

    // The defaults are merged even when the project holds no variables element.
    auto pEmpty = ParseUnderRoot("<Other/>");
    // The result reports whether the project's own element was found, not whether the defaults
    // were merged. The earlier "C:\Mine" is gone afterwards, so a read starts from an emptied list
    // even when it returns false.
    EXPECT_FALSE(vars.ReadXML(*pEmpty, TRUE));
    EXPECT_EQ(Names(vars), (std::vector<std::string>{"%AppFolder%", "%CompanyName%"}));
    EXPECT_EQ(vars.GetValue("%AppFolder%"), "%ProgramFilesFolder%\\Default");
}

TEST(DTSessionVarMgrTest, LoadDefaultsNeedsTheDefaultsFile)
{
    CTempTree tree;
    CDTSessionVarMgr vars;
    // No path has been set yet, which fails in the same way as a path to a missing file.
    EXPECT_FALSE(vars.LoadDefaults());
    vars.SetDefaultsPath(tree.Path("missing.xml"));
    EXPECT_FALSE(vars.LoadDefaults());
    vars.SetDefaultsPath(tree.Write("defaults.xml", kDefaults));
    // Set before loading so that this entry stands first in the list; GetValue then finds "Mine"
    // ahead of the "Default Co" that the file appends.
    vars.SetValue("%CompanyName%", "Mine", 1);
    ASSERT_TRUE(vars.LoadDefaults());
    // The file is read without clearing, so its own copy of a name stands after the project's.
    EXPECT_EQ(Names(vars), (std::vector<std::string>{"%CompanyName%", "%AppFolder%", "%CompanyName%"}));
    EXPECT_EQ(vars.GetValue("%CompanyName%"), "Mine");
}

TEST(DTSessionVarMgrTest, TheShippedDefaultsFileReads)
{
    CDTSessionVarMgr vars;
    vars.SetDefaultsPath(CString(TESSALY_SOURCE_DATA_DIR) + "/Data/_default_session_vars.xml");
    ASSERT_TRUE(vars.LoadDefaults());
    for (const char* pszName : {"%ProductName%", "%ProductVer%", "%CompanyName%", "%CompanyURL%", "%AppFolder%"}) {
        SCOPED_TRACE(pszName);
        // An absent name gives -1 and fails the check below, so this tests presence as well as
        // type.
        const int nType = TypeOf(vars, pszName);
        EXPECT_TRUE(nType == 1 || nType == 2);
    }
}

TEST(DTSessionVarMgrTest, BuiltInsComeFromTheBuildMachine)
{
    CBuildMachineScope machine;
    // The drive is a native folder, which is why most expected values join it with forward
    // slashes.
    const CString strDrive = machine.MakeDrive();
    const CString strHome = machine.Tree().Path("home");
    machine.Registry().SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                                 "RegisteredOwner", "Ann Author");
    // Stands in as the user interface so the test can see that the wait cursor is off again once
    // the built-ins are added.
    CRecordingUserInterface ui;
    CDTSessionVarMgr vars;
    vars.AddBuiltInVariables();
    EXPECT_FALSE(ui.WaitCursor());

    // Several rows are fallbacks, since the registry holds just the registered owner. They also
    // build on one another: with no common files entry, %CommonFilesFolder% becomes the Windows
    // folder, and %DAOPath% appends its backslash part to that, which gives a path with mixed
    // separators.
    struct {
        const char* pszName;
        CString strValue;
    } const rows[] = {
        {"%WindowsFolder%", strDrive + "/windows"},
        {"%SystemFolder%", strDrive + "/windows/system32"},
        {"%SystemDrive%", strDrive},
        {"%RegOwner%", "Ann Author"},
        {"%RegOrganization%", ""},
        {"%FontsFolder%", strDrive + "/windows/Fonts"},
        {"%DesktopFolderCommon%", strDrive + "/users/Public/Desktop"},
        {"%CommonFilesFolder%", strDrive + "/windows"},  // no CurrentVersion key: the Windows folder
        {"%ProgramFilesFolder%", "C:\\Program Files"},
        {"%MyDocumentsFolder%", strHome},  // the desktop's documents folder, the home folder without its own
        {"%DAOPath%", strDrive + "/windows\\Microsoft Shared\\DAO"},
        {"%ProgramFilesFolder64%", strDrive + "/Program Files"},
        {"%CommonFilesFolder64%", strDrive + "/Program Files/Common Files"},
        {"%LaunchUserDesktopFolder%", strHome + "/Desktop"},
        {"%LaunchUserMyDocumentsFolder%", strHome},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(vars.GetValue(row.pszName), row.strValue);
        EXPECT_EQ(TypeOf(vars, row.pszName), 0);
    }
    EXPECT_EQ(vars.GetList().GetCount(), 43);  // 45 rows, two names set twice
    // These values depend on the machine that runs the test, so they are checked for being filled
    // rather than for exact text.
    EXPECT_FALSE(vars.GetValue("%SourceFilename%").IsEmpty());
    EXPECT_EQ(vars.GetValue("%SourceDrive%"), "/");
    EXPECT_FALSE(vars.GetValue("%TempFolder%").IsEmpty());

    // Built-in values are recomputed, never saved.
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(vars.WriteXML(*pDoc));
    EXPECT_EQ(pDoc->GetDocumentText().Find("<SessionVar>"), -1);
}

TEST(DTSessionVarMgrTest, RegistryValuesAndTheEnvironmentWin)
{
    CBuildMachineScope machine;
    machine.MakeDrive();
    CMemoryRegistryStore& registry = machine.Registry();
    registry.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                       "C:\\Program Files (x86)");
    registry.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir",
                       "C:\\Common");
    // The 64-bit program folder is read from the process environment. With this variable set, its
    // value replaces the folder on the drive that the previous test expects.
    setenv("ProgramW6432", "C:\\Program Files", 1);
    CDTSessionVarMgr vars;
    vars.AddBuiltInVariables();
    EXPECT_EQ(vars.GetValue("%ProgramFilesFolder%"), "C:\\Program Files (x86)");
    EXPECT_EQ(vars.GetValue("%CommonFilesFolder%"), "C:\\Common");
    EXPECT_EQ(vars.GetValue("%ProgramFilesFolder64%"), "C:\\Program Files");
}

TEST(DTSessionVarMgrTest, BuiltInsNeverReplaceProjectVariables)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    CDTSessionVarMgr vars;
    // The three entries cover the cases that matter: types 10 and 2 belong to the project and must
    // stay, while type 0 marks an old built-in that may be overwritten.
    vars.SetValue("%TempFolder%", "C:\\MyTemp", 10);
    vars.SetValue("%WindowsFolder%", "D:\\Win", 2);
    vars.SetValue("%SystemFolder%", "stale", 0);
    vars.AddBuiltInVariables();
    EXPECT_EQ(vars.GetValue("%TempFolder%"), "C:\\MyTemp");
    EXPECT_EQ(TypeOf(vars, "%TempFolder%"), 10);
    // The drive is cut from the project's "D:\Win", not from the machine's own Windows folder.
    EXPECT_EQ(vars.GetValue("%SystemDrive%"), "D:");  // later rows read the project's value
    EXPECT_EQ(vars.GetValue("%SystemFolder%"), strDrive + "/windows/system32");
    EXPECT_EQ(Names(vars).front(), "%TempFolder%");
}

TEST(DTSessionVarMgrTest, DaoPathIsTheFolderOfTheRegisteredLibrary)
{
    CBuildMachineScope machine;
    CMemoryRegistryStore& registry = machine.Registry();
    const CString strDao = machine.Tree().MakeFolder("dao");
    registry.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir",
                       "C:\\Common");
    CDTSessionVarMgr vars;
    // The fallback path is built from this variable. The stores used in the loop below have no
    // "CommonFilesDir", yet the last row still expects "C:\Common".
    vars.SetValue("%CommonFilesFolder%", "C:\\Common", 0);
    EXPECT_EQ(vars.GetDAOPath(), "C:\\Common\\Microsoft Shared\\DAO");

    // The folder is what has to exist, not the library: nothing creates DAO360.DLL in it. The file
    // name or the trailing slash is cut off, and a path whose folder does not exist leads to the
    // fallback.
    struct {
        const char* pszKey;
        CString strPath;
        CString strExpected;
    } const rows[] = {
        {"Software\\Microsoft\\Shared Tools\\DAO360.dll", strDao + "/DAO360.DLL", strDao},
        {"Software\\Microsoft\\Shared Tools\\DAO350", strDao + "/", strDao},
        {"Software\\Microsoft\\Shared Tools\\DAO", "C:\\X\\DAO360.DLL", "C:\\Common\\Microsoft Shared\\DAO"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszKey);
        CMemoryRegistryStore only;
        only.SetString(REG_ROOT_LOCAL_MACHINE, row.pszKey, "Path", row.strPath);
        // Replaces the whole registry, so each row is judged on its own key and nothing set
        // earlier can answer for it.
        SetRegistryStore(&only);
        EXPECT_EQ(vars.GetDAOPath(), row.strExpected);
    }
    // The first key that opens decides, even without a "Path" value.
    CMemoryRegistryStore first;
    first.AddKey(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Shared Tools\\DAO360.dll");
    // This later key names a folder that exists and would give strDao if the search went on past
    // the first key.
    first.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Shared Tools\\DAO", "Path", strDao);
    SetRegistryStore(&first);
    EXPECT_EQ(vars.GetDAOPath(), "C:\\Common\\Microsoft Shared\\DAO");
}
