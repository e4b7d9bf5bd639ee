#pragma once
// The screen list of one before or after stage: the stage's screens with a live preview of the selected
// one; add from the gallery, create one of a chosen kind (Ctrl+F9), edit in the Screen Properties sheet,
// remove, move and drag, the clipboard, its own undo, preview as the setup shows it, and the Advanced
// commands (add to the gallery, export and import a language's texts). It edits the project's list in
// place; the sheet keeps the stage's backup.

#include "document/ui/ResourceListPage.h"
#include "screendesign/ScreenClipboardKind.h"

class CObList;
class CScreenPreviewWindow;
class CScreensListCtrl;
class CTSYScreenBase;
class IScriptEditorHost;

class CScreensManagerPage : public CResourceListPage {
public:
    enum {
        IDD = 1161,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_EDIT_BUTTON = 1331,
        ID_UP_BUTTON = 1334,
        ID_DOWN_BUTTON = 1335,
        ID_ADVANCED_BUTTON = 1338,
        ID_PREVIEW = 1864,
    };

    CScreensManagerPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, IScriptEditorHost& host,
                        const char* pszHelpTopic);

    /// Set by the sheet before it is shown: the stage's list, the gallery stage bit and the remembered row.
    void SetStage(CObList* pScreens, int nGalleryStage, int nSelectedRow);
    /// The row selected when the page was last left (-1: none).
    int GetSelectedRow() const { return m_nSelectedRow; }

    void RunCommand(int nCommand) override;
    bool IsCommandEnabled(int nCommand) const override;
    std::vector<SMenuItem> GetContextMenuItems() const override;
    /// The list's menu with the Advanced submenu before Preview.
    std::unique_ptr<wxMenu> BuildContextMenu() const override;
    void OnSetActive() override;
    bool OnKillActive() override;

    /// The Advanced menu as it opens now: add to the gallery, the language submenu of the one selected
    /// screen (else a disabled placeholder) and the import.
    std::unique_ptr<wxMenu> BuildAdvancedMenu() const;
    CScreensListCtrl* GetScreenList() const { return m_pList; }
    CScreenPreviewWindow* GetPreview() const { return m_pPreview; }
    CTSYScreenBase* GetSelectedScreen() const;

private:
    void CreateControls();
    void OnCommand(wxCommandEvent& event);
    void OnListKey(wxKeyEvent& event);
    void OnDropped(wxCommandEvent& event);
    void OnAdvanced(wxCommandEvent& event);
    void UpdatePreview();
    void ShowRemadeScreens();
    void ShowRow(int nRow);
    void AddFromGallery();
    void EditScreen();
    void CreateScreenOfKind();
    void PreviewScreen();
    void CopyScreens();
    void PasteScreens();
    void AddScreenToGallery();
    void ExportScreenStrings(int nTable);
    void ImportScreenStrings();

    IScriptEditorHost& m_Host;
    CObList* m_pScreens = nullptr;
    int m_nGalleryStage = 1;
    int m_nSelectedRow = -1;
    CScreenClipboardKind m_ClipboardKind;
    CScreensListCtrl* m_pList = nullptr;
    CScreenPreviewWindow* m_pPreview = nullptr;
};
