#include "platform/ui/wx/FieldLabel.h"

#include <wx/anybutton.h>
#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/pickerbase.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/wizard.h>

#include <algorithm>
#include <vector>

namespace {

bool IsPage(wxWindow& panel)
{
    auto* pBook = dynamic_cast<wxBookCtrlBase*>(panel.GetParent());
    return dynamic_cast<wxWizardPage*>(&panel) || (pBook && pBook->FindPage(&panel) != wxNOT_FOUND);
}

// A picker, or a panel that holds one field and its buttons and no label (a number with its arrows), is
// one control.
bool IsCompound(wxWindow& window)
{
    if (dynamic_cast<wxPickerBase*>(&window))
        return true;
    if (window.IsTopLevel() || !dynamic_cast<wxPanel*>(&window) || IsPage(window))
        return false;
    int nFields = 0;
    for (wxWindow* pChild : window.GetChildren()) {
        if (IsField(*pChild))
            ++nFields;
        else if (!dynamic_cast<wxAnyButton*>(pChild) && !dynamic_cast<wxSpinButton*>(pChild))
            return false;
    }
    return nFields == 1;
}

// A part of a compound control stands where the control stands.
wxWindow& Standing(wxWindow& control)
{
    wxWindow* pParent = control.GetParent();
    return pParent && IsCompound(*pParent) ? *pParent : control;
}

enum class EMark { CONTROL, GROUP_START, GROUP_END };

struct SReadItem {
    wxWindow* pWindow;
    EMark nMark;
};

using CReading = std::vector<SReadItem>;

void ReadSizer(wxSizer& sizer, CReading& reading)
{
    auto* pGroup = dynamic_cast<wxStaticBoxSizer*>(&sizer);
    if (pGroup)
        reading.push_back({pGroup->GetStaticBox(), EMark::GROUP_START});
    for (wxSizerItem* pItem : sizer.GetChildren()) {
        if (pItem->IsWindow())
            reading.push_back({pItem->GetWindow(), EMark::CONTROL});
        else if (pItem->IsSizer())
            ReadSizer(*pItem->GetSizer(), reading);
    }
    if (pGroup)
        reading.push_back({pGroup->GetStaticBox(), EMark::GROUP_END});
}

CReading::const_iterator Find(const CReading& reading, const wxWindow& window)
{
    return std::find_if(reading.begin(), reading.end(),
                        [&](const SReadItem& item) { return item.pWindow == &window && item.nMark == EMark::CONTROL; });
}

// The windows made before it, where no sizer places the control: a group box among them holds the control
// when it is drawn around it.
CReading SiblingsBefore(wxWindow& control)
{
    CReading reading;
    for (wxWindow* pSibling : control.GetParent()->GetChildren()) {
        auto* pBox = dynamic_cast<wxStaticBox*>(pSibling);
        const bool bAround = pBox && pBox->GetRect().Contains(control.GetRect());
        reading.push_back({pSibling, !pBox ? EMark::CONTROL : bAround ? EMark::GROUP_START : EMark::GROUP_END});
        if (pSibling == &control)
            break;
    }
    return reading;
}

// A user reads a window in the order of its layout, which need not be the order its controls were made in:
// the layout of the nearest window around the control that places it, else the windows made before it.
CReading ReadingOrder(wxWindow& control)
{
    for (wxWindow* pHost = control.GetParent(); pHost; pHost = pHost->GetParent()) {
        if (wxSizer* pSizer = pHost->GetSizer()) {
            CReading reading;
            ReadSizer(*pSizer, reading);
            if (Find(reading, control) != reading.end())
                return reading;
        }
        if (pHost->IsTopLevel() || IsPage(*pHost))
            break;
    }
    return control.GetParent() ? SiblingsBefore(control) : CReading();
}

SFieldLabel LabelBefore(wxWindow& field)
{
    const CReading reading = ReadingOrder(field);
    const auto itField = Find(reading, field);
    for (auto it = itField; it != reading.begin() && it != reading.end();) {
        --it;
        // A group drawn around the field names it; one it follows does not.
        if (it->nMark != EMark::CONTROL)
            return it->nMark == EMark::GROUP_START ? SFieldLabel{CleanLabel(it->pWindow->GetLabel())} : SFieldLabel{};
        wxWindow* pBefore = it->pWindow;
        if (auto* pText = dynamic_cast<wxStaticText*>(pBefore))
            return {CleanLabel(pText->GetLabel()), pText};
        // A choice just before the field names it (an "Image" option and the image's path); one further
        // back only with a label that ends in ":".
        const bool bChoice = dynamic_cast<wxCheckBox*>(pBefore) || dynamic_cast<wxRadioButton*>(pBefore);
        if (bChoice && (it + 1 == itField || pBefore->GetLabel().Strip(wxString::trailing).EndsWith(":")))
            return {CleanLabel(pBefore->GetLabel())};
        if (IsField(*pBefore))
            break;
    }
    return {};
}

wxPropertyGrid* GridOf(wxWindow& field)
{
    for (wxWindow* pWindow = &field; pWindow && !pWindow->IsTopLevel(); pWindow = pWindow->GetParent())
        if (auto* pGrid = dynamic_cast<wxPropertyGrid*>(pWindow))
            return pGrid;
    return nullptr;
}

wxString PageTitle(wxWindow& field)
{
    for (wxWindow* pWindow = &field; pWindow->GetParent() && !pWindow->IsTopLevel(); pWindow = pWindow->GetParent())
        if (auto* pBook = dynamic_cast<wxBookCtrlBase*>(pWindow->GetParent()))
            if (const int nPage = pBook->FindPage(pWindow); nPage != wxNOT_FOUND)
                return CleanLabel(pBook->GetPageText(static_cast<size_t>(nPage)));
    return wxString();
}

// A docked pane of a frame (the Output pane) reads as the caption above it.
wxString PaneCaption(wxWindow& field)
{
    for (wxWindow* pWindow = &field; pWindow && !pWindow->IsTopLevel(); pWindow = pWindow->GetParent())
        if (wxAuiManager* pManager = wxAuiManager::GetManager(pWindow))
            if (const wxAuiPaneInfo& pane = pManager->GetPane(pWindow); pane.IsOk())
                return CleanLabel(pane.caption);
    return wxString();
}

}  // namespace

