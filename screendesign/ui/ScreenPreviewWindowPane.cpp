#include "screendesign/ui/ScreenPreviewWindowPane.h"

#include "screendesign/ui/ScreenPreviewWindow.h"

CScreenPreviewWindowPane::CScreenPreviewWindowPane(wxWindow* pParent)
    : m_pWindow(new CScreenPreviewWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize))
{}

std::unique_ptr<IScreenPreviewPane> CScreenPreviewWindowPane::Make(wxWindow* pParent)
{
    return std::make_unique<CScreenPreviewWindowPane>(pParent);
}

wxWindow* CScreenPreviewWindowPane::GetWindow()
{
    return m_pWindow;
}

void CScreenPreviewWindowPane::ShowScreen(CTSYScreenBase* pScreen)
{
    m_pWindow->ShowScreen(pScreen);
}

void CScreenPreviewWindowPane::ClearCache()
{
    m_pWindow->ClearCache();
}
