#pragma once
// The properties of one category of a package tree (a Select Packages screen's, or a package-tree control's
// on a Custom screen): its name and description in each language, Enabled, Install and Expanded. The caller
// sets the screen, the category number and the values, runs the dialog and reads the values back after OK;
// the texts are already in the screen's tables by then. A category without texts starts as "Category001"
// and so on, which every table of the screen then gets.

#include "screendesign/ui/ScreenLanguageDlg.h"

#include "platform/mfc/String.h"

class CTSYEdit;
class CTSYScreenBase;

class CScreenCategoryProps : public CScreenLanguageDlg {
public:
    enum {
        IDD = 1395,
        ID_NAME = 1348,
        ID_DESCRIPTION = 1278,
        ID_ENABLED = 1363,
        ID_INSTALL = 1012,
        ID_EXPANDED = 1013
    };
    static constexpr const char* kHelpTopic = "CATEGORY_PROPERTIES";

    /// The tree number: -99 for a Select Packages screen's tree, else the item number of the Custom
    /// screen's package-tree control.
    CScreenCategoryProps(wxWindow* pParent, int nTree);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CTSYEdit* GetNameField() const { return m_pName; }
    CTSYEdit* GetDescriptionField() const { return m_pDescription; }

    CTSYScreenBase* m_pScreen = nullptr;  // not owned
    int m_nNumber = 0;
    int m_Enabled = 1;
    int m_Install = 1;
    int m_Expanded = 0;

private:
    void Exchange(bool bSave);
    void ExchangeTexts(bool bSave);

    int m_nTree;
    CTSYEdit* m_pName = nullptr;
    CTSYEdit* m_pDescription = nullptr;
};
