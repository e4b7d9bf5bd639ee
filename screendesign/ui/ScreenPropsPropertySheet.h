#pragma once
// The Screen Properties sheet: a resizable sheet with a Preview button at the left of OK that shows the
// screen with what the pages hold so far (the active page writes its controls into the screen first).

#include "common/ui/VLResizePropSheet.h"

class CDesignDoc;
class CTSYScreenBase;
class wxButton;

class CScreenPropsPropertySheet : public CVLResizePropSheet {
public:
    enum { ID_PREVIEW = 777 };
    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 560;
    static constexpr int kPreviewLeft = 7;
    static constexpr const char* kPreviewCaption = "Preview";
    static constexpr const char* kPreviewToolTip = "Preview screen with these settings";

    CScreenPropsPropertySheet(wxWindow* pParent, const wxString& strCaption, int nFirstPage, CDesignDoc& doc);

    /// Null disables Preview.
    void SetScreen(CTSYScreenBase* pScreen);
    /// Adds the Preview button at the left of the button row; call after the pages are laid out.
    void CreatePreviewButton();
    wxButton* GetPreviewButton() const { return m_pPreview; }

    void OnPreview(wxCommandEvent& event);

private:
    CDesignDoc& m_Doc;
    CTSYScreenBase* m_pScreen = nullptr;
    wxButton* m_pPreview = nullptr;
};
