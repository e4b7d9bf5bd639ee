#pragma once
// Typed text is committed through a dialog: by its OK (or Apply, a wizard's Next, a find dialog's Find and
// Replace) and by leaving a page of its book. The guard, a filter on every event of the program, refuses
// such a commit while a text field of the dialog (or of the page left) holds characters that the code page
// cannot hold, and a property-grid cell refuses such a value when it is entered. The field is named with
// its characters and keeps the focus, so nothing is kept as "?" without a word. What commits text outside
// those paths asks CheckFields or CheckText itself.

#include <wx/eventfilter.h>
#include <wx/string.h>

class wxBookCtrlEvent;
class wxCommandEvent;
class wxPropertyGridEvent;
class wxWindow;

class CUnheldTextGuard : public wxEventFilter {
public:
    /// Filters the program's events for its lifetime.
    CUnheldTextGuard();
    ~CUnheldTextGuard() override;
    CUnheldTextGuard(const CUnheldTextGuard&) = delete;
    CUnheldTextGuard& operator=(const CUnheldTextGuard&) = delete;

    /// True when every text field in the window, at any depth (property-grid cells among them), fits the
    /// code page; otherwise says which field and which characters, focuses the field and returns false.
    static bool CheckFields(wxWindow& window);
    /// The same without a word.
    static bool FieldsFit(wxWindow& window);
    /// True when the text fits; otherwise says so, naming the field, and returns false.
    static bool CheckText(const wxString& strText, const wxString& strField);
    /// The name a user reads for a field: its label, the group or page it is on, or its window's title.
    static wxString FieldName(wxWindow& field);

    int FilterEvent(wxEvent& event) override;

private:
    static int OnButton(wxCommandEvent& event);
    static int OnPageChanging(wxBookCtrlEvent& event);
    static int OnCellChanging(wxPropertyGridEvent& event);
};
