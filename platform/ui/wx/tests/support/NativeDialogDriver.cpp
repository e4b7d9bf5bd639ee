#include "platform/ui/wx/tests/support/NativeDialogDriver.h"

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kMaxPolls = 200;  // ten seconds

// A dialog that an answer opened (a confirmation over a file chooser) counts while the one answered is
// still on the screen.
GtkWidget* FindShownDialog(GtkWidget* pExcept)
{
    GList* pWindows = gtk_window_list_toplevels();
    GtkWidget* pFound = nullptr;
    for (GList* p = pWindows; p && !pFound; p = p->next) {
        auto* pWidget = GTK_WIDGET(p->data);
        if (pWidget != pExcept && GTK_IS_DIALOG(pWidget) && gtk_widget_get_mapped(pWidget) &&
            gtk_widget_get_window(pWidget))
            pFound = pWidget;
    }
    g_list_free(pWindows);
    return pFound;
}

std::string WithoutMnemonics(const char* pszLabel)
{
    std::string strLabel;
    for (const char* p = pszLabel ? pszLabel : ""; *p; ++p)
        if (*p != '_')
            strLabel += *p;
    return strLabel;
}

void CollectOfType(GtkWidget* pWidget, GType type, std::vector<GtkWidget*>& found)
{
    if (G_TYPE_CHECK_INSTANCE_TYPE(pWidget, type) && gtk_widget_get_visible(pWidget))
        found.push_back(pWidget);
    if (GTK_IS_CONTAINER(pWidget)) {
        GList* pChildren = gtk_container_get_children(GTK_CONTAINER(pWidget));
        for (GList* p = pChildren; p; p = p->next)
            CollectOfType(GTK_WIDGET(p->data), type, found);
        g_list_free(pChildren);
    }
}

void CollectButtons(GtkWidget* pWidget, std::vector<GtkWidget*>& buttons)
{
    CollectOfType(pWidget, GTK_TYPE_BUTTON, buttons);
}

// A button's label sits on the button itself (a stock button names its stock item there) or on a label
// inside it.
std::string ButtonText(GtkWidget* pButton)
{
    if (const char* pszLabel = gtk_button_get_label(GTK_BUTTON(pButton))) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GtkStockItem item;
        if (gtk_button_get_use_stock(GTK_BUTTON(pButton)) && gtk_stock_lookup(pszLabel, &item))
            pszLabel = item.label;
        G_GNUC_END_IGNORE_DEPRECATIONS
        return WithoutMnemonics(pszLabel);
    }
    GtkWidget* pChild = gtk_bin_get_child(GTK_BIN(pButton));
    return pChild && GTK_IS_LABEL(pChild) ? WithoutMnemonics(gtk_label_get_label(GTK_LABEL(pChild))) : "";
}

wxPoint ScreenCentre(GtkWidget* pWidget)
{
    GtkWidget* pTop = gtk_widget_get_toplevel(pWidget);
    int nX = 0, nY = 0, nOriginX = 0, nOriginY = 0;
    gtk_widget_translate_coordinates(pWidget, pTop, 0, 0, &nX, &nY);
    gdk_window_get_origin(gtk_widget_get_window(pTop), &nOriginX, &nOriginY);
    GtkAllocation allocation;
    gtk_widget_get_allocation(pWidget, &allocation);
    return wxPoint(nOriginX + nX + allocation.width / 2, nOriginY + nY + allocation.height / 2);
}

// Lets the toolkit work until the condition holds; false when it did not within the spins of 10 ms.
bool SpinUntil(const std::function<bool()>& condition, int nSpins = 200)
{
    for (int nSpin = 0; nSpin < nSpins; ++nSpin) {
        if (condition())
            return true;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(10000);
    }
    return condition();
}

void MovePointer(const wxPoint& point)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(point);
    wxYield();
}

}  // namespace

CNativeDialogDriver::CNativeDialogDriver(std::vector<CAnswer> answers) : m_Answers(std::move(answers))
{
    m_nSource = g_timeout_add(kPollMilliseconds, reinterpret_cast<GSourceFunc>(&CNativeDialogDriver::OnPoll), this);
}

CNativeDialogDriver::~CNativeDialogDriver()
{
    if (m_nSource)
        g_source_remove(m_nSource);
    if (m_pAnswering)
        g_signal_handler_disconnect(m_pAnswering, m_nUnmapHandler);
}

void CNativeDialogDriver::OnUnmap(GtkWidget* pDialog, void* pData)
{
    auto* pThis = static_cast<CNativeDialogDriver*>(pData);
    g_signal_handler_disconnect(pDialog, pThis->m_nUnmapHandler);
    pThis->m_pAnswering = nullptr;
}

// A dialog that an answer did not end is ended here, so that a failed answer fails its test instead of
// leaving the run waiting on the dialog.
int CNativeDialogDriver::OnPoll(void* pData)
{
    auto* pThis = static_cast<CNativeDialogDriver*>(pData);
    const bool bAllAnswered = pThis->m_nAnswered == pThis->m_Answers.size();
    if (bAllAnswered && !pThis->m_pAnswering) {
        pThis->m_nSource = 0;
        return G_SOURCE_REMOVE;
    }
    GtkWidget* pDialog = bAllAnswered ? nullptr : FindShownDialog(pThis->m_pAnswering);
    if (!pDialog) {
        if (++pThis->m_nIdlePolls < kMaxPolls)
            return G_SOURCE_CONTINUE;
        if (pThis->m_pAnswering) {
            ADD_FAILURE() << "the answered dialog stayed on the screen";
            gtk_dialog_response(GTK_DIALOG(pThis->m_pAnswering), GTK_RESPONSE_DELETE_EVENT);
        }
        pThis->m_nSource = 0;
        return G_SOURCE_REMOVE;
    }
    // Keys reach a window only once it has the focus. The tests run without a window manager, so the
    // dialog is given the focus as a window manager gives it to a new window.
    if (!gtk_window_is_active(GTK_WINDOW(pDialog)) && ++pThis->m_nIdlePolls < kMaxPolls) {
        MovePointer(ScreenCentre(pDialog));
        gtk_window_present(GTK_WINDOW(pDialog));
        return G_SOURCE_CONTINUE;
    }
    pThis->m_nIdlePolls = 0;
    if (pThis->m_pAnswering)
        g_signal_handler_disconnect(pThis->m_pAnswering, pThis->m_nUnmapHandler);
    pThis->m_pAnswering = pDialog;
    pThis->m_nUnmapHandler = g_signal_connect(pDialog, "unmap", G_CALLBACK(&CNativeDialogDriver::OnUnmap), pThis);
    pThis->m_Answers[pThis->m_nAnswered++](*pDialog);
    return G_SOURCE_CONTINUE;
}

