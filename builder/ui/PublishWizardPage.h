#pragma once
// What the Publish Wizard's pages share: the record and the wizard they belong to, and the header
// picture across their top, drawn at the placeholder's size when the program has the picture.

#include "platform/mfc/String.h"

#include <wx/image.h>
#include <wx/wizard.h>

class CDesignDoc;
class CPubWizardData;
class CPublishWizard;
class wxPaintEvent;

class CPublishWizardPage : public wxWizardPageSimple {
public:
    enum { ID_HEADER_PICTURE = 1594 };
    static constexpr int kHeaderHeight = 64;

    /// The buttons and the work of the page once it is shown.
    virtual void OnShown() = 0;

    /// Loads the header picture from the file; false (no picture, no header) when it does not load.
    bool LoadHeaderPicture(const CString& strPath);
    bool HasHeaderPicture() const { return m_Header.IsOk(); }
    wxWindow* GetHeaderWindow() const { return m_pHeader; }

protected:
    explicit CPublishWizardPage(CPublishWizard& wizard);

    /// The header's placeholder, to go first in the page's sizer.
    wxWindow* CreateHeader();
    CPublishWizard& GetWizard() const { return m_Wizard; }
    CPubWizardData& GetData() const;
    CDesignDoc& GetDocument() const;

private:
    void OnPaintHeader(wxPaintEvent& event);

    CPublishWizard& m_Wizard;
    wxWindow* m_pHeader = nullptr;
    wxImage m_Header;
    wxBitmap m_Scaled;  // the picture at the placeholder's size
};
