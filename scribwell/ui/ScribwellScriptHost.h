#pragma once
// What the action dialogs (and their argument grids) ask of the script editor: the library's global
// variables to insert, the action dialogs with the profile's last category, the multi-line text dialog for
// "multiline" arguments, plain text for "file" arguments, no project files and no spelling check.

#include "scripting/ActionWizardHost.h"
#include "scripting/CodeEditorHost.h"
#include "scripting/ui/ActionDialogs.h"
#include "shell/ProgramPictures.h"

class CScribwellScriptHost : public ICodeEditorHost, public IActionWizardHost {
public:
    static constexpr const char* kActionsSection = "Actions";
    static constexpr const char* kLastCategoryEntry = "LastSelectedActionCategory";

    void GetVariableNames(CStringList& names) override;
    bool ChooseVariable(const CStringList& names, CString& strName) override;
    bool ChooseFileReference(CString&) override { return false; }
    void DisplayHelpTopic(const CString& strTopicId) override;
    IActionDialogs* GetActionDialogs() override { return &m_ActionDialogs; }

    CString GetLastActionCategory() override;
    void SetLastActionCategory(const CString& strCategory) override;
    bool HasProjectFiles() override { return false; }
    /// The multi-line text dialog; false when it was cancelled.
    bool EditMultilineText(CString& strText) override;
    CPreferences* GetSpellingPreferences() override { return nullptr; }
    const CDirectoryManager& GetDirectories() override;

private:
    CActionDialogs m_ActionDialogs{*this, *this, {0, BITMAP_SCRIBWELL_ACTION_TABS}};
};
