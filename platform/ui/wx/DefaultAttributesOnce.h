#pragma once
// The toolkit works out a control's default colours and font from a style it builds for the widget on every
// call, and each paint context asks three times. A control that draws itself asks once per class: its look
// does not depend on the window it stands in.

#include <wx/window.h>

/// The first answer of ask() for the class TClass, kept for the program's life.
template <typename TClass, typename TAsk>
const wxVisualAttributes& DefaultAttributesOnce(TAsk ask)
{
    static const wxVisualAttributes s_Attributes = ask();
    return s_Attributes;
}