bool ClickDialogButton(GtkWidget& dialog, const std::string& strLabel)
{
    std::vector<GtkWidget*> buttons;
    CollectButtons(&dialog, buttons);
    for (GtkWidget* pButton : buttons)
        if (ButtonText(pButton) == strLabel && gtk_widget_get_mapped(pButton)) {
            // The button takes a click only once it knows the pointer is over it.
            MovePointer(ScreenCentre(pButton));
            SpinUntil([pButton] { return (gtk_widget_get_state_flags(pButton) & GTK_STATE_FLAG_PRELIGHT) != 0; });
            wxUIActionSimulator().MouseClick();
            return true;
        }
    return false;
}

std::string DialogButtonLabels(GtkWidget& dialog)
{
    std::vector<GtkWidget*> buttons;
    CollectButtons(&dialog, buttons);
    std::string strLabels;
    for (GtkWidget* pButton : buttons)
        if (gtk_widget_get_mapped(pButton))
            strLabels += (strLabels.empty() ? "" : ", ") + ButtonText(pButton);
    return strLabels;
}

bool ClickDialogList(GtkWidget& dialog)
{
    std::vector<GtkWidget*> lists;
    CollectOfType(&dialog, GTK_TYPE_TREE_VIEW, lists);
    for (GtkWidget* pList : lists)
        if (gtk_widget_get_mapped(pList)) {
            // Below the column headers, on the first row.
            const wxPoint centre = ScreenCentre(pList);
            GtkAllocation allocation;
            gtk_widget_get_allocation(pList, &allocation);
            MovePointer(wxPoint(centre.x, centre.y - allocation.height / 2 + 40));
            wxUIActionSimulator().MouseClick();
            return true;
        }
    return false;
}

void ClickWindow(wxWindow& window)
{
    GtkWidget* pWidget = window.GetHandle();
    SpinUntil([pWidget] { return gtk_widget_get_mapped(pWidget) && gtk_widget_is_sensitive(pWidget); });
    MovePointer(ScreenCentre(pWidget));
    SpinUntil([pWidget] { return (gtk_widget_get_state_flags(pWidget) & GTK_STATE_FLAG_PRELIGHT) != 0; }, 30);
    wxUIActionSimulator().MouseClick();
}

void PressDialogKey(GtkWidget& dialog, int nKeyCode, int nModifiers)
{
    MovePointer(ScreenCentre(&dialog));
    wxUIActionSimulator().Char(nKeyCode, nModifiers);
}

// The field holds the text, or the text and a completion the field offers selected after it; a folder
// the chooser completed keeps the separator it added.
bool HoldsTypedText(GtkEntry* pField, const std::string& strText)
{
    const std::string strHeld = gtk_entry_get_text(pField);
    if (strHeld == strText || strHeld == strText + "/")
        return true;
    int nStart = 0, nEnd = 0;
    return strHeld.compare(0, strText.size(), strText) == 0 &&
        gtk_editable_get_selection_bounds(GTK_EDITABLE(pField), &nStart, &nEnd) &&
        nStart == g_utf8_strlen(strText.c_str(), -1) && nEnd == g_utf8_strlen(strHeld.c_str(), -1);
}

// Keys typed before a field has the focus, or while the dialog is still busy, are lost: the text is
// typed again until the field holds it.
bool TypeIntoDialog(GtkWidget& dialog, const std::string& strText)
{
    constexpr int kAttempts = 3;
    for (int nAttempt = 0; nAttempt < kAttempts; ++nAttempt) {
        GtkWidget* pField = nullptr;
        SpinUntil([&] {
            pField = gtk_window_get_focus(GTK_WINDOW(&dialog));
            return pField && GTK_IS_ENTRY(pField);
        });
        if (!pField || !GTK_IS_ENTRY(pField))
            continue;
        // The list of completions a typed name opens under the field takes the next click for itself, and
        // it opens whenever the folder has been read: a click meant for a button would only close it.
        if (GtkEntryCompletion* pCompletion = gtk_entry_get_completion(GTK_ENTRY(pField)))
            g_object_set(pCompletion, "popup-completion", FALSE, nullptr);
        PressDialogKey(dialog, 'A', wxMOD_CONTROL);
        wxUIActionSimulator().Text(strText.c_str());
        if (SpinUntil([&] { return HoldsTypedText(GTK_ENTRY(pField), strText); })) {
            if (gtk_editable_get_selection_bounds(GTK_EDITABLE(pField), nullptr, nullptr))
                PressDialogKey(dialog, WXK_DELETE);  // the selected completion goes
            return SpinUntil(
                [&] { return !gtk_editable_get_selection_bounds(GTK_EDITABLE(pField), nullptr, nullptr); });
        }
    }
    return false;
}
