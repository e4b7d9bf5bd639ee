#include "platform/ui/wx/ClipboardWatch.h"

#include <gtk/gtk.h>

CClipboardWatch::~CClipboardWatch()
{
    if (m_nHandler != 0)
        g_signal_handler_disconnect(m_pClipboard, m_nHandler);
}

unsigned long CClipboardWatch::GetState()
{
    if (m_nHandler == 0)
        Watch();
    if (m_nHandler == 0)
        ++m_nChanges;  // unwatched, every look is a change of its own
    return m_nChanges;
}

void CClipboardWatch::Watch()
{
    GdkDisplay* pDisplay = gdk_display_get_default();
    if (!pDisplay || !gdk_display_supports_selection_notification(pDisplay))
        return;
    m_pClipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    m_nHandler = g_signal_connect(m_pClipboard, "owner-change", G_CALLBACK(OnOwnerChange), this);
    ++m_nChanges;  // what was read before the watch began is not known to be current
}

void CClipboardWatch::OnOwnerChange(void*, void*, void* pWatch)
{
    ++static_cast<CClipboardWatch*>(pWatch)->m_nChanges;
}
