#pragma once
// The argument grid of the action pages: under one category named after the action, a row per argument of
// its template with the editing its data type asks for, then the result variable's row, with the
// description of the selected row in the help area below. Storing checks every value before the action
// takes any. The keyboard enters it into a row's field, goes from row to row with Up and Down, and leaves
// it with Tab, as any other control.

#include "platform/mfc/String.h"
#include "scripting/ActionArgumentStore.h"
#include "scripting/ActionObject.h"

#include <wx/propgrid/manager.h>

#include <vector>

class CActionTemplate;
class CTSYAction;
class CTSYXTPPropertyGridItem;
class IActionWizardHost;
class ICodeEditorHost;
class wxFocusEvent;
class wxPGProperty;
class wxKeyEvent;
class wxSizeEvent;

class CVLActionSettingsGrid : public wxPropertyGridManager, public IActionArgumentRows {
public:
    enum { ID_GRID = 1731 };
    static constexpr double kDividerRatio = 0.3;
    static constexpr int kHelpHeight = 65;
    static constexpr const char* kCreationFailedText = "Action grid could not be created.";
    static constexpr const char* kCreationFailedCaption = "Creation Error";
    static constexpr const char* kValidationCaption = "Data Validation Error";

    /// The hosts (not owned; either may be null) answer the rows' buttons and inserts.
    CVLActionSettingsGrid(ICodeEditorHost* pEditorHost, IActionWizardHost* pWizardHost);

    /// Makes the window and fills it; false without action or template, or when the window cannot be made.
    /// The action, template and object list are not owned.
    [[nodiscard]] virtual bool Create(wxWindow* pParent, wxWindowID nId, CTSYAction* pAction,
                                      const CActionTemplate* pTemplate, const CActionObjectList* pObjects);
    /// The look the pages give it: the divider at 0.3 of the width, the help area 65 pixels high.
    void ApplyLook();

    void SetTemplate(const CActionTemplate* pTemplate) { m_pTemplate = pTemplate; }
    /// Builds the rows from the action and its template; nothing without either.
    void Fill();
    void Empty();
    /// Checks the rows and writes them into the action; true without action or template (nothing done).
    [[nodiscard]] bool StoreValues(CString& strError, CTSYAction& action);
    /// As StoreValues, and a failure is shown to the user.
    bool StoreValuesOrSay(CTSYAction& action);
    /// The box of a page whose grid could not be made.
    static void SayCreationFailed();
    /// The names of the object list's controls of the type ("AllCtrls": all), the list's order reversed.
    std::vector<CString> GetObjectNames(const CString& strType) const;

    /// The first row of the caption, or null.
    CTSYXTPPropertyGridItem* FindRow(const CString& strCaption) const;
    bool FindRowValue(const CString& strCaption, CString& strValue) const override;

private:
    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnGridFocus(wxFocusEvent& event);
    /// Up or Down from a row's field; false for other keys and outside a field.
    bool StepFromField(int nKeyCode);
    /// The argument row above or below; null past the first or the last.
    wxPGProperty* NeighbourRow(const wxPGProperty* pRow, bool bBelow);
    /// The selected row's field takes the focus; with none selected, the first argument's.
    void FocusChosenRow();
    /// Selects the row, its field focused and its help shown.
    void FocusRow(wxPGProperty* pRow);

    ICodeEditorHost* m_pEditorHost;
    IActionWizardHost* m_pWizardHost;
    CTSYAction* m_pAction = nullptr;
    const CActionTemplate* m_pTemplate = nullptr;
    const CActionObjectList* m_pObjects = nullptr;
};
