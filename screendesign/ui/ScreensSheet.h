#pragma once
// The "Screens" sheet (Before, While and After Installing) and the "Uninstall Screens" sheet (the same three
// stages of the uninstaller). The pages edit the project's stage lists in place, so the stages (and the
// project's theme name) are kept in memory before the sheet is shown: Cancel puts them back byte for byte.
// OK writes the show-progress flags and the remembered rows back, with one undo checkpoint and the
// modified mark.

#include "common/ui/VLResizePropSheet.h"
#include "screendesign/MemoryBackup.h"

#include <array>

class CAppearanceThemePage;
class CDesignDoc;
class CDuringInstallingScreenData;
class CObList;
class CScreensManagerPage;
class CScreensWhileInstallingPage;
class IScriptEditorHost;

class CScreensSheet : public CVLResizePropSheet {
public:
    static constexpr const char* kInstallCaption = "Screens";
    static constexpr const char* kUninstallCaption = "Uninstall Screens";
    static constexpr const char* kCopyFailed = "The screens could not be copied.";

    CScreensSheet(wxWindow* pParent, CDesignDoc& doc, IScriptEditorHost& host, bool bUninstall);

    /// Shows the sheet; true when OK kept the changes.
    bool RunModal();
    void Commit();
    void Restore();

    /// The theme page of the "Screens" sheet; null in the "Uninstall Screens" sheet.
    CAppearanceThemePage* GetThemePage() const { return m_pTheme; }
    CScreensManagerPage* GetBeforePage() const { return m_pBefore; }
    CScreensWhileInstallingPage* GetWhilePage() const { return m_pWhile; }
    CScreensManagerPage* GetAfterPage() const { return m_pAfter; }

private:
    void CreatePages();
    bool StoreBackup();

    CDesignDoc& m_Doc;
    IScriptEditorHost& m_Host;
    bool m_bUninstall;
    CObList& m_BeforeScreens;
    CDuringInstallingScreenData& m_DuringScreens;
    CObList& m_AfterScreens;
    std::array<CMemoryBackup, 3> m_Backups;  // before, while, after
    CString m_strOldTheme;
    BOOL m_bWasModified = FALSE;
    bool m_bKept = false;
    CAppearanceThemePage* m_pTheme = nullptr;
    CScreensManagerPage* m_pBefore = nullptr;
    CScreensWhileInstallingPage* m_pWhile = nullptr;
    CScreensManagerPage* m_pAfter = nullptr;
};
