#pragma once
// The editing and finding options of the code editor control's settings dialog.

#include "common/ui/VLResizePropPage.h"
#include "scripting/CodePreferences.h"

#include <array>

class wxCheckBox;
class wxSpinCtrl;

class CCodeEditorOptionsPage : public CVLResizePropPage {
public:
    CCodeEditorOptionsPage(wxWindow* pBook, CCodePreferences& settings);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The options the page shows, in its order, with their captions.
    struct SOption {
        CodeWindowProperty nProperty;
        const char* pszCaption;
    };
    static constexpr std::array<SOption, 11> kOptions = {{
        {CODE_PROP_COLORSYNTAX, "&Colour the syntax"},
        {CODE_PROP_AUTOINDENTMODE, "&Indent a new line as the line before"},
        {CODE_PROP_TABEXPAND, "&Expand tabs to spaces"},
        {CODE_PROP_SELBOUNDS, "&Keep the caret inside the text"},
        {CODE_PROP_DRAGDROP, "&Drag and drop text"},
        {CODE_PROP_HSCROLLBAR, "&Horizontal scroll bar"},
        {CODE_PROP_VSCROLLBAR, "&Vertical scroll bar"},
        {CODE_PROP_LEFTMARGIN, "&Bookmark margin"},
        {CODE_PROP_WHOLEWORD, "Find &whole words only"},
        {CODE_PROP_CASESENSITIVE, "Find with &matching case"},
        {CODE_PROP_PRESERVECASE, "&Preserve the case when replacing"},
    }};

    wxCheckBox* GetOptionBox(size_t nIndex) const { return m_Boxes[nIndex]; }
    wxCheckBox* GetLineNumbersBox() const { return m_pLineNumbers; }
    wxSpinCtrl* GetTabSizeSpin() const { return m_pTabSize; }

private:
    enum { ID_LINE_NUMBERS = wxID_HIGHEST + 1, ID_TAB_SIZE, ID_FIRST_OPTION };

    void CreateControls();

    CCodePreferences& m_Settings;
    std::array<wxCheckBox*, kOptions.size()> m_Boxes{};
    wxCheckBox* m_pLineNumbers = nullptr;
    wxSpinCtrl* m_pTabSize = nullptr;
};
