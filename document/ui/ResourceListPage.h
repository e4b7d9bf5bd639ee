#pragma once
// What the list pages of the sheets share: the picture buttons beside the list, the pop-up menus
// of commands, which command applies to the list's rows and selection, and the page's help topic. Every
// command runs as a menu command of the page's list, so the list's own commands (undo, the clipboard,
// remove, the moves) and the page's (add, properties, ...) take one road from a button, a key and a menu.

#include "common/ui/VLResizePropPage.h"
#include "settings/ListPageStates.h"

#include <wx/artprov.h>

#include <memory>
#include <utility>
#include <vector>

class CDesignDoc;
class CManagerListCtrl;
class IClipboardObjectKind;
class wxButton;
class wxMenu;
class wxSizer;

class CResourceListPage : public CVLResizePropPage {
public:
    /// One item of a pop-up menu: a command with its label; a command of 0 is a separator.
    struct SMenuItem {
        int nCommand;
        const char* pszLabel;
    };
    /// The list commands' menu in its usual order, from undo to properties.
    static const std::vector<SMenuItem>& GetListMenuItems();

    /// The menu as it would open now: its items carry ToWxMenuId and are enabled by IsCommandEnabled.
    std::unique_ptr<wxMenu> BuildMenu(const std::vector<SMenuItem>& items) const;
    /// Runs the command as a menu command of the list, then brings the buttons up to date.
    virtual void RunCommand(int nCommand);
    /// Undo and redo by the list's store, paste by the clipboard, the others by the selection; commands
    /// of the page's own are enabled.
    virtual bool IsCommandEnabled(int nCommand) const;
    /// Enables each button as its command is.
    void UpdateButtons();
    /// The menu of a right click in the list; none by default.
    virtual std::vector<SMenuItem> GetContextMenuItems() const { return {}; }
    /// The context menu as it opens now: the items' menu, null without items; a page adds its submenus.
    virtual std::unique_ptr<wxMenu> BuildContextMenu() const;
    void OnHelp() override;

    const char* GetHelpTopic() const { return m_pszHelpTopic; }
    CManagerListCtrl* GetList() const { return m_pList; }

protected:
    CResourceListPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic);

    /// The page's list, made and filled by the derived page, and the clipboard kind of its rows (null: none);
    /// columns too narrow for their header's text are widened.
    void SetList(CManagerListCtrl* pList, const IClipboardObjectKind* pKind);
    /// The page's layout: the list, growing with the page, above the row of buttons.
    void LayOutList(wxWindow* pList, wxSizer* pButtons);
    /// A button with a 16 x 16 picture, a label (may be empty) and a tip; a click runs the command.
    wxButton* MakeButton(int nId, const wxString& strLabel, int nIconId, const char* pszTip, int nCommand);
    /// Shows the menu at the point of the window and runs the command of the item chosen.
    void ShowMenu(wxWindow& window, const wxPoint& point, const std::vector<SMenuItem>& items);
    void ShowMenu(wxWindow& window, const wxPoint& point, wxMenu& menu);
    CListPageStates GetStates() const;

    CDesignDoc& m_Doc;

private:
    void OnListSelectionChanged(wxCommandEvent& event);
    void OnListEditItem(wxCommandEvent& event);
    void OnListContextMenu(wxContextMenuEvent& event);

    const char* m_pszHelpTopic;
    CManagerListCtrl* m_pList = nullptr;
    const IClipboardObjectKind* m_pKind = nullptr;
    std::vector<std::pair<wxButton*, int>> m_Buttons;  // each with its command
};
