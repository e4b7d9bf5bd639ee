// What the design environment's script editors get from the open project: its names, its templates, its
// preferences and help, the global functions sheet, and the registry-file importer of the reports.

#include "designer/ui/DesignScriptHost.h"

#include "document/tests/DesignDocFixture.h"
#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"
#include "scripting/TextEditorBuffer.h"
#include "scripting/tests/RecordingBusyDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks a CDesignScriptHost built over a fresh document. Much of what the host hands out is
// compared by address with the document's own members, so a host that returned copies would fail.
// The callback given to the host only counts, which shows that the global functions were asked for
// without a window being opened. The importer is tried on a real registry file and on a missing
// one, with a text buffer to receive the script and a recorder in place of the busy dialog.
class DesignScriptHostTest : public CDesignDocFixture {
protected:
    // The callback writes to m_nGlobalFunctions, which is declared after m_Host and so gets its
    // zero later: it may run only once construction is over.
    DesignScriptHostTest() : m_Host(Doc(), [this](wxWindow*) { ++m_nGlobalFunctions; })
    {
        EXPECT_TRUE(Doc().OnNewDocument());
    }

    CDesignScriptHost m_Host;
    int m_nGlobalFunctions = 0;
};

}  // namespace

TEST_F(DesignScriptHostTest, TheVariablesAreTheProjectsSessionVariablesThenTheGlobals)
{
    CStringList names;
    m_Host.GetVariableNames(names);
    const std::vector<std::string> all = ListStrings(names);
    const auto appFolder = std::find(all.begin(), all.end(), "%AppFolder%");
    const auto sourceFolder = std::find(all.begin(), all.end(), "_SourceFolder");
    // Both names must be found first: with an iterator at end(), the order check below would prove
    // nothing.
    ASSERT_NE(appFolder, all.end());
    ASSERT_NE(sourceFolder, all.end());
    EXPECT_LT(appFolder, sourceFolder);
}

TEST_F(DesignScriptHostTest, TheTemplatesPreferencesAndFoldersAreTheDocuments)
{
    EXPECT_EQ(m_Host.GetActionTemplates(), &Doc().m_ActionTemplates.GetTemplates());
    EXPECT_GT(m_Host.GetActionTemplates()->GetCount(), 10);
    EXPECT_EQ(&m_Host.GetPreferences(), &Doc().m_Preferences);
    EXPECT_EQ(&m_Host.GetDirectories(), &Doc().GetDirectories());
    EXPECT_NE(m_Host.GetActionDialogs(), nullptr);
    m_Host.ShowGlobalFunctions(nullptr);
    EXPECT_EQ(m_nGlobalFunctions, 1);
}

TEST_F(DesignScriptHostTest, TheRegistryFileImporterIsTheSharedOne)
{
    const std::unique_ptr<IRegFileImporter> pImporter = m_Host.CreateRegFileImporter();
    ASSERT_NE(pImporter, nullptr);
    ASSERT_NE(pImporter->GetCancelFlag(), nullptr);
    CTextEditorBuffer target;
    CRecordingBusyDialog busy;
    // The dialog works on the importer's own cancel flag, hence the null check above.
    busy.Open(pImporter->GetCancelFlag());
    ASSERT_TRUE(pImporter->ImportFile(TESSALY_SOURCE_DATA_DIR "/../scripting/tests/data/regedit4.reg", target, busy))
        << pImporter->GetErrorText();
    EXPECT_NE(target.GetText().Find("Registry.SetValue("), -1);
    EXPECT_FALSE(busy.m_Statuses.empty());
    // The same importer is used again, so the error text has to come from this second, failing
    // call.
    EXPECT_FALSE(pImporter->ImportFile("/no/such/file.reg", target, busy));
    EXPECT_NE(pImporter->GetErrorText().Find("does not exist"), -1);
}

TEST_F(DesignScriptHostTest, TheWizardKeepsItsCategoryInTheDocumentAndRefersToTheProjectsFiles)
{
    EXPECT_EQ(m_Host.GetLastActionCategory(), "");
    m_Host.SetLastActionCategory("File");
    EXPECT_EQ(Doc().m_strLastActionCategory, "File");
    EXPECT_EQ(m_Host.GetLastActionCategory(), "File");
    EXPECT_TRUE(m_Host.HasProjectFiles());
    EXPECT_EQ(m_Host.GetSpellingPreferences(), &Doc().m_Preferences);
    CString strText = "unchanged";
    EXPECT_FALSE(m_Host.EditMultilineText(strText));  // no editor for multi-line arguments here
    EXPECT_EQ(strText, "unchanged");
}
