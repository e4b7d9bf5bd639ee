#pragma once
// The settings page of a Custom screen in the Screen Properties sheet: the custom-screen editor with a tool
// row under it (Insert with the menu of control types, the list of the screen's controls by their script
// constants, Properties, Remove) and the language selector whose language the screen's texts are shown
// and edited in. The page stores nothing itself: every change goes through the editor into the screen,
// and the sheet's backup of the screen undoes them on Cancel.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

class CDesignDoc;
class CLanguageSelectorComboBox;
class CScreenEditorWnd;
class CTSYScreenCustom;
class wxBitmapButton;
class wxChoice;
class wxHelpEvent;

class CScreenPropsCustom : public CVLResizePropPage {
public:
    enum {
        IDD = 1448,
        ID_SCREEN_FRAME = 1486,
        ID_INSERT = 1450,
        ID_CONTROL_LIST = 1128,
        ID_PROPERTIES = 1059,
        ID_REMOVE = 1046,
        ID_LANGUAGE_LABEL = 1275,
        ID_LANGUAGE_SELECTOR = 1276,
    };
    static constexpr int kScreenWidth = 497;
    static constexpr int kScreenHeight = 362;
    static constexpr const char* kHelpTopic = "CUSTOM_SCREEN_PROPERTIES";
    /// Entry 0 of the control list.
    static constexpr const char* kSelectPrompt = "<Select a control>";

    /// A page of the sheet's book; the screen and the document's packages are borrowed.
    CScreenPropsCustom(wxWindow* pBook, CDesignDoc& doc, CTSYScreenCustom& screen);

    const char* GetHelpTopic() const { return kHelpTopic; }
    /// The page shows: the project's current language in the selector, the screen and the canvas.
    void Activate();
    /// The page is left (also by OK): the screen's control constants are rebuilt for the action editor.
    bool Leave();

    void OnSetActive() override { Activate(); }
    bool OnKillActive() override { return Leave(); }
    void OnHelp() override;

    CScreenEditorWnd* GetEditor() const { return m_pEditor; }
    wxChoice* GetControlList() const { return m_pControlList; }
    CLanguageSelectorComboBox* GetLanguageSelector() const { return m_pLanguages; }

    void OnInsert(wxCommandEvent& event);
    void OnInsertType(wxCommandEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnControlChosen(wxCommandEvent& event);
    void OnSelectionNotice(wxCommandEvent& event);

private:
    void CreateControls();
    wxBitmapButton* MakeToolButton(int nId, int nBitmapId, const char* pszToolTip);
    void FillControlList();
    /// The first entry that begins with the name, without regard to case; entry 0 when none does.
    void SelectListEntry(const CString& strName);
    void SelectCurrentLanguage();

    void OnLanguageChanged(wxCommandEvent& event);
    void OnLanguageDropDown(wxCommandEvent& event);
    void OnReselectLanguage(wxCommandEvent& event);
    void OnHelp(wxHelpEvent& event);

    CDesignDoc& m_Doc;
    CTSYScreenCustom& m_Screen;
    CScreenEditorWnd* m_pEditor = nullptr;
    wxChoice* m_pControlList = nullptr;
    wxBitmapButton* m_pProperties = nullptr;
    CLanguageSelectorComboBox* m_pLanguages = nullptr;
};
