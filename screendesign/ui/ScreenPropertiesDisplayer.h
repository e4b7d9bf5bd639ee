#pragma once
// Runs the Screen Properties sheet for one screen: the pages of its kind (settings, attributes, style,
// actions), a backup of the screen taken before showing and read back on Cancel, and on OK the project
// theme applied again so the screen follows it unless it keeps its own style. The pages write into the live
// screen as the author works; a settings page writes its controls in TransferDataFromWindow. The closed
// sheet is torn down when the displayer goes, so that a caller can show the edited screen first.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"
#include "scripting/ActionObject.h"

#include <memory>

class CDesignDoc;
class CScreenPropsPropertySheet;
class CScriptMultiTabsPage;
class CTSYScreenBase;
class CVLResizePropPage;
class IScriptEditorHost;
class wxWindow;

class CScreenPropertiesDisplayer {
public:
    static constexpr const char* kCaption = "Screen Properties";
    static constexpr const char* kPlacementKey = "ScreenProperties";
    static constexpr const char* kActionsTitle = "Actions";
    static constexpr const char* kOtherKindActionsHelp = "SCREEN_EVENTS";

    CScreenPropertiesDisplayer(CDesignDoc& doc, IScriptEditorHost& host);
    virtual ~CScreenPropertiesDisplayer();

    /// The Name of every screen of the stage; the attributes page refuses a Screen ID another one has.
    CStringList m_StageNames;

    /// IDOK (1) when the sheet closed with OK, IDCANCEL (2) otherwise; a null screen shows nothing.
    int Show(CTSYScreenBase* pScreen, wxWindow* pParent);

    /// The kind's settings page in the book, or null when the kind has none.
    CVLResizePropPage* CreateSettingsPage(wxWindow* pBook);
    /// The kind's attributes page in the book, or null when the kind has none.
    CVLResizePropPage* CreateAttributesPage(wxWindow* pBook);
    /// The help topic of the kind's actions page.
    static const char* GetActionsHelpTopic(int nScreenKind);

private:
    CScriptMultiTabsPage* CreateActionsPage(wxWindow* pBook);

    CDesignDoc& m_Doc;
    IScriptEditorHost& m_Host;
    CTSYScreenBase* m_pScreen = nullptr;
    CActionObjectList m_Objects;
    std::unique_ptr<CScreenPropsPropertySheet> m_pClosedSheet;  // hidden; its pages use the members above
};
