#include "platform/ui/wx/AccessibleNamer.h"

#include "platform/ui/wx/FieldLabel.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstring>
#include <unordered_set>

namespace {

enum class EKind { OTHER, BUTTON, DRAWN_BUTTON, CHECK, FIELD, ARROWS };

bool IsDrawnButton(wxWindow& control)
{
    GtkWidget* pWidget = control.GetHandle();
    return pWidget && !GTK_IS_BUTTON(pWidget) &&
        atk_object_get_role(gtk_widget_get_accessible(pWidget)) == ATK_ROLE_PUSH_BUTTON;
}

EKind KindOf(wxWindow& control)
{
    if (dynamic_cast<wxAnyButton*>(&control))
        return EKind::BUTTON;
    if (IsDrawnButton(control))
        return EKind::DRAWN_BUTTON;
    if (dynamic_cast<wxCheckBox*>(&control) || dynamic_cast<wxRadioButton*>(&control))
        return EKind::CHECK;
    if (IsField(control))
        return EKind::FIELD;
    if (dynamic_cast<wxSpinButton*>(&control))
        return EKind::ARROWS;
    return EKind::OTHER;
}

SFieldLabel FieldLabel(wxWindow& control)
{
    SFieldLabel label = FindFieldLabel(control);
    if (auto* pEntry = dynamic_cast<wxTextEntryBase*>(&control); label.strText.empty() && pEntry)
        label.strText = pEntry->GetHint();
    if (label.strText.empty())
        label.strText = control.GetToolTipText();
    if (label.strText.empty())
        label.strText = FieldPlace(control);
    return label;
}

SFieldLabel ButtonLabel(wxWindow& control)
{
    const SFieldLabel label{control.GetToolTipText()};
    return label.strText.empty() && IsPickerPart(control) ? FindFieldLabel(control) : label;
}

// Arrows step the field just before them, and read as it reads.
SFieldLabel ArrowsLabel(wxWindow& control)
{
    wxWindow* pBefore = ControlBefore(control);
    return FieldLabel(pBefore && IsField(*pBefore) ? *pBefore : control);
}

SFieldLabel LabelFor(wxWindow& control)
{
    switch (KindOf(control)) {
    case EKind::BUTTON:
        return CleanLabel(control.GetLabel()).empty() ? ButtonLabel(control) : SFieldLabel{};
    case EKind::DRAWN_BUTTON: {
        const wxString strText = wxControl::RemoveMnemonics(control.GetLabel());
        return strText.empty() ? ButtonLabel(control) : SFieldLabel{strText};
    }
    case EKind::CHECK:
        return CleanLabel(control.GetLabel()).empty() ? FieldLabel(control) : SFieldLabel{};
    case EKind::FIELD:
        return FieldLabel(control);
    case EKind::ARROWS:
        return ArrowsLabel(control);
    default:
        return {};
    }
}

void LinkLabel(AtkObject* pField, AtkObject* pLabel)
{
    AtkRelationSet* pRelations = atk_object_ref_relation_set(pField);
    const bool bLinked = atk_relation_set_contains_target(pRelations, ATK_RELATION_LABELLED_BY, pLabel);
    g_object_unref(pRelations);
    if (bLinked)
        return;
    atk_object_add_relationship(pField, ATK_RELATION_LABELLED_BY, pLabel);
    atk_object_add_relationship(pLabel, ATK_RELATION_LABEL_FOR, pField);
}

// The name is set where it differs only: each change is a message on the accessibility bus. The name a
// combo box reads unset is its shown item, never the label.
void NameWidget(GtkWidget* pWidget, const SFieldLabel& label)
{
    AtkObject* pAccessible = gtk_widget_get_accessible(pWidget);
    const wxScopedCharBuffer utf8 = label.strText.utf8_str();
    if (!pAccessible->name || std::strcmp(pAccessible->name, utf8.data()) != 0)
        atk_object_set_name(pAccessible, utf8.data());
    if (label.pLabel && label.pLabel->GetHandle())
        LinkLabel(pAccessible, gtk_widget_get_accessible(label.pLabel->GetHandle()));
}

// A text of many lines is a view inside a scrolled window, a combo box's text an entry inside the box:
// the reader meets both.
void NameControl(wxWindow& control)
{
    const SFieldLabel label = LabelFor(control);
    if (label.strText.empty())
        return;
    GtkWidget* pOuter = control.GetHandle();
    GtkWidget* pInner = control.GetConnectWidget();
    if (pOuter)
        NameWidget(pOuter, label);
    if (pInner && pInner != pOuter)
        NameWidget(pInner, label);
}

bool HasAncestorIn(wxWindow& window, const std::unordered_set<wxWindow*>& windows)
{
    for (wxWindow* pWindow = &window; !pWindow->IsTopLevel() && (pWindow = pWindow->GetParent());)
        if (windows.count(pWindow))
            return true;
    return false;
}

}  // namespace

CAccessibleNamer::CAccessibleNamer()
{
    wxEvtHandler::AddFilter(this);
}

CAccessibleNamer::~CAccessibleNamer()
{
    wxEvtHandler::RemoveFilter(this);
}

void CAccessibleNamer::NameControls(wxWindow& window)
{
    NameControl(window);
    for (wxWindow* pChild : window.GetChildren())
        if (!pChild->IsTopLevel())
            NameControls(*pChild);
}

wxString CAccessibleNamer::NameFor(wxWindow& control)
{
    return LabelFor(control).strText;
}

int CAccessibleNamer::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CREATE)
        m_Pending.emplace_back(static_cast<wxWindowCreateEvent&>(event).GetWindow());
    else if (type == wxEVT_IDLE && !m_Pending.empty())
        NamePending();
    return Event_Skip;
}

// A window made real with its parent is named with it, once.
void CAccessibleNamer::NamePending()
{
    std::unordered_set<wxWindow*> made;
    for (const wxWeakRef<wxWindow>& pWindow : m_Pending)
        if (pWindow)
            made.insert(pWindow.get());
    m_Pending.clear();
    for (wxWindow* pWindow : made)
        if (!HasAncestorIn(*pWindow, made))
            NameControls(*pWindow);
}
