#pragma once
// The filter choice of the file lists: "(No filter)" and the document's filters by name. Choosing one
// sets the document's current filter and refreshes both file lists.

#include <wx/combobox.h>

class CDesignDoc;

class CFiltersComboBox : public wxComboBox {
public:
    static constexpr const char* kNoFilter = "(No filter)";

    CFiltersComboBox(wxWindow* pParent, wxWindowID nId, CDesignDoc& doc);

    /// Refills the entries from the document's filters and selects the document's choice.
    void FillFilters();
    /// Selects the document's choice: its filter when filtering is on and the filter exists, else
    /// "(No filter)".
    void ShowCurrentFilter();
    /// Makes the entry the document's choice and refreshes the file lists (what choosing it does).
    void ApplySelection(int nIndex);

private:
    void OnSelect(wxCommandEvent& event);

    CDesignDoc& m_Doc;
};
