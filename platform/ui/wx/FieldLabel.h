#pragma once
// The name a user reads for a control of a dialog, found as Windows finds it, in the order the window lays
// its controls out: the static text just before it, a check box or radio button just before it or one
// further back whose label ends in ":"; a group drawn around it; in a property grid, the label of the cell
// being edited. Another field or a group before it means it has none of its own. The parts of a compound
// control (a picker, a number field with its arrows) take its label.

#include <wx/string.h>

class wxWindow;

struct SFieldLabel {
    wxString strText;
    /// The static text that shows it; null where a group, a check box or a grid cell names the field.
    wxWindow* pLabel = nullptr;
};

/// A text, a list of choices or a spin box: what a label before it names.
bool IsField(wxWindow& window);
/// The label as it reads: without its mnemonic and its closing ":".
wxString CleanLabel(const wxString& strLabel);
/// The field's own label; empty when it has none.
SFieldLabel FindFieldLabel(wxWindow& field);
/// The control laid out just before it in its group; null where it comes first.
wxWindow* ControlBefore(wxWindow& control);
/// The button or text of a colour, font or file picker.
bool IsPickerPart(wxWindow& control);
/// Where the field stands: the caption of the docked pane it is in, the tab of the book page it is on, else
/// its window's title.
wxString FieldPlace(wxWindow& field);
