#include "screendesign/ui/GetScreenShotInvisible.h"

#include "common/ISImageEx.h"
#include "document/DesignDoc.h"
#include "platform/ui/wx/WindowRender.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/ScreenCanvasWnd.h"
#include "screens/ui/ScreenController.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>

namespace {

constexpr int kOffDesktop = -2000;
constexpr int kMapRounds = 200;  // the window system maps a shown window within a few rounds

// Sets the document's capturing flag for as long as the capture runs.
class CCapturingFlag {
public:
    explicit CCapturingFlag(CDesignDoc& doc) : m_Doc(doc) { m_Doc.m_bCapturingScreen = 1; }
    ~CCapturingFlag() { m_Doc.m_bCapturingScreen = 0; }
    CCapturingFlag(const CCapturingFlag&) = delete;
    CCapturingFlag& operator=(const CCapturingFlag&) = delete;

private:
    CDesignDoc& m_Doc;
};

// Lets the window map and paint, and nothing else: user input or a queued preview request handled inside a
// capture would be overwritten by it.
void YieldForWindowEvents()
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> pTemporary;
    if (!pLoop) {
        pTemporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
        pLoop = pTemporary.get();
    }
    pLoop->YieldFor(wxEVT_CATEGORY_UI);
}

// The window is mapped off the desktop before its canvas draws into memory. A shown window is drawable at
// once: it is drawn before the window system's rounds, which would paint it on the window first.
bool RenderOffDesktop(wxDialog& window, wxWindow& canvas, const CPixelTarget& picture)
{
    ShowOffDesktop(window, kOffDesktop, kOffDesktop);
    bool bDrawn = RenderWindow(canvas, picture);
    for (int i = 0; i < kMapRounds && !bDrawn; ++i) {
        YieldForWindowEvents();
        bDrawn = RenderWindow(canvas, picture);
    }
    window.Hide();
    return bDrawn;
}

}  // namespace

void CGetScreenShotInvisible::Capture(wxWindow* pParent, CTSYScreenBase* pScreen, CISImageEx& image)
{
    image.Free();
    if (!pScreen || !g_pDesignDoc)
        return;
    CCapturingFlag capturing(*g_pDesignDoc);
    std::unique_ptr<CTSYScreenBase> pCopy = g_pDesignDoc->MakePreviewCopy(*pScreen, false);
    if (!pCopy)
        return;
    CObList screens;
    screens.AddTail(pCopy.get());
    CScreenController controller;
    controller.Run(screens, pParent, CString(), TRUE);
    // Straight into the picture: both hold unpadded rows of red, green and blue bytes, top row first.
    const CPixelTarget picture = [&image](int nWidth, int nHeight) -> unsigned char* {
        return image.Create(nWidth, nHeight, 24) == 0 ? image.GetImageBits() : nullptr;
    };
    if (controller.GetWindow() && !RenderOffDesktop(*controller.GetWindow(), *controller.GetCanvasWnd(), picture))
        image.Free();
    controller.ClosePreview();
}
