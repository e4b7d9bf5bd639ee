#pragma once
// The common part of the Scrolling Text and License Agreement settings pages: the scrolling text comes
// from a file (its path, with a browse button) or is given on the page (with a button that imports it
// from a file), and is plain text or HTML. Only the controls of the chosen source are enabled.

#include "screendesign/ui/ScreenSettingsPage.h"

class wxBitmapButton;

class CScreenPropsTextFilePage : public CScreenSettingsPage {
public:
    static constexpr const char* kBrowseToolTip = "Browse for file";
    static constexpr const char* kImportToolTip = "Import text from file";
    static constexpr const char* kErrorCaption = "Error";

    /// The browse button: the chosen path becomes the file message of the selected language.
    void BrowseForTextFile();
    /// The import button: the file's whole text becomes the body, or a box says why it could not be read.
    void ImportTextFromFile();

protected:
    /// bImportTextFirst: the import dialog lists text files first whatever the format, and the import
    /// does not save the page first. The import button shows the bitmap resource nImportBitmapId.
    CScreenPropsTextFilePage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, CTSYScreenBase& screen,
                             const char* pszHelpTopic, const CScreenTextBindings& bindings, bool bImportTextFirst,
                             int nImportBitmapId);

    /// The source radio buttons with the path, the browse and import buttons and the body box.
    void AddSourceControls(wxWindow* pParent, wxSizer* pGroup);
    /// The plain text and HTML radio buttons in a row.
    wxSizer* CreateFormatRadios(wxWindow* pParent);

private:
    wxBitmapButton* MakeButton(wxWindow* pParent, int nId, int nBitmapId, const char* pszToolTip);
    void UpdateControlStates() override;
    /// The filter by the HTML choice shown now.
    bool ChooseFile(bool bHTMLFirst, CString& strPath);

    void OnSource(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);

    bool m_bImportTextFirst;
    int m_nImportBitmapId;
};
