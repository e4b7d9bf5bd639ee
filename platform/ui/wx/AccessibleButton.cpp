#include "platform/ui/wx/AccessibleButton.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void ExposeAsPushButton(wxWindow& window, const wxString& strName)
{
    GtkWidget* pWidget = window.GetHandle();
    if (!pWidget)
        return;
    AtkObject* pAccessible = gtk_widget_get_accessible(pWidget);
    atk_object_set_role(pAccessible, ATK_ROLE_PUSH_BUTTON);
    atk_object_set_name(pAccessible, strName.utf8_str());
}