bool IsField(wxWindow& window)
{
    return dynamic_cast<wxTextEntryBase*>(&window) || dynamic_cast<wxChoice*>(&window) ||
        dynamic_cast<wxSpinCtrlBase*>(&window);
}

wxString CleanLabel(const wxString& strLabel)
{
    wxString strClean = wxControl::RemoveMnemonics(strLabel);
    strClean.Trim();
    while (strClean.EndsWith(":")) {
        strClean.RemoveLast();
        strClean.Trim();
    }
    return strClean;
}

SFieldLabel FindFieldLabel(wxWindow& field)
{
    if (wxPropertyGrid* pGrid = GridOf(field); pGrid && pGrid->GetSelection())
        return {CleanLabel(pGrid->GetSelection()->GetLabel())};
    wxWindow& standing = Standing(field);
    SFieldLabel label = LabelBefore(standing);
    if (auto* pBox = dynamic_cast<wxStaticBox*>(standing.GetParent()); label.strText.empty() && pBox)
        label = {CleanLabel(pBox->GetLabel())};
    return label;
}

wxWindow* ControlBefore(wxWindow& control)
{
    const CReading reading = ReadingOrder(control);
    const auto it = Find(reading, control);
    const bool bAfterControl = it != reading.begin() && it != reading.end() && (it - 1)->nMark == EMark::CONTROL;
    return bAfterControl ? (it - 1)->pWindow : nullptr;
}

bool IsPickerPart(wxWindow& control)
{
    return control.GetParent() && dynamic_cast<wxPickerBase*>(control.GetParent());
}

wxString FieldPlace(wxWindow& field)
{
    wxString strPlace = PaneCaption(field);
    if (strPlace.empty())
        strPlace = PageTitle(field);
    return strPlace.empty() ? wxGetTopLevelParent(&field)->GetLabel() : strPlace;
}
