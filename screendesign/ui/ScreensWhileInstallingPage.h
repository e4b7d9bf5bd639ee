#pragma once
// The progress screen of a while stage: whether it is shown, which screen it is with a live preview, a
// replacement from the gallery, the Screen Properties sheet, and the Advanced commands. The stage keeps
// only its first screen; the sheet keeps the stage's backup and writes the show flag back on OK.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

#include <memory>

class CDesignDoc;
class CDuringInstallingScreenData;
class CScreenPreviewWindow;
class CTSYScreenBase;
class IScriptEditorHost;
class wxCheckBox;
class wxMenu;
class wxTextCtrl;

class CScreensWhileInstallingPage : public CVLResizePropPage {
public:
    enum {
        IDD = 1370,
        ID_SHOW_CHECK = 1012,
        ID_REPLACE_BUTTON = 1018,
        ID_EDIT_BUTTON = 1331,
        ID_ADVANCED_BUTTON = 1338,
        ID_NAME_EDIT = 1360,
        ID_PREVIEW = 1864,
    };
    static constexpr const char* kInstallTitle = "While Installing";
    static constexpr const char* kNoScreen = "No screen has been configured";
    static constexpr const char* kReplaceWarning =
        "Warning: Selecting a different screen from the gallery will overwrite your current screen with its "
        "settings.";

    /// bUninstall: the While Uninstalling page, with its own check box caption.
    CScreensWhileInstallingPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, IScriptEditorHost& host,
                                CDuringInstallingScreenData& data, int nGalleryStage, const char* pszHelpTopic,
                                bool bUninstall);

    /// The show-progress flag as the check box holds it.
    bool GetShowProgress() const;
    /// The first screen of the stage, or null.
    CTSYScreenBase* GetCurrentScreen() const;

    void OnSetActive() override;
    void OnHelp() override;
    /// The replacement from the gallery, after its dialog chose the file.
    void ReplaceScreen(const CString& strPath);
    void EditScreen();
    /// The Advanced menu's commands: add to the gallery, export a language's texts, import texts.
    void RunCommand(int nCommand);
    /// The Advanced menu for the current screen; null without one, as the button then opens nothing.
    std::unique_ptr<wxMenu> BuildAdvancedMenu() const;

    wxCheckBox* GetShowCheck() const { return m_pShow; }
    wxTextCtrl* GetNameEdit() const { return m_pName; }
    CScreenPreviewWindow* GetPreview() const { return m_pPreview; }

private:
    void CreateControls();
    void ApplyCheck();
    void ShowCurrent();
    void UpdateName();
    void OnReplace(wxCommandEvent& event);
    void OnAdvanced(wxCommandEvent& event);
    void AddScreenToGallery();
    void ImportScreenStrings();

    CDesignDoc& m_Doc;
    IScriptEditorHost& m_Host;
    CDuringInstallingScreenData& m_Data;
    int m_nGalleryStage;
    const char* m_pszHelpTopic;
    wxCheckBox* m_pShow = nullptr;
    wxTextCtrl* m_pName = nullptr;
    CScreenPreviewWindow* m_pPreview = nullptr;
};
