#pragma once
// The quick scripts in a menu of the main frame: the placeholder item (ID_SCRIPT_QUICK_SCRIPTS) stands
// where the code templates are listed, and each opening of the menu lists them anew by name, so a changed
// list shows the next time. Without a list, or while the bars are customised, the placeholder shows.

#include <wx/menu.h>

class CObList;

class CQuickScriptsMenu {
public:
    /// The menu holds the placeholder; the list (CCodeTemplate, not owned) may be null.
    CQuickScriptsMenu(wxMenu& menu, CObList* pTemplates);
    ~CQuickScriptsMenu();
    CQuickScriptsMenu(const CQuickScriptsMenu&) = delete;
    CQuickScriptsMenu& operator=(const CQuickScriptsMenu&) = delete;

    /// The rebuild, when the menu opens: the items after the placeholder go, the templates are numbered
    /// from 20000 and listed in the placeholder's place.
    void OnPopup(bool bCustomizing = false);
    bool IsPlaceholderShown() const { return m_pDetached == nullptr; }
    wxMenu& GetMenu() const { return m_Menu; }

private:
    wxMenu& m_Menu;
    CObList* m_pTemplates;
    bool m_bHasPlaceholder = false;
    size_t m_nPlace = 0;  // where the placeholder stands, or stood
    wxMenuItem* m_pDetached = nullptr;  // the placeholder while it is hidden; owned then
};
