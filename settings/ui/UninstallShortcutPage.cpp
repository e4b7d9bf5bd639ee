#include "settings/ui/UninstallShortcutPage.h"

#include "settings/UninstallData.h"

namespace {

constexpr SUninstallEntryIds kIds = {
    CUninstallShortcutPage::ID_CREATE_CHECK,     "Create an uninstall &shortcut in the application folder",
    CUninstallShortcutPage::ID_DESCRIPTION_EDIT, "&Description:",
    CUninstallShortcutPage::ID_COMMENT_EDIT,     "&Comment:",
    CUninstallShortcutPage::ID_ICON_FILE_EDIT,   CUninstallShortcutPage::ID_ICON_INDEX_EDIT,
    CUninstallShortcutPage::ID_ICON_INDEX_SPIN,  CUninstallShortcutPage::ID_BROWSE_BUTTON,
    CUninstallShortcutPage::kIconIndexMax,       "*.*",
};

}  // namespace

CUninstallShortcutPage::CUninstallShortcutPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall)
    : CUninstallEntryPage(pBook, "Shortcut", doc, "UNINSTALL_SHORTCUT", uninstall, kIds,
                          {uninstall.m_CreateAppFldSC, uninstall.m_AppFldSCDesc, uninstall.m_SCComment,
                           uninstall.m_UseCustomAppFldSCIcon, uninstall.m_AppFldCustomIconFN,
                           uninstall.m_AppFolderSCIconIndex})
{
    CreateControls(nullptr);
}
