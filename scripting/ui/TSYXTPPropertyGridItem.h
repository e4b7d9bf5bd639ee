#pragma once
// A grid row whose text ends up in a script or a setting: a text (with a drop-down of choices that also
// takes typed text, when it has any), edited in the row's own in-place edit, and optionally a button that
// refers to a project file or opens the program's multi-line editor. The argument grid makes one per
// argument, with the escape setting on.

#include "platform/mfc/String.h"
#include "scripting/ActionGridRows.h"
#include "scripting/ui/TSYXTPPropertyGridInplaceEdit.h"

#include <wx/propgrid/props.h>

#include <vector>

class IActionWizardHost;
class ICodeEditorHost;

class CTSYXTPPropertyGridItem : public wxStringProperty {
public:
    CTSYXTPPropertyGridItem(const wxString& strCaption, const wxString& strValue);

    /// Who answers the button and the edit's inserts (not owned; either may be null).
    void SetHosts(ICodeEditorHost* pEditorHost, IActionWizardHost* pWizardHost);
    void SetButtonKind(EActionRowButton nKind) { m_nButton = nKind; }
    /// Off: the value comes from the button alone and the row shows no text field.
    void SetTextEditable(bool bEditable);
    void SetEscape(bool bEscape) { m_Edit.SetEscape(bEscape); }
    void SetChoiceTexts(const std::vector<CString>& choices);

    /// The row's edit, attached to the grid's field while the row is edited.
    CTSYXTPPropertyGridInplaceEdit& GetInplaceEdit() { return m_Edit; }
    /// The button by its kind: a project-file reference becomes the value's SessionVar.Expand call, a
    /// multi-line text its quoted Lua string; true when the value changed.
    bool OnInplaceButtonDown(wxPropertyGrid* pGrid);

    bool OnEvent(wxPropertyGrid* pGrid, wxWindow* pPrimary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

private:
    /// The text as the user sees it now: the field's while the row is edited.
    CString GetShownText() const;

    EActionRowButton m_nButton = ACTION_ROW_BUTTON_NONE;
    ICodeEditorHost* m_pEditorHost = nullptr;
    IActionWizardHost* m_pWizardHost = nullptr;
    CTSYXTPPropertyGridInplaceEdit m_Edit;
};
