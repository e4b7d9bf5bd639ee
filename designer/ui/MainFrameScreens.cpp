// The main window's screen sheets: the installer's and the uninstaller's screens.

#include "designer/ui/MainFrame.h"

#include "designer/ui/DesignScriptHost.h"
#include "designer/ui/MainFrameCommands.h"
#include "screendesign/ui/ScreensSheet.h"

void CMainFrame::BindScreenCommands()
{
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_SCREENS, [this] { (void)ShowScreens(false); }, notBuilding);
    SetCommandHandler(
        ID_UNINSTALL_SCREENS, [this] { (void)ShowScreens(true); }, notBuilding);
}

bool CMainFrame::ShowScreens(bool bUninstall)
{
    CScreensSheet sheet(this, m_Doc, GetScriptHost(), bUninstall);
    if (!sheet.RunModal())
        return false;
    UpdateTitle();
    return true;
}
