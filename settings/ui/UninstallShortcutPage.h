#pragma once
// The "Uninstall Settings" page of the uninstaller's shortcut in the application folder: its description,
// its comment and its icon.

#include "settings/ui/UninstallEntryPage.h"

class CUninstallShortcutPage : public CUninstallEntryPage {
public:
    enum {
        ID_ICON_FILE_EDIT = 1015,
        ID_ICON_INDEX_SPIN = 1017,
        ID_BROWSE_BUTTON = 1019,
        ID_ICON_INDEX_EDIT = 1028,
        ID_DESCRIPTION_EDIT = 1729,
        ID_COMMENT_EDIT = 1730,
        ID_CREATE_CHECK = 1778,
    };
    /// The spin's own range: the page sets none.
    static constexpr int kIconIndexMax = 100;

    CUninstallShortcutPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall);
};
