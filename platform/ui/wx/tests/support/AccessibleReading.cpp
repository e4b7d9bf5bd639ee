/*
 * Reads a window's accessible object through ATK and copies the results into plain C++ values, so
 * callers need not handle GTK types or references. Both readers first pick the widget that stands
 * for the client area, then check that it offers a text before asking for one.
 */
#include "platform/ui/wx/tests/support/AccessibleReading.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

AtkObject* AccessibleOf(wxWindow& window)
{
    // In wxGTK m_wxwindow is the widget of a client area that wx draws itself. Native controls
    // have none, so their main widget is used.
    return gtk_widget_get_accessible(window.m_wxwindow ? window.m_wxwindow : window.m_widget);
}

std::string TakeText(gchar* pText)
{
    // ATK hands over a string the caller must free, or null, which reads as empty.
    std::string text = pText ? pText : "";
    g_free(pText);
    return text;
}

}  // namespace

SAccessibleReading ReadAccessible(wxWindow& window)
{
    SAccessibleReading reading;
    AtkObject* pAccessible = AccessibleOf(window);
    reading.strRole = atk_role_get_name(atk_object_get_role(pAccessible));
    AtkStateSet* pStates = atk_object_ref_state_set(pAccessible);
    reading.bMultiLine = atk_state_set_contains_state(pStates, ATK_STATE_MULTI_LINE);
    // The state set came with its own reference, which is released here.
    g_object_unref(pStates);
    reading.bText = ATK_IS_TEXT(pAccessible);
    // Without a text the counts stay at -1, which keeps this case apart from an empty text with 0
    // characters.
    if (!reading.bText)
        return reading;
    // An end offset of -1 means up to the end of the text.
    reading.text = TakeText(atk_text_get_text(ATK_TEXT(pAccessible), 0, -1));
    reading.nCharacters = atk_text_get_character_count(ATK_TEXT(pAccessible));
    reading.nCaret = atk_text_get_caret_offset(ATK_TEXT(pAccessible));
    return reading;
}

std::string ReadAccessibleRange(wxWindow& window, int nFirst, int nLast)
{
    AtkObject* pAccessible = AccessibleOf(window);
    return ATK_IS_TEXT(pAccessible) ? TakeText(atk_text_get_text(ATK_TEXT(pAccessible), nFirst, nLast)) : std::string();
}
