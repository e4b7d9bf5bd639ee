#pragma once
// A property-grid item for a font description: shows "Face; 12pt" and opens the font dialog from its
// in-place button. The chosen font is written straight into the bound description once the grid has
// accepted the change (a page that vetoes it keeps the old font).

#include "common/VLFont.h"

#include <wx/propgrid/property.h>

#include <optional>

class CVLPropertyGridItemFont : public wxPGProperty {
public:
    /// The description is not owned.
    CVLPropertyGridItemFont(const wxString& strCaption, CVLFont* pFont);

    /// Binds the description and shows it.
    void SetFont(CVLFont* pFont);
    CVLFont* GetFont() const { return m_pFont; }
    /// "%s; %ipt": the face and the size in points on the screen.
    static wxString FormatFont(const CVLFont& font);

    /// The in-place button: the font dialog (TrueType screen fonts with effects) on the bound font; true
    /// when the user chose a font, which is then the pending value of the grid's change.
    bool ChooseFont(wxPropertyGrid* pGrid);

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& strText, int argFlags = 0) const override;
    void OnSetValue() override;
    void OnValidationFailure(wxVariant& pendingValue) override;
    bool OnEvent(wxPropertyGrid* pGrid, wxWindow* pPrimary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

private:
    CVLFont* m_pFont = nullptr;
    std::optional<CVLFont> m_PendingFont;  // chosen, waiting for the grid's acceptance
};
