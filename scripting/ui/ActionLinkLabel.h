#pragma once
// The link labels of the action pages: blue, bold and underlined on the page's own background; while the
// pointer is over one that shows a text the cursor is a hand, and a click tells the page.

#include <wx/stattext.h>

#include <functional>

class wxMouseEvent;

class CActionLinkLabel : public wxStaticText {
public:
    CActionLinkLabel(wxWindow* pParent, wxWindowID nId, const wxString& strLabel = wxEmptyString);

    /// What a click does; nothing when unset.
    void SetOnClick(std::function<void()> onClick) { m_OnClick = std::move(onClick); }
    /// A click as the user makes it.
    void Click();

private:
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    std::function<void()> m_OnClick;
};
