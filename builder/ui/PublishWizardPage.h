#pragma once
// What the Publish Wizard's pages share: the record and the wizard they belong to, and the header
// picture across their top, drawn at the placeholder's size when the program has the picture.

#include "platform/mfc/String.h"

#include <wx/wizard.h>

class CDesignDoc;
class CPubWizardData;
class CPublishWizard;
class CScaledPictureWnd;

class CPublishWizardPage : public wxWizardPageSimple {
public:
    enum { ID_HEADER_PICTURE = 1594 };
    static constexpr int kHeaderHeight = 64;

    /// The buttons and the work of the page once it is shown.
    virtual void OnShown() = 0;

    /// Loads the header picture from the file; false (no picture, no header) when it does not load.
    bool LoadHeaderPicture(const CString& strPath);
    bool HasHeaderPicture() const;
    wxWindow* GetHeaderWindow() const;

protected:
    explicit CPublishWizardPage(CPublishWizard& wizard);

    /// The header's placeholder, to go first in the page's sizer.
    wxWindow* CreateHeader();
    CPublishWizard& GetWizard() const { return m_Wizard; }
    CPubWizardData& GetData() const;
    CDesignDoc& GetDocument() const;

private:
    CPublishWizard& m_Wizard;
    CScaledPictureWnd* m_pHeader = nullptr;
};
