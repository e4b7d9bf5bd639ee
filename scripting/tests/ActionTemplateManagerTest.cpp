/*
 * Checks how action templates are read from a folder of XML files, joined by those that plug-ins
 * supply, and looked up by name or from a script line. The base fixture owns a temporary tree and
 * a manager and collects the notes the manager sends to a process-wide sink. The second fixture
 * builds on it: it loads one file template first, then adds plug-ins whose XML comes from a map in
 * the test loader. Data flows from that map through the library's text export into the manager,
 * where plug-in templates are appended behind the file templates. Both fixtures undo their
 * process-wide hooks in their destructors.
 */
#include "scripting/ActionTemplateManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "scripting/ActionPluginLoader.h"
#include "scripting/ActionPluginManager.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ScriptingNotes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a template file with one action per name and no other elements. Names are inserted as
// they are, so they must not contain characters that XML reserves.
std::string Actions(std::initializer_list<const char*> names)
{
    std::string strXml = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<ActionTemplates>\r\n";
    for (const char* pszName : names)
        strXml += std::string("<Action><Name>") + pszName + "</Name></Action>\r\n";
    return strXml + "</ActionTemplates>\r\n";
}

class ActionTemplateManagerTest : public testing::Test {
protected:
    ActionTemplateManagerTest()
    {
        // The sink holds a pointer to this fixture and is shared by the process, so the destructor
        // has to take it out before m_notes goes.
        SetScriptingNoteSink([this](const CString& strNote) { m_notes.push_back(strNote.Str()); });
    }
    ~ActionTemplateManagerTest() override { SetScriptingNoteSink({}); }

    // Gives the names in list order with duplicates kept, so that tests can check order and
    // repetition too.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(m_manager.GetTemplates()))
            names.push_back(pTemplate->m_strName.Str());
        return names;
    }

    CTempTree m_tree;
    CActionTemplateManager m_manager;
    std::vector<std::string> m_notes;
};

}  // namespace

