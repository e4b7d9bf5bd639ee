#include "platform/ui/wx/AccessibleText.h"

#include <wx/window.h>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <algorithm>

namespace {

using CGetAccessible = AtkObject* (*)(GtkWidget*);

GQuark SourceQuark()
{
    static const GQuark quark = g_quark_from_static_string("tessaly-accessible-text-source");
    return quark;
}

GQuark AccessibleQuark()
{
    static const GQuark quark = g_quark_from_static_string("tessaly-accessible-text");
    return quark;
}

GQuark ToolkitGetterQuark()
{
    static const GQuark quark = g_quark_from_static_string("tessaly-toolkit-get-accessible");
    return quark;
}

// ---- the text -------------------------------------------------------------------------------------------

// The widget goes before its accessible, which the desktop may still hold: a gone widget has no text.
const SAccessibleTextSource* SourceOf(AtkText* pText)
{
    GtkWidget* pWidget = gtk_accessible_get_widget(GTK_ACCESSIBLE(pText));
    if (!pWidget)
        return nullptr;
    return static_cast<const SAccessibleTextSource*>(g_object_get_qdata(G_OBJECT(pWidget), SourceQuark()));
}

std::string TextOf(AtkText* pText)
{
    const SAccessibleTextSource* pSource = SourceOf(pText);
    return pSource && pSource->text ? pSource->text() : std::string();
}

glong CountCharacters(const std::string& text)
{
    return g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
}

// Offsets count characters; an end of -1 (or past the end) is the end.
gchar* GetText(AtkText* pText, gint nStart, gint nEnd)
{
    const std::string text = TextOf(pText);
    const glong nCount = CountCharacters(text);
    const glong nLast = nEnd < 0 || nEnd > nCount ? nCount : nEnd;
    const glong nFirst = std::clamp<glong>(nStart, 0, nLast);
    const gchar* pFirst = g_utf8_offset_to_pointer(text.c_str(), nFirst);
    const gchar* pLast = g_utf8_offset_to_pointer(text.c_str(), nLast);
    return g_strndup(pFirst, static_cast<gsize>(pLast - pFirst));
}

gint GetCharacterCount(AtkText* pText)
{
    return static_cast<gint>(CountCharacters(TextOf(pText)));
}

gint GetCaretOffset(AtkText* pText)
{
    const SAccessibleTextSource* pSource = SourceOf(pText);
    return pSource && pSource->caret ? pSource->caret() : 0;
}

void InitTextInterface(gpointer pInterface, gpointer)
{
    auto* pText = static_cast<AtkTextIface*>(pInterface);
    pText->get_text = GetText;
    pText->get_character_count = GetCharacterCount;
    pText->get_caret_offset = GetCaretOffset;
}

// ---- the accessible: the toolkit's one of a container, with the role and text of a text view ------------

gpointer g_pToolkitClass = nullptr;

void Initialize(AtkObject* pObject, gpointer pData)
{
    ATK_OBJECT_CLASS(g_pToolkitClass)->initialize(pObject, pData);
    pObject->role = ATK_ROLE_TEXT;
}

AtkStateSet* RefStateSet(AtkObject* pObject)
{
    AtkStateSet* pStates = ATK_OBJECT_CLASS(g_pToolkitClass)->ref_state_set(pObject);
    atk_state_set_add_state(pStates, ATK_STATE_MULTI_LINE);
    return pStates;
}

void InitClass(gpointer pClass, gpointer)
{
    g_pToolkitClass = g_type_class_peek_parent(pClass);
    AtkObjectClass* pObjectClass = ATK_OBJECT_CLASS(pClass);
    pObjectClass->initialize = Initialize;
    pObjectClass->ref_state_set = RefStateSet;
}

GType TextAccessibleType()
{
    static const GType type = [] {
        GTypeQuery toolkit;
        g_type_query(GTK_TYPE_CONTAINER_ACCESSIBLE, &toolkit);
        const GType registered =
            g_type_register_static_simple(GTK_TYPE_CONTAINER_ACCESSIBLE, "TessalyTextAccessible", toolkit.class_size,
                                          InitClass, toolkit.instance_size, nullptr, GTypeFlags(0));
        const GInterfaceInfo text{InitTextInterface, nullptr, nullptr};
        g_type_add_interface_static(registered, ATK_TYPE_TEXT, &text);
        return registered;
    }();
    return type;
}

// ---- handing it out ---------------------------------------------------------------------------------------

void Forget(GtkWidget* pWidget, gpointer)
{
    if (gpointer pAccessible = g_object_steal_qdata(G_OBJECT(pWidget), AccessibleQuark())) {
        gtk_accessible_set_widget(GTK_ACCESSIBLE(pAccessible), nullptr);
        g_object_unref(pAccessible);
    }
    g_object_set_qdata(G_OBJECT(pWidget), SourceQuark(), nullptr);  // its callbacks name the wx window
}

AtkObject* NewTextAccessible(GtkWidget* pWidget)
{
    auto* pAccessible = ATK_OBJECT(g_object_new(TextAccessibleType(), "widget", pWidget, nullptr));
    atk_object_initialize(pAccessible, pWidget);
    g_object_set_qdata(G_OBJECT(pWidget), AccessibleQuark(), pAccessible);
    return pAccessible;
}

CGetAccessible ToolkitGetter(GtkWidget* pWidget)
{
    for (GType type = G_TYPE_FROM_INSTANCE(pWidget); type; type = g_type_parent(type))
        if (gpointer pGetter = g_type_get_qdata(type, ToolkitGetterQuark()))
            return reinterpret_cast<CGetAccessible>(pGetter);
    return nullptr;
}

AtkObject* GetAccessible(GtkWidget* pWidget)
{
    if (auto* pAccessible = static_cast<AtkObject*>(g_object_get_qdata(G_OBJECT(pWidget), AccessibleQuark())))
        return pAccessible;
    if (g_object_get_qdata(G_OBJECT(pWidget), SourceQuark()))
        return NewTextAccessible(pWidget);
    return ToolkitGetter(pWidget)(pWidget);
}

// GTK makes one kind of accessible for every widget of a class, and all of wx's own windows are of one
// class: its getter is taken over once and hands the toolkit's accessible to every widget without a source.
void TakeOverGetter(GtkWidget* pWidget)
{
    GtkWidgetClass* pClass = GTK_WIDGET_GET_CLASS(pWidget);
    if (pClass->get_accessible == GetAccessible)
        return;
    g_type_set_qdata(G_TYPE_FROM_CLASS(pClass), ToolkitGetterQuark(),
                     reinterpret_cast<gpointer>(pClass->get_accessible));
    pClass->get_accessible = GetAccessible;
}

}  // namespace

void ExposeAccessibleText(wxWindow& window, SAccessibleTextSource source)
{
    GtkWidget* pWidget = window.m_wxwindow ? window.m_wxwindow : window.m_widget;
    if (!pWidget)
        return;
    TakeOverGetter(pWidget);
    const bool bFirst = g_object_get_qdata(G_OBJECT(pWidget), SourceQuark()) == nullptr;
    g_object_set_qdata_full(G_OBJECT(pWidget), SourceQuark(), new SAccessibleTextSource(std::move(source)),
                            [](gpointer pSource) { delete static_cast<SAccessibleTextSource*>(pSource); });
    if (bFirst)
        g_signal_connect(pWidget, "destroy", G_CALLBACK(Forget), nullptr);
}
