/*
 * Builds a dialog around one canvas, puts a screen on it and takes everything down again. Run goes
 * through CreateWindow and then ShowScreen, in that order because ShowScreen does nothing while
 * there is no canvas. It then either blocks in the modal loop or leaves the hidden window
 * standing. ClosePreview is the single way down, shared by the destructor, the making of a new
 * window and the end of the modal loop.
 */
#include "screens/ui/ScreenController.h"

#include "screens/TSYCtrlBase.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/ScreenCanvasWnd.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"

#include <wx/dialog.h>

#include <cctype>

CScreenController::~CScreenController()
{
    ClosePreview();
}

void CScreenController::Run(CObList& screens, wxWindow* pParent, const CString& /*strName*/, BOOL bCapture)
{
    if (screens.IsEmpty())
        return;
    auto* pScreen = static_cast<CTSYScreenBase*>(screens.GetHead());
    CreateWindow(pParent, pScreen);
    ShowScreen(pScreen);
    // A captured preview stays up after this return, until the next window is made, ClosePreview
    // is called or the controller is destroyed.
    if (bCapture)
        return;
    m_pWindow->CentreOnParent();
    m_pWindow->ShowModal();
    ClosePreview();
}

void CScreenController::CreateWindow(wxWindow* pParent, CTSYScreenBase* pScreen)
{
    ClosePreview();
    const CString strTitle = pScreen->GetExpandedMessageText("IDS_WINDOW_TITLE");
    m_pWindow = new wxDialog(pParent, wxID_ANY, ToWx(strTitle), wxDefaultPosition, wxDefaultSize,
                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "ScreenPreview");
    m_pCanvas = new CScreenCanvasWnd(m_pWindow.get(), wxSize(kScreenWidth, kScreenHeight));
    m_pWindow->SetClientSize(kScreenWidth, kScreenHeight);
    m_pCanvas->SetCloseHandler([this] {
        // EndModal is valid only while the modal loop runs, so a close request during a capture
        // does nothing.
        if (m_pWindow && m_pWindow->IsModal())
            m_pWindow->EndModal(wxID_CANCEL);
    });
    // The hook sees a key before the focused control does, so mnemonics work wherever the focus
    // is.
    m_pWindow->Bind(wxEVT_CHAR_HOOK, &CScreenController::OnCharHook, this);
}

void CScreenController::ShowScreen(CTSYScreenBase* pScreen)
{
    if (!m_pCanvas || !pScreen)
        return;
    if (m_pScreen && m_pScreen != pScreen)
        m_pScreen->DestroyControlWindows();
    m_pScreen = pScreen;
    m_pCanvas->SetScreen(pScreen);
    pScreen->Layout(m_pCanvas, FALSE, CRect(0, 0, kScreenWidth, kScreenHeight), CPoint(0, 0));
    pScreen->CreateControlWindows(m_pCanvas, CPoint(0, 0));
    CObList& controls = pScreen->GetControlList();
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(controls)) {
        pCtrl->SetVisible(pCtrl->m_Visible);
    }
    pScreen->UpdateDefaultButton();
}

void CScreenController::ClosePreview()
{
    if (m_pScreen)
        m_pScreen->DestroyControlWindows();
    // The window goes at the next idle time; it must not paint a screen that may be gone by then.
    if (m_pCanvas)
        m_pCanvas->SetScreen(nullptr);
    m_pScreen = nullptr;
    m_pCanvas = nullptr;
    // The canvas is a child and goes with the window, so its pointer is only dropped, not deleted.
    if (m_pWindow)
        m_pWindow->Destroy();
    m_pWindow = nullptr;
}

void CScreenController::OnCharHook(wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    // The limit keeps the toolkit's codes for special keys away from isalnum, which is defined
    // only for character values.
    if (!event.AltDown() || !m_pScreen || nKey > 0x7F || !std::isalnum(nKey)) {
        event.Skip();
        return;
    }
    const UINT nVirtualKey = static_cast<UINT>(std::toupper(nKey));
    CObList& controls = m_pScreen->GetControlList();
    // The first control that accepts the key ends the search; Alt+n is offered as 'N'. The event
    // is not skipped here, so it goes no further even if no control accepts it.
    for (auto* pCtrlBase : ObjectsOf<CTSYCtrlBase>(controls))
        if (pCtrlBase->HandleMnemonic(nVirtualKey))
            break;
}
