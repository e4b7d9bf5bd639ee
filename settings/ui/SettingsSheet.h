#pragma once
// The modal sheet of the project settings: OK, Cancel and Help (no Apply), each page told when it is
// shown and asked when it is left; OK asks the page in front and then reads every page. The caller builds
// the pages over the copies it owns and copies them back when Run answers IDOK.

#include "common/ui/VLResizePropSheet.h"

#include <functional>

class CSettingsPage;
class wxBookCtrlEvent;

class CSettingsSheet : public CVLResizePropSheet {
public:
    static constexpr int kMinWidth = 780;

    /// The placement key empty: the designed size, centred, every time.
    CSettingsSheet(wxWindow* pParent, const wxString& strTitle, const CString& strPlacementKey = CString());

    void AddSettingsPage(CSettingsPage* pPage);
    /// Lays the sheet out and fills the pages once, so that it can be shown or run.
    void Prepare();
    /// Prepare, then the sheet modally: IDOK or IDCANCEL.
    int Run();
    /// Run over copies of the project's records: when the copy in failed the sheet does not open (a copy
    /// written back would replace the record with part of it); on OK the copy back runs, and while it
    /// fails the sheet stays open. strWhat names the records in the messages ("The %s could not be
    /// copied."). IDOK once the copy back succeeded.
    int RunOverCopies(bool bCopiedIn, const CString& strWhat, const std::function<bool()>& fnCopyBack);
    CSettingsPage* GetSettingsPage(size_t nIndex) const;
    size_t GetSettingsPageCount() const;
    /// Shows the page as a click on its tab would: the page in front is left first.
    bool SelectPage(size_t nIndex);

    bool Validate() override;

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHelp(wxCommandEvent& event);

    bool m_bPrepared = false;
};
