#pragma once
// The Build Settings sheet: five pages over the project's build configurations, each showing one
// configuration at a time. The sheet keeps which configuration is current, so every page opens on the
// one the page before showed. The pages change the configurations directly; the sheet's owner keeps
// the list beforehand (CBuildSettingsEdit) and commits or restores it.

#include "common/ui/VLResizePropSheet.h"

class CBuildConfig;
class CBuildSettingsPage;
class CDesignDoc;
class wxBookCtrlEvent;

class CBuildSettingsPropertySheet : public CVLResizePropSheet {
public:
    static constexpr int kInitialWidth = 640;
    static constexpr int kInitialHeight = 600;

    /// The sheet over the document's configurations with its pages, laid out; the current configuration
    /// is the one given.
    CBuildSettingsPropertySheet(wxWindow* pParent, CDesignDoc& doc, CBuildConfig* pCurrent);

    /// IDOK or IDCANCEL.
    int DoModal();

    CBuildConfig* GetCurrentConfig() const { return m_pCurrentConfig; }
    void SetCurrentConfig(CBuildConfig* pConfig) { m_pCurrentConfig = pConfig; }
    CDesignDoc& GetDocument() const { return m_Doc; }

    /// The page at the index (0 to 4), or null.
    CBuildSettingsPage* GetSettingsPage(size_t nIndex) const;
    /// The shown page.
    CBuildSettingsPage* GetShownPage() const;
    /// The page activates unless it is the active one already: the toolkit tells of a page shown again
    /// when the window first appears, and the page's edits must not be reloaded then.
    void ActivatePage(CBuildSettingsPage& page);

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHelp(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    CBuildConfig* m_pCurrentConfig;
    CBuildSettingsPage* m_pActivePage = nullptr;
};
