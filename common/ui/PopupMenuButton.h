#pragma once
// A pop-up button whose arrow area is a second button: a click released there sends
// EVT_POPUPMENUBUTTON_ARROW to the parent (the click point in client coordinates as GetInt() = x and
// GetExtraLong() = y); a click on the text part opens the attached menu, or sends wxEVT_BUTTON without one.

#include "common/ui/VLXTPopupButton.h"

#include <memory>

class wxMenu;

wxDECLARE_EVENT(EVT_POPUPMENUBUTTON_ARROW, wxCommandEvent);

class CPopupMenuButton : public CVLXTPopupButton {
public:
    CPopupMenuButton(wxWindow* pParent, wxWindowID nId, const wxString& strLabel, const wxBitmap& image = wxNullBitmap);
    ~CPopupMenuButton() override;

    /// The button keeps the menu.
    void SetMenu(wxMenu* pMenu);
    wxMenu* GetMenu() const { return m_pMenu.get(); }
    /// TRUE when the point (client coordinates) lies in the arrow area.
    bool IsInArrowArea(const wxPoint& point) const;

protected:
    void DrawContent(wxDC& dc, const wxRect& rect) override;
    void OnClicked(const wxPoint& point) override;

private:
    std::unique_ptr<wxMenu> m_pMenu;
};
