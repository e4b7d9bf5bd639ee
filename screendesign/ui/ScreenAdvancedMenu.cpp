/*
 * Builds the menu of advanced commands for one screen and runs its add-to-gallery step. Build
 * leaves the choice of enabled commands to the caller's two flags, and makes the export submenu
 * from the screen's language tables. AddToGallery fills a modal dialog from the screen and hands
 * the entered values to the gallery writer.
 */
#include "screendesign/ui/ScreenAdvancedMenu.h"

#include "document/DesignDoc.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageFile.h"
#include "screendesign/ScreenGalleryWriter.h"
#include "screendesign/ScreenListRules.h"
#include "screendesign/ui/ExportScreenDlg.h"
#include "screens/TSYScreenBase.h"
#include "shell/DirectoryManager.h"

#include <wx/menu.h>

std::unique_ptr<wxMenu> CScreenAdvancedMenu::Build(CTSYScreenBase* pScreen, bool bCanAdd, bool bCanImport)
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->Append(ToWxMenuId(ID_SCREEN_ADD_TO_GALLERY), "Add to &Gallery...")->Enable(bCanAdd);
    if (pScreen) {
        auto* pExport = new wxMenu;
        // Entries are numbered in table order: the third table gets ID_SCREEN_EXPORT_FIRST + 2.
        // Tables past ID_SCREEN_EXPORT_LAST get no entry.
        int nId = ID_SCREEN_EXPORT_FIRST;
        const CObList& tables = pScreen->GetLanguageFiles();
        for (POSITION pos = tables.GetHeadPosition(); pos && nId <= ID_SCREEN_EXPORT_LAST; ++nId)
            pExport->Append(nId, ToWx(static_cast<const CTSYLanguageFile*>(tables.GetNext(pos))->m_Language.m_Name));
        // The parent menu takes ownership of the submenu, hence the plain new above.
        pMenu->AppendSubMenu(pExport, "&Export Language");
    } else {
        pMenu->Append(ToWxMenuId(ID_SCREEN_EXPORT_LANGUAGE), "&Export Language")->Enable(false);
    }
    pMenu->Append(ToWxMenuId(ID_SCREEN_IMPORT_TEXTS), "&Import Language...")->Enable(bCanImport);
    return pMenu;
}

CString CScreenAdvancedMenu::AddToGallery(wxWindow* pParent, CDesignDoc& doc, CTSYScreenBase& screen, bool bWhileStage)
{
    CExportScreenDlg dialog(pParent, doc);
    dialog.m_strName = screen.m_Name;
    dialog.m_strDescription = screen.m_Name + " screen.";
    dialog.m_bWhileStage = bWhileStage;
    // The empty string returned here is the caller's sign that nothing was written.
    if (dialog.ShowModal() != wxID_OK)
        return CString();
    (void)CScreenGalleryWriter::Write(screen, doc.GetDirectories().GetAppFolder(APP_FOLDER_USER_SCREENS),
                                      dialog.m_strName, dialog.m_strDescription, dialog.GetChosenStages());
    return dialog.m_strName;
}
