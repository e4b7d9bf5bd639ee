#pragma once
// The file dialog through which the editing pages choose a picture: the seam's file dialog with a panel
// beside the file list that shows the selected file scaled down to fit, with its size and colour depth,
// and a check box that switches the preview on and off (remembered as "ShowImagePreview" in "Prefs").

#include "common/ISImageEx.h"
#include "platform/mfc/String.h"
#include "platform/ui/wx/WxFileDialogPreview.h"

#include <wx/gdicmn.h>

class wxCheckBox;
class wxDC;
class wxPaintEvent;
class wxCommandEvent;
class wxWindowDestroyEvent;
class wxStaticText;

class CImagePreviewFileDlg : public IWxFileDialogPreview {
public:
    enum {
        ID_PREVIEW_GROUP = 1370,
        ID_PREVIEW_AREA = 1371,
        ID_WIDTH_TEXT = 1372,
        ID_HEIGHT_TEXT = 1373,
        ID_DEPTH_TEXT = 1374,
        ID_SHOW_PREVIEW_CHECK = 1375,
        ID_DEPTH_LABEL = 1376,
    };
    static constexpr int kPreviewWidth = 160;
    static constexpr int kPreviewHeight = 120;

    /// An open or a save dialog; the filter in the "Text|*.txt|All|*.*||" form.
    CImagePreviewFileDlg(bool bOpen, const CString& strDefaultExt, const CString& strFileName,
                         const CString& strFilter);
    ~CImagePreviewFileDlg() override;
    CImagePreviewFileDlg(const CImagePreviewFileDlg&) = delete;
    CImagePreviewFileDlg& operator=(const CImagePreviewFileDlg&) = delete;

    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    void SetInitialFolder(const CString& strFolder) { m_strInitialFolder = strFolder; }
    /// Runs the dialog through the seam: IDOK with the chosen path, else IDCANCEL.
    int DoModal();
    const CString& GetPathName() const { return m_strPathName; }

    /// "1 bit (Monochrome)" ... "32 bit (4 Billion Colors)", "Unknown" for other depths.
    static CString GetBitDepthText(UINT nDepth);
    /// The percentage an image is shrunk to so that it fits the preview; 0 when it fits as it is (or has
    /// no width or height).
    static int GetScalePercent(int nImageWidth, int nImageHeight, int nPreviewWidth, int nPreviewHeight);

    wxWindow* CreatePreviewWindow(wxWindow* pParent) override;
    /// Loads and shows the selected file while the preview is on; the selection is kept for switching
    /// the preview on later.
    void OnFileNameChange(const CString& strPath) override;

    bool HasImage() const { return m_bHasImage; }
    bool IsPreviewShown() const { return m_bShowPreview; }
    const wxSize& GetDisplaySize() const { return m_DisplaySize; }
    /// Where the image is drawn in the preview area: centred.
    wxPoint GetDrawOrigin() const;
    /// What the preview area paints: the image at the draw origin while the preview is on.
    void DrawPreview(wxDC& dc) const;

private:
    void OnShowPreviewClick(wxCommandEvent& event);
    void OnPaintPreview(wxPaintEvent& event);
    void OnPanelDestroy(wxWindowDestroyEvent& event);
    void ShowPreviewControls(bool bShow);
    void ShowImageInfo();

    bool m_bOpen;
    CString m_strDefaultExt;
    CString m_strFileName;
    CString m_strFilter;
    CString m_strTitle;
    CString m_strInitialFolder;
    CString m_strPathName;
    CString m_strSelected;

    CISImageEx m_Image;
    bool m_bHasImage = false;
    bool m_bShowPreview = true;
    wxSize m_DisplaySize{0, 0};

    wxWindow* m_pPanel = nullptr;
    wxWindow* m_pPreviewArea = nullptr;
    wxCheckBox* m_pShowCheck = nullptr;
    wxStaticText* m_pWidthText = nullptr;
    wxStaticText* m_pHeightText = nullptr;
    wxStaticText* m_pDepthLabel = nullptr;
    wxStaticText* m_pDepthText = nullptr;
};
