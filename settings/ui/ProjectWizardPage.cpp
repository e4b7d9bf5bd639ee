/*
 * Gives the wizard's pages their common frame: a picture on the left, the page's own controls on
 * the right, help, and the handling of page changes. A derived page creates its controls and then
 * calls SetContent, which lays them out and fills them. When the page is left, OnChanging either
 * lets OnWizardNext decide or, going back, just stores the controls.
 */
#include "settings/ui/ProjectWizardPage.h"

#include "common/ISImageEx.h"
#include "common/PathHelpers.h"
#include "common/ui/WxDcCanvas.h"
#include "document/DesignDoc.h"
#include "shell/DirectoryManager.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace {

// In dialog units, so the frame grows with the dialog font; ConvertDialogToPixels turns them into
// pixels.
constexpr int kPictureWidthDlu = 92;
constexpr int kPictureHeightDlu = 157;

// The frame the picture is painted into, resized to the frame when the two differ.
class CWizardPicture : public wxWindow {
public:
    CWizardPicture(wxWindow* pParent, const CString& strFile)
        : wxWindow(pParent, CProjectWizardPage::kPictureFrameId, wxDefaultPosition,
                   pParent->ConvertDialogToPixels(wxSize(kPictureWidthDlu, kPictureHeightDlu)), wxBORDER_NONE)
    {
        // Keeps the sizer from shrinking the frame below its initial size.
        SetMinSize(GetSize());
        // A missing or unreadable picture leaves the frame empty.
        (void)m_Picture.LoadFile(strFile);
        Bind(wxEVT_PAINT, &CWizardPicture::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        // Created before the early return, since a paint handler must make a wxPaintDC even when
        // it draws nothing.
        wxPaintDC dc(this);
        if (!m_Picture.HasImage())
            return;
        const wxSize size = GetClientSize();
        // Resizes the held picture itself, so later paints at the same frame size skip this step.
        if (m_Picture.GetWidth() != size.x || m_Picture.GetHeight() != size.y)
            (void)m_Picture.Resize(CSize(size.x, size.y), 0);
        CWxDcCanvas canvas(dc);
        (void)m_Picture.Draw(&canvas, CPoint(0, 0));
    }

    CISImageEx m_Picture;
};

}  // namespace

CProjectWizardPage::CProjectWizardPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers,
                                       const char* pszHelpTopic)
    : wxWizardPageSimple(pWizard),
      m_Doc(doc),
      m_Answers(answers),
      m_strHelpTopic(pszHelpTopic)
{
    const CString strProgram = TrimTrailingSeparators(doc.GetDirectories().GetAppFolder(APP_FOLDER_PROGRAM));
    m_pPicture = new CWizardPicture(this, FindPathNoCase(strProgram, kPictureFile));
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &CProjectWizardPage::OnChanging, this);
    Bind(wxEVT_WIZARD_HELP, &CProjectWizardPage::OnHelp, this);
    Bind(wxEVT_HELP, &CProjectWizardPage::OnHelpKey, this);
}

void CProjectWizardPage::SetContent(wxSizer* pContent)
{
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(m_pPicture, wxSizerFlags());
    pTop->Add(pContent, wxSizerFlags(1).Expand().Border(wxLEFT, 10));
    SetSizerAndFit(pTop);
    // The virtual call reaches the derived page's override even from that page's constructor, so
    // its controls must be complete before SetContent is called.
    TransferDataToWindow();
}

void CProjectWizardPage::ShowHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(m_strHelpTopic);
}

// Forward, the wizard has read the controls already; backward it does not, and nothing is checked.
void CProjectWizardPage::OnChanging(wxWizardEvent& event)
{
    // Wizard events travel up to parent windows, so one that names another page is left alone.
    if (event.GetPage() != this)
        return;
    if (!event.GetDirection()) {
        TransferDataFromWindow();
        return;
    }
    // The veto keeps the wizard on this page; OnWizardNext has told the user why.
    if (!OnWizardNext())
        event.Veto();
}

void CProjectWizardPage::OnHelp(wxWizardEvent&)
{
    ShowHelp();
}

void CProjectWizardPage::OnHelpKey(wxHelpEvent&)
{
    // The event is not skipped, so it stops here and the wizard's own handler does not show the
    // topic a second time.
    ShowHelp();
}
