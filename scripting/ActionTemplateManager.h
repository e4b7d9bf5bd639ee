#pragma once
// Every action template of the program: those of the template files of the actions folder, then those of
// the action plug-ins the project uses. Templates with equal names are all kept; lookups take the first.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CActionPluginManager;
class CActionTemplate;
class CStringList;
class CXMLDocument;

class CActionTemplateManager {
public:
    CActionTemplateManager() = default;
    CActionTemplateManager(const CActionTemplateManager&) = delete;
    CActionTemplateManager& operator=(const CActionTemplateManager&) = delete;
    virtual ~CActionTemplateManager();

    /// Replaces every template by those of the folder's "*.xml" files, read in name order. False when the
    /// folder is missing or a file cannot be read or has no "ActionTemplates" root: reading stops there and
    /// the templates read before stay.
    [[nodiscard]] bool LoadFromFolder(const CString& strFolder);

    /// Replaces the plug-in templates by the actions of the plug-ins of the project's list (each entry
    /// once, in list order). A plug-in whose action XML cannot be read is reported in a box; one that is
    /// not installed is skipped silently. Always true.
    bool LoadPluginActions(const CStringList& projectPlugins, const CActionPluginManager& plugins);

    /// The first template of exactly that name, or null.
    const CActionTemplate* FindTemplate(const CString& strName) const;
    /// The action a line of Lua calls: the text before the first "(", after the first "=" in it, trimmed, so
    /// "r1, r2 = Name(a, b)" gives "Name". The text is not read as Lua (strings and comments count as code).
    /// FALSE, the name untouched, for a line with a line feed or without "(", or one naming no template.
    [[nodiscard]] BOOL GetActionNameFromLine(const CString& strLine, CString& strName) const;
    void RemoveAll();

    /// The templates in load order, for the wizard and the editor to walk.
    const CObList& GetTemplates() const { return m_Templates; }

private:
    [[nodiscard]] bool LoadFile(const CString& strPath);
    /// Reads every "Action" of the document's "ActionTemplates" element; false when there is none.
    [[nodiscard]] bool ReadActions(CXMLDocument& doc, const CString& strSource, const CString& strPluginName,
                                   int nOrigin);
    void RemovePluginTemplates();
    void Append(CActionTemplate* pTemplate, const CString& strSource);

    CObList m_Templates;  // of CActionTemplate, owned
};