TEST_F(ActionTemplateManagerTest, LoadsEveryTemplateFileOfTheFolderInNameOrder)
{
    // b.xml is written before A.xml, so the expected order cannot come from the order of creation.
    // Within a file the actions keep their order.
    m_tree.Write("Actions/b.xml", Actions({"B.One", "B.Two"}));
    m_tree.Write("Actions/A.xml", Actions({"A.One"}));
    m_tree.Write("Actions/notes.txt", "not a template file");
    // Unlike the scan for plug-ins, template loading does not go into subfolders.
    m_tree.Write("Actions/Sub/c.xml", Actions({"C.Sub"}));
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A.One", "B.One", "B.Two"}));
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(ActionTemplateManagerTest, ActionsWithoutNameAreDroppedSilently)
{
    m_tree.Write("Actions/a.xml",
                 "<ActionTemplates><Action><Name>A.One</Name></Action><Action/>"
                 "<Action><Name>A.Two</Name></Action></ActionTemplates>");
    // The nameless element in the middle neither fails the load nor stops it: A.Two behind it is
    // still read.
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A.One", "A.Two"}));
}

TEST_F(ActionTemplateManagerTest, ABadFileStopsLoadingAndKeepsWhatWasRead)
{
    struct {
        const char* pszName;
        const char* pszText;
    } const rows[] = {
        {"broken", "<ActionTemplates><Action><Name>X</Name></Action>"},
        {"wrong root", "<Templates><Action><Name>X</Name></Action></Templates>"},
        {"empty", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Each row gets its own tree but shares the manager. Finding A.One just once in every row
        // therefore also shows that a load drops what the one before had read.
        CTempTree tree;
        tree.Write("Actions/a.xml", Actions({"A.One"}));
        tree.Write("Actions/b.xml", row.pszText);
        tree.Write("Actions/c.xml", Actions({"C.One"}));
        EXPECT_FALSE(m_manager.LoadFromFolder(tree.Path("Actions")));
        EXPECT_EQ(Names(), std::vector<std::string>{"A.One"});
    }
}

TEST_F(ActionTemplateManagerTest, AMissingFolderGivesFalseAndNoTemplates)
{
    m_tree.Write("Actions/a.xml", Actions({"A.One"}));
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    // The result is FALSE and the templates of the earlier load are gone as well; a failed load
    // does not bring them back.
    EXPECT_FALSE(m_manager.LoadFromFolder(m_tree.Path("Missing")));
    EXPECT_TRUE(Names().empty());
}

TEST_F(ActionTemplateManagerTest, TwiceDefinedActionsAreKeptTheFirstFoundAndNoted)
{
    m_tree.Write("Actions/a.xml",
                 "<ActionTemplates><Action><Name>File.Copy</Name><Description>first</Description>"
                 "</Action></ActionTemplates>");
    m_tree.Write("Actions/b.xml",
                 "<ActionTemplates><Action><Name>File.Copy</Name><Description>second</Description>"
                 "</Action></ActionTemplates>");
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    // Both definitions stay in the list; only the lookup by name settles on the first, the one
    // from a.xml.
    EXPECT_EQ(Names(), (std::vector<std::string>{"File.Copy", "File.Copy"}));
    ASSERT_NE(m_manager.FindTemplate("File.Copy"), nullptr);
    EXPECT_STREQ(m_manager.FindTemplate("File.Copy")->m_strDescription, "first");
    // One note for the one repeat. It names the action and the file with the later definition, so
    // a user can find the copy that is passed over.
    ASSERT_EQ(m_notes.size(), 1u);
    EXPECT_NE(m_notes[0].find("File.Copy"), std::string::npos);
    EXPECT_NE(m_notes[0].find("b.xml"), std::string::npos);
}

TEST_F(ActionTemplateManagerTest, FindTemplateIsCaseSensitive)
{
    m_tree.Write("Actions/a.xml", Actions({"File.Copy"}));
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    EXPECT_NE(m_manager.FindTemplate("File.Copy"), nullptr);
    EXPECT_EQ(m_manager.FindTemplate("file.copy"), nullptr);
    // The part before the dot is no match: the full name is needed.
    EXPECT_EQ(m_manager.FindTemplate("File"), nullptr);
}

TEST_F(ActionTemplateManagerTest, ActionNameFromLineIsTheCalleeOfAKnownAction)
{
    m_tree.Write("Actions/a.xml", Actions({"File.Copy", "Dialog.Message", "Name"}));
    ASSERT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    // The name must stand at the start of the line or after an assignment, with blanks and tabs
    // allowed around it, and be followed by a parenthesis. So "if Name(a) then" gives nothing,
    // while "-- r = Name(a)" does, as its call follows an equals sign. Equals signs and
    // parentheses inside the arguments do no harm. A carriage return at the end is accepted, a
    // line feed is not.
    struct {
        const char* pszLine;
        const char* pszName;  // null: FALSE
    } const rows[] = {
        {"r1, r2 = Name(a, b)", "Name"},
        {"Name()", "Name"},
        {"  File.Copy ( \"a\", \"b\" );", "File.Copy"},
        {"\tr =\tFile.Copy\t(1)", "File.Copy"},
        {"result = Dialog.Message(\"a = b\", \"(\")", "Dialog.Message"},
        {"Name(a)\r", "Name"},
        {"-- r = Name(a)", "Name"},  // not read as Lua: a comment's call counts
        {"-- Name(a)", nullptr},
        {"Name(a)\r\n", nullptr},
        {"Name(a,\nb)", nullptr},
        {"File.Copy", nullptr},
        {"r = File.Copy", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"(a)", nullptr},
        {"file.copy(a)", nullptr},
        {"File(a)", nullptr},
        {"Unknown.Act(a)", nullptr},
        {"x = y == Name(a)", nullptr},
        {"if Name(a) then", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        // Filled beforehand to show that the output stays untouched when the result is FALSE.
        CString strName = "kept";
        EXPECT_EQ(m_manager.GetActionNameFromLine(row.pszLine, strName), row.pszName ? TRUE : FALSE);
        EXPECT_STREQ(strName, row.pszName ? row.pszName : "kept");
    }
}

namespace {

// Plug-ins whose action XML is given by the test, keyed by the library's file name.
class CXmlPluginLoader : public IActionPluginLoader {
public:
    // The key is the bare file name, so two plug-ins of one file name in different folders would
    // share their XML.
    std::map<std::string, std::string> m_xml;

    // Defined further down because it creates a CXmlPluginLibrary, which has to be a complete type
    // by then.
    std::unique_ptr<IActionPluginLibrary> Load(const CString& strPath) override;
};

class CXmlPluginLibrary : public IActionPluginLibrary {
public:
    explicit CXmlPluginLibrary(std::string strXml) : m_strXml(std::move(strXml)) {}
    // Answers the name export with "Plug" and any other export with the action XML, so the texts
    // are told apart by that one name only.
    PluginTextExportFn FindTextExport(const char* pszExportName) override
    {
        const std::string strText = std::string(pszExportName) == "vlPlg_GetPluginName" ? "Plug" : m_strXml;
        // The text is captured by value, so the function does not depend on the library object
        // staying alive.
        return [strText](char* pBuffer, std::int32_t* pnSize) {
            // Equal sizes are refused too, since the terminator needs a byte: "Plug" has 4
            // characters and fits from 5 bytes on. The size reported back leaves the terminator
            // out, and the caller adds it for its retry.
            if (*pnSize <= static_cast<std::int32_t>(strText.size())) {
                *pnSize = static_cast<std::int32_t>(strText.size());
                return -1;
            }
            // The extra 1 copies the terminator along with the text.
            std::copy(strText.c_str(), strText.c_str() + strText.size() + 1, pBuffer);
            return 1;
        };
    }
    PluginHelpForPluginFn FindHelpForPlugin() override { return {}; }
    PluginHelpForActionFn FindHelpForAction() override { return {}; }

private:
    std::string m_strXml;
};

std::unique_ptr<IActionPluginLibrary> CXmlPluginLoader::Load(const CString& strPath)
{
    // Cuts the folder off, so a path ending in Tools/x.lmd is looked up as x.lmd.
    const auto it = m_xml.find(std::filesystem::path(strPath.Str()).filename().string());
    // A file without XML in the map acts as a library that fails to load.
    if (it == m_xml.end())
        return nullptr;
    return std::make_unique<CXmlPluginLibrary>(it->second);
}

// Starts each test with File.Copy already loaded from a file, so the lists below show where the
// plug-in actions are put and that file templates survive.
class PluginActionsTest : public ActionTemplateManagerTest {
protected:
    PluginActionsTest()
    {
        SetActionPluginLoader(&m_loader);
        m_tree.Write("Actions/a.xml", Actions({"File.Copy"}));
        // A constructor cannot use the ASSERT macros, which return from the function, so this is
        // an EXPECT.
        EXPECT_TRUE(m_manager.LoadFromFolder(m_tree.Path("Actions")));
    }
    ~PluginActionsTest() override { SetActionPluginLoader(nullptr); }

    void AddPlugin(const std::string& strRelative, const std::string& strXml)
    {
        // The file exists only to be found by the scan; its content is never read, as the loader
        // takes the XML from the map.
        m_tree.Write("Plugins/" + strRelative, "library");
        m_loader.m_xml[std::filesystem::path(strRelative).filename().string()] = strXml;
    }
    // Scans the plug-in folder, then reads the actions of the listed entries. The scan has to come
    // first, because entries are looked up among the plug-ins found. Success is expected even for
    // missing plug-ins and unreadable XML.
    void LoadPlugins(std::initializer_list<const char*> entries)
    {
        m_plugins.LoadPlugins(m_tree.Path("Plugins"));
        CStringList list;
        AddListItems(list, entries);
        EXPECT_TRUE(m_manager.LoadPluginActions(list, m_plugins));
    }

    CXmlPluginLoader m_loader;
    CActionPluginManager m_plugins;
    // Not passed to the manager anywhere: its mere existence is enough for message boxes to be
    // recorded here.
    CRecordingUserInterface m_ui;
};

}  // namespace

TEST_F(PluginActionsTest, PluginActionsFollowTheFileTemplatesWithTheirOrigin)
{
    AddPlugin("Tools/x.lmd", Actions({"X.Run", "X.Stop"}));
    LoadPlugins({"Tools\\x.lmd"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"File.Copy", "X.Run", "X.Stop"}));
    const CActionTemplate* pTemplate = m_manager.FindTemplate("X.Run");
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->m_nOrigin, ACTION_ORIGIN_PLUGIN);
    // The template keeps the relative path of its plug-in, with backslashes, though the file was
    // created with a forward slash.
    EXPECT_STREQ(pTemplate->m_strPluginName, "Tools\\x.lmd");
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(PluginActionsTest, EntriesAreWalkedOnceEachComparedExactly)
{
    AddPlugin("Tools/x.lmd", Actions({"X.Run"}));
    // The second entry equals the first and is skipped. The third differs in case, so it counts as
    // new, yet it finds the same plug-in, since that lookup ignores case; hence X.Run appears
    // twice.
    LoadPlugins({"Tools\\x.lmd", "Tools\\x.lmd", "TOOLS\\X.LMD"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"File.Copy", "X.Run", "X.Run"}));
}

TEST_F(PluginActionsTest, ReloadingReplacesThePluginTemplates)
{
    AddPlugin("x.lmd", Actions({"X.Run"}));
    LoadPlugins({"x.lmd"});
    // An empty list removes the plug-in templates of the call before and leaves File.Copy alone.
    LoadPlugins({});
    EXPECT_EQ(Names(), std::vector<std::string>{"File.Copy"});
}

TEST_F(PluginActionsTest, AMissingPluginIsSkippedSilently)
{
    // No plug-in of this name was scanned, and the call still succeeds without a message box.
    LoadPlugins({"gone.lmd"});
    EXPECT_EQ(Names(), std::vector<std::string>{"File.Copy"});
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(PluginActionsTest, UnreadableActionXmlIsReportedOncePerPlugin)
{
    AddPlugin("bad.lmd", "<ActionTemplates><Action>");
    AddPlugin("root.lmd", "<Other><Action><Name>R.Run</Name></Action></Other>");
    AddPlugin("good.lmd", Actions({"G.Run"}));
    // The two faults differ: bad.lmd is not well-formed, root.lmd is but has another root element.
    // Neither keeps good.lmd from being read after them.
    LoadPlugins({"bad.lmd", "root.lmd", "good.lmd"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"File.Copy", "G.Run"}));
    ASSERT_EQ(m_ui.Boxes().size(), 2u);
    // The message shows the name the library reports about itself, "Plug", and not its file name.
    EXPECT_STREQ(m_ui.Boxes()[0].strText, "Failed to read XML from plugin: Plug\n");
    EXPECT_STREQ(m_ui.Boxes()[1].strText, "Failed to find main XML tag from plugin: Plug\n");
    for (const SRecordedBox& box : m_ui.Boxes()) {
        EXPECT_STREQ(box.strCaption, "Error Reading Plugin Actions");
        EXPECT_EQ(box.nType, static_cast<UINT>(MB_ICONWARNING));
    }
}

TEST_F(PluginActionsTest, OnlyAPluginsActionAsksThePluginForHelp)
{
    AddPlugin("Tools/x.lmd", Actions({"X.Run"}));
    LoadPlugins({"Tools\\x.lmd"});
    // The test library has no help export: its action's help is the plug-in's, and it shows nothing.
    EXPECT_EQ(m_plugins.ShowHelpForAction("X.Run", m_manager), std::optional<bool>(false));
    // No value means that the action is not a plug-in's, so the caller has to find help elsewhere;
    // false means it is one but no help was shown. An unknown action is treated like a file
    // template.
    EXPECT_EQ(m_plugins.ShowHelpForAction("File.Copy", m_manager), std::nullopt);
    EXPECT_EQ(m_plugins.ShowHelpForAction("No.SuchAction", m_manager), std::nullopt);
    // A manager without plug-ins still answers false: the template's origin settles whose action
    // it is, even when the plug-in itself cannot be found.
    CActionPluginManager none;
    EXPECT_EQ(none.ShowHelpForAction("X.Run", m_manager), std::optional<bool>(false));
}
