#pragma once
// The colours, font styles and font of the code editor control's settings dialog: one element of the
// editor at a time, its text and background colours and its bold, italic and underline.

#include "common/ui/VLResizePropPage.h"
#include "scripting/CodePreferences.h"

#include <array>

class wxButton;
class wxCheckBox;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxListBox;
class wxStaticText;

class CCodeEditorColorsPage : public CVLResizePropPage {
public:
    /// An element of the editor: the indexes of its colours and font style in the settings (-1: none).
    struct SElement {
        const char* pszName;
        int nForeground;
        int nBackground;
        int nFontStyle;
    };
    static constexpr std::array<SElement, 10> kElements = {{
        {"Window", -1, CODE_COLOR_WINDOW_BACK, -1},
        {"Bookmark margin", -1, CODE_COLOR_LEFT_MARGIN_BACK, -1},
        {"Bookmarks", CODE_COLOR_BOOKMARK_TEXT, CODE_COLOR_BOOKMARK_BACK, -1},
        {"Plain text", CODE_COLOR_PLAIN_TEXT, CODE_COLOR_PLAIN_BACK, 1},
        {"Numbers", CODE_COLOR_NUMBER_TEXT, CODE_COLOR_NUMBER_BACK, 0},
        {"Keywords", CODE_COLOR_KEYWORD_TEXT, CODE_COLOR_KEYWORD_BACK, 2},
        {"Operators", CODE_COLOR_OPERATOR_TEXT, CODE_COLOR_OPERATOR_BACK, 3},
        {"Comments", CODE_COLOR_COMMENT_TEXT, CODE_COLOR_COMMENT_BACK, 5},
        {"Strings", CODE_COLOR_STRING_TEXT, CODE_COLOR_STRING_BACK, 6},
        {"Line numbers", CODE_COLOR_LINE_NUMBER_TEXT, CODE_COLOR_LINE_NUMBER_BACK, 11},
    }};

    CCodeEditorColorsPage(wxWindow* pBook, CCodePreferences& settings);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override { return true; }

    /// Shows the element's colours and styles.
    void SelectElement(int nElement);
    wxListBox* GetElementList() const { return m_pElements; }
    wxColourPickerCtrl* GetForegroundPicker() const { return m_pForeground; }
    wxColourPickerCtrl* GetBackgroundPicker() const { return m_pBackground; }
    wxCheckBox* GetStyleBox(int nBit) const { return m_StyleBoxes[static_cast<size_t>(nBit)]; }

private:
    enum {
        ID_ELEMENTS = wxID_HIGHEST + 1,
        ID_FOREGROUND,
        ID_BACKGROUND,
        ID_FONT,
        ID_FIRST_STYLE,  // bold, italic, underline
        ID_LAST_STYLE = ID_FIRST_STYLE + 2,
    };

    void CreateControls();
    void ShowFont();
    const SElement& Current() const;
    void OnElement(wxCommandEvent& event);
    void OnColour(wxColourPickerEvent& event);
    void OnStyle(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);

    CCodePreferences& m_Settings;
    wxListBox* m_pElements = nullptr;
    wxColourPickerCtrl* m_pForeground = nullptr;
    wxColourPickerCtrl* m_pBackground = nullptr;
    std::array<wxCheckBox*, 3> m_StyleBoxes{};  // bold 1, italic 2, underline 4
    wxStaticText* m_pFontName = nullptr;
};
