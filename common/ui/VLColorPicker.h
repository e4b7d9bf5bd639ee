#pragma once
// A colour button whose value is a COLORREF: it shows the colour and opens the colour chooser when clicked.
// Its context menu offers its default colour as a choice of its own.

#include "platform/base/WinTypes.h"

#include <wx/clrpicker.h>

#include <memory>

class wxContextMenuEvent;
class wxMenu;

class CVLColorPicker : public wxColourPickerCtrl {
public:
    /// The context menu's command.
    enum { ID_DEFAULT_COLOR = wxID_HIGHEST + 1 };
    static constexpr const char* kDefaultColorLabel = "&Default Color";

    CVLColorPicker(wxWindow* pParent, wxWindowID nId, COLORREF color = 0);

    void SetColor(COLORREF color);
    COLORREF GetColor() const;
    void SetDefaultColor(COLORREF color) { m_DefaultColor = color; }
    COLORREF GetDefaultColor() const { return m_DefaultColor; }
    /// Takes the default colour as the user's choice: the owner hears the change as from the chooser.
    void ChooseDefaultColor();
    /// The context menu as it opens.
    std::unique_ptr<wxMenu> BuildContextMenu() const;

    static wxColour ToWxColour(COLORREF color);
    static COLORREF FromWxColour(const wxColour& colour);

private:
    void OnContextMenu(wxContextMenuEvent& event);

    COLORREF m_DefaultColor = 0;
};
