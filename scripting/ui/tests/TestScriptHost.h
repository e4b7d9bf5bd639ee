/*
 * Answers the questions that the script editor and the action wizard put to their host, from
 * public members that a test sets beforehand. Requests for help, global functions and multi-line
 * text are recorded in other members, which the test reads afterwards. One object plays both host
 * roles, so the editors, the grid and the action dialogs all see the same preferences, folders and
 * templates. The folders and the preferences path come from the temporary tree, which therefore
 * has to be built first.
 */
#pragma once
// A script editor host over the program's shipped data and a per-user folder of the test's own, with
// preferences in memory; it records the help it is asked for and answers the pickers as told. When asked,
// it offers the real action dialogs, keeping the last category itself.

#include "platform/mfc/ObList.h"
#include "platform/mfc/StringList.h"
#include "platform/tests/TempTree.h"
#include "scripting/ActionTemplateManager.h"
#include "scripting/ActionWizardHost.h"
#include "scripting/ScriptEditorHost.h"
#include "scripting/ui/ActionDialogs.h"
#include "shell/DirectoryManager.h"
#include "shell/Preferences.h"

#include <functional>
#include <vector>

class CTestScriptHost : public IScriptEditorHost, public IActionWizardHost {
public:
    // Both m_Dirs and m_Preferences use m_Tree in their initialisers. This works because m_Tree is
    // declared ahead of them; moving it down would use it before it is built.
    CTestScriptHost()
        : m_Dirs(TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")),
          m_Preferences(m_Tree.Path("user/Preferences.xml"))
    {
        (void)m_Templates.LoadFromFolder(m_Dirs.GetAppFolder(APP_FOLDER_ACTIONS));
    }

    void GetVariableNames(CStringList& names) override { names.AddTail("%AppFolder%"); }
    // An empty m_strVariable stands for a cancelled picker: the result is false. The list of names
    // is ignored.
    bool ChooseVariable(const CStringList&, CString& strName) override
    {
        strName = m_strVariable;
        return !strName.IsEmpty();
    }
    bool ChooseFileReference(CString& strReference) override
    {
        // Works like the variable picker: a test clears m_strReference to play a user who cancels.
        strReference = m_strReference;
        return !strReference.IsEmpty();
    }
    void DisplayHelpTopic(const CString& strTopicId) override { m_Topics.push_back(strTopicId); }
    IActionDialogs* GetActionDialogs() override { return m_bActionDialogs ? &m_ActionDialogs : nullptr; }
    const CObList* GetActionTemplates() override { return &m_Templates.GetTemplates(); }
    CPreferences& GetPreferences() override { return m_Preferences; }
    const CDirectoryManager& GetDirectories() override { return m_Dirs; }
    void ShowActionHelp(const CString& strAction) override { m_ActionHelp.push_back(strAction); }
    void ShowGlobalFunctions(void*) override { ++m_nGlobalFunctions; }
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override
    {
        // An empty function object must not be called, so without a factory from the test the
        // answer is null.
        return m_MakeImporter ? m_MakeImporter() : nullptr;
    }

    CString GetLastActionCategory() override { return m_strLastCategory; }
    void SetLastActionCategory(const CString& strCategory) override { m_strLastCategory = strCategory; }
    bool HasProjectFiles() override { return m_bProjectFiles; }
    bool EditMultilineText(CString& strText) override
    {
        // Recorded before the decision, so a test can see the text it was asked to edit even when
        // the editor is refused. On refusal strText keeps its value.
        m_MultilineShown.push_back(strText);
        if (!m_bMultilineEditor)
            return false;
        strText = m_strMultilineAnswer;
        return true;
    }
    // Null means that spelling is off. The answer can change during a test, so m_bSpelling has to
    // be set before the host is handed to a row.
    CPreferences* GetSpellingPreferences() override { return m_bSpelling ? &m_Preferences : nullptr; }

    CTempTree m_Tree;
    CDirectoryManager m_Dirs;
    CPreferences m_Preferences;
    CActionTemplateManager m_Templates;
    CString m_strVariable;
    CString m_strReference;
    std::vector<CString> m_Topics;
    std::vector<CString> m_ActionHelp;
    int m_nGlobalFunctions = 0;
    std::function<std::unique_ptr<IRegFileImporter>()> m_MakeImporter;
    bool m_bActionDialogs = false;
    // Gets this same object under both interfaces, so a category chosen in the dialogs comes back
    // to m_strLastCategory.
    CActionDialogs m_ActionDialogs{*this, *this};
    CString m_strLastCategory;
    bool m_bProjectFiles = true;
    bool m_bSpelling = false;  // loading dictionaries is for the tests of spelling
    bool m_bMultilineEditor = false;
    CString m_strMultilineAnswer;
    std::vector<CString> m_MultilineShown;
};
