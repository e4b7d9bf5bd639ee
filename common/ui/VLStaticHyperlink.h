#pragma once
// A static text shown with an underlined copy of its font.

#include <wx/stattext.h>

class CVLStaticHyperlink : public wxStaticText {
public:
    CVLStaticHyperlink(wxWindow* pParent, wxWindowID nId, const wxString& strLabel);
};
