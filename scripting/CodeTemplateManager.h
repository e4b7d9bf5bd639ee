#pragma once
// The code templates of the code-templates file, in file order. Menus offer them by command id.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CCodeTemplate;

class CCodeTemplateManager {
public:
    static constexpr int kFirstCommandId = 20000;
    static constexpr int kFirstMenuItemId = 666;

    CCodeTemplateManager() = default;
    CCodeTemplateManager(const CCodeTemplateManager&) = delete;
    CCodeTemplateManager& operator=(const CCodeTemplateManager&) = delete;
    virtual ~CCodeTemplateManager();

    /// Replaces the templates by those of the file ("VLCodeTemplates" root). A missing or unreadable file
    /// leaves the list empty; a template without "Name" or "Top" is skipped. Kept templates get the command
    /// ids 20000, 20001, ...
    void LoadFile(const CString& strPath);
    void Clear();

    /// Gives the templates the ids of a popup menu's items, 666 upward, as each time the menu is built.
    void AssignMenuItemIds();
    /// The template of that command id, or null.
    const CCodeTemplate* FindByCommandId(int nCommandId) const;

    const CObList& GetTemplates() const { return m_Templates; }
    /// The list the quick-scripts menu numbers as it lists it.
    CObList& GetTemplates() { return m_Templates; }

private:
    void AssignIds(int nFirst);

    CObList m_Templates;  // of CCodeTemplate, owned
};
