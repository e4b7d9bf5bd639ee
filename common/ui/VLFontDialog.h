#pragma once
// The font dialog: face, size, style and effects of a logical font, with a check box of its own that edits
// the anti-alias switch of a font description.

#include "platform/win32/LogFont.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxCheckBox;
class wxListBox;
class wxSpinCtrl;
class wxStaticText;

class CVLFontDialog : public wxDialog {
public:
    enum {
        ID_ANTIALIAS_CHECK = 1700,
        ID_FACE_LIST = wxID_HIGHEST + 1,
        ID_SIZE_SPIN,
        ID_BOLD_CHECK,
        ID_ITALIC_CHECK,
        ID_UNDERLINE_CHECK,
        ID_STRIKEOUT_CHECK,
    };

    /// dwFlags: CF_TTONLY lists outline fonts only, CF_EFFECTS offers underline and strike-out.
    CVLFontDialog(wxWindow* pParent, const LOGFONT& initial, DWORD dwFlags);

    /// The font chosen (after TransferDataFromWindow); fields the dialog does not show are kept.
    const LOGFONT& GetLogFont() const { return m_LogFont; }
    /// The faces the dialog offers for the flags, sorted.
    static wxArrayString ListFaces(DWORD dwFlags, BYTE nCharSet);

    int m_nAntiAliasCheck = BST_CHECKED;  // in and out
    bool m_bShowAntiAlias = true;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void CreateControls();
    void OnChoiceChanged(wxCommandEvent& event);
    void UpdateSample();
    int ShownPointSize() const;

    LOGFONT m_LogFont;
    DWORD m_dwFlags;
    wxListBox* m_pFaceList = nullptr;
    wxSpinCtrl* m_pSizeSpin = nullptr;
    wxCheckBox* m_pBoldCheck = nullptr;
    wxCheckBox* m_pItalicCheck = nullptr;
    wxCheckBox* m_pUnderlineCheck = nullptr;
    wxCheckBox* m_pStrikeOutCheck = nullptr;
    wxCheckBox* m_pAntiAliasCheck = nullptr;
    wxStaticText* m_pSample = nullptr;
};
