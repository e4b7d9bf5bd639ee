#pragma once
// The settings page of a Select Packages screen: the top text, the space-required line with its text and
// the package descriptions, and the tree of categories and project packages the installer offers, edited
// with the package-tree editors' shared windows. Categories take the screen's numbers (at most 128);
// removing one gives its number back and keeps its texts. The page edits the screen in place; the sheet's
// backup undoes it on Cancel.

#include "screendesign/SelectPackagesTreeEdit.h"
#include "screendesign/ui/PackageTreeControls.h"
#include "screendesign/ui/ScreenSettingsPage.h"

class CTSYScreenSelectPackages;

class CScreenPropsSelectPackages : public CScreenSettingsPage {
public:
    enum {
        IDD = 1393,
        ID_TEXTS_FRAME = 1664,
        ID_TOP_LABEL = 1083,
        ID_TOP_TEXT = 1672,
        ID_SHOW_SIZE = 1012,
        ID_SIZE_TEXT = 1819,
        ID_SHOW_DESCRIPTIONS = 1013,
    };
    static constexpr const char* kHelpTopic = "SELECT_PACKAGES_SCREEN_PROPERTIES";

    CScreenPropsSelectPackages(wxWindow* pBook, CDesignDoc& doc, CTSYScreenSelectPackages& screen);

    /// Then the tree's labels in the language just loaded.
    bool TransferDataToWindow() override;
    bool OnKillActive() override { return TransferDataFromWindow(); }

    CSelectPackagesTreeEdit& GetEdit() { return m_Edit; }
    CPackageTreeControls& GetControls() { return m_Controls; }

protected:
    /// The bound fields, then the tree and the show choice.
    void ExchangeScreenControls(bool bSave) override;
    /// The space-required text is enabled while its line is shown.
    void UpdateControlStates() override;

private:
    void CreateControls();
    void ReselectLanguage();

    CTSYScreenSelectPackages& m_SelectScreen;
    CSelectPackagesTreeEdit m_Edit;
    CPackageTreeControls m_Controls;
};
