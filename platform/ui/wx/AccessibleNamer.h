#pragma once
// A screen reader reads a push button by its text and a field by the label linked to it. A button that
// shows only a picture has no text, and no wx field is linked to the label before it, so both read as
// their kind and nothing more. The namer, a filter on every event of the program, names such controls
// once their window is made real (and any control added to it later): a button by its tool tip (a colour
// button by the label before it); a text, combo box, spin box, or a check box or radio button without a
// text, by its label (linked to it as the label that names it), else its hint, tool tip, page or window;
// a field's arrows as the field; a button the program draws, once it reads as a push button, by its text
// or its tool tip.

#include <wx/eventfilter.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <vector>

class wxWindow;

class CAccessibleNamer : public wxEventFilter {
public:
    /// Filters the program's events for its lifetime.
    CAccessibleNamer();
    ~CAccessibleNamer() override;
    CAccessibleNamer(const CAccessibleNamer&) = delete;
    CAccessibleNamer& operator=(const CAccessibleNamer&) = delete;

    /// Names the window and every control in it, at any depth, that its own text does not name.
    static void NameControls(wxWindow& window);
    /// The name the control is given; empty where its own text names it (or nothing can).
    static wxString NameFor(wxWindow& control);

    int FilterEvent(wxEvent& event) override;

private:
    void NamePending();

    // Made real since the last idle time: their owners set tool tips after making them.
    std::vector<wxWeakRef<wxWindow>> m_Pending;
};
