#pragma once
// The script editor's action library, loaded once at start-up and handed to every script window: the
// action templates of the actions folder, the constants, the global variables and the code templates.

#include "scribwell/VLCodeEditOb.h"
#include "scripting/ActionTemplateManager.h"
#include "scripting/CodeTemplateManager.h"

#include <vector>

namespace scribwell {

class CActionTemplateManager {
public:
    CActionTemplateManager() = default;
    virtual ~CActionTemplateManager() = default;
    CActionTemplateManager(const CActionTemplateManager&) = delete;
    CActionTemplateManager& operator=(const CActionTemplateManager&) = delete;

    /// The program's library, made (empty) on first use.
    static CActionTemplateManager& GetInstance();
    static void DeleteInstance();

    /// The four loads in this order; the first that fails ends the chain and the later files stay unread.
    bool LoadAll(const CString& strActionsFolder, const CString& strConstantsFile, const CString& strGlobalsFile,
                 const CString& strCodeTemplatesFile);
    /// Replaces the templates by those of the folder's "*.xml" files; false when the folder is missing or
    /// a file does not read, and the templates of the files before it stay.
    bool LoadActionFolder(const CString& strFolder);
    /// Root "Constants", each "Constant" with "Name" and optional "Value"; false when the file is missing,
    /// unreadable or has no such root.
    bool LoadConstants(const CString& strFile);
    /// Root "Globals", each "GlobalVar" with "Name" and optional "Value".
    bool LoadGlobals(const CString& strFile);
    /// Always true: a missing file leaves no code templates.
    bool LoadCodeTemplates(const CString& strFile);

    const CObList& GetActionTemplates() const { return m_Actions.GetTemplates(); }
    const std::vector<CVLCodeEditOb>& GetConstants() const { return m_Constants; }
    const std::vector<CVLCodeEditOb>& GetGlobals() const { return m_Globals; }
    const CCodeTemplateManager& GetCodeTemplates() const { return m_CodeTemplates; }
    CCodeTemplateManager& GetCodeTemplates() { return m_CodeTemplates; }
    /// The first template of exactly that name (letter case counts), or null.
    const CActionTemplate* FindActionTemplate(const CString& strName) const { return m_Actions.FindTemplate(strName); }

private:
    ::CActionTemplateManager m_Actions;
    std::vector<CVLCodeEditOb> m_Constants;
    std::vector<CVLCodeEditOb> m_Globals;
    CCodeTemplateManager m_CodeTemplates;
};

/// The program library's template of that name, or null.
const CActionTemplate* FindActionTemplate(const CString& strName);

}  // namespace scribwell
