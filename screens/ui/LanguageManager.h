#pragma once
// The Languages page: the project's languages with their default mark and message file; add a known
// language or a browsed message file, remove, make default, undo and redo. It edits the project's list in
// place (the sheet's owner keeps the copy for Cancel) and cannot be left without exactly one default.

#include "common/Undo.h"
#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

class CLanguagesListCtrl;
class CObList;
class CTSYHelpTopicDisplayer;
class CTSYLanguageMapManager;
class wxButton;

class CLanguageManager : public CVLResizePropPage, public CUndo {
public:
    enum {
        IDD = 1175,
        ID_LIST = 1028,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_DEFAULT_BUTTON = 1018,
        ID_BROWSE_BUTTON = 1019,
        ID_WEB_BUTTON = 1928,
    };
    static constexpr int ID_MAKE_DEFAULT = 33079;
    static constexpr const char* kLanguageModulesPage = "https://www.tessaly.org/route.php?pid=tsy80languages";
    static constexpr const char* kWebFailedFormat =
        "Failed to open the Tessaly Languages download\npage on the Web.  Error # %d";

    CLanguageManager(wxWindow* pBook, CObList& languages, const CTSYLanguageMapManager& known);

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnKillActive() override;
    void OnHelp() override;
    /// The displayer the Help button asks for the topic.
    void SetHelpTopic(CTSYHelpTopicDisplayer* pHelp, const char* pszTopic);

    /// Runs a command as its button, key or menu item does (the list commands' ids, ID_MAKE_DEFAULT).
    void RunCommand(int nCommand);
    bool IsCommandEnabled(int nCommand) const;
    void AddLanguage();
    /// The browse command after its file dialog.
    void AddMessageFile(const CString& strPath);
    void BrowseLanguageModule();
    /// Opens the maker's page of language modules with the desktop's opener; a failure is said.
    void OpenLanguageModulesPage();
    CLanguagesListCtrl* GetList() const { return m_pList; }

private:
    void CreateControls();
    void UpdateButtons();
    void ShowNewRow();
    void RemoveLanguages();
    void MakeDefault();
    void OnKey(wxKeyEvent& event);

    CObList& m_Languages;
    const CTSYLanguageMapManager& m_Known;
    CLanguagesListCtrl* m_pList = nullptr;
    CTSYHelpTopicDisplayer* m_pHelp = nullptr;
    const char* m_pszHelpTopic = "";
};
