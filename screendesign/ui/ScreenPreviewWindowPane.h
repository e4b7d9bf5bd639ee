#pragma once
// The preview pane of the pages below the screen design windows (the new-project wizard's theme page): the
// live picture window with its cache, made as a child of the page.

#include "screens/ui/ScreenPreviewPane.h"

class CScreenPreviewWindow;

class CScreenPreviewWindowPane : public IScreenPreviewPane {
public:
    /// The window is a child of the parent, which destroys it.
    explicit CScreenPreviewWindowPane(wxWindow* pParent);

    /// The maker the pages are handed.
    static std::unique_ptr<IScreenPreviewPane> Make(wxWindow* pParent);

    wxWindow* GetWindow() override;
    /// The picture comes when the request arrives (posted).
    void ShowScreen(CTSYScreenBase* pScreen) override;
    void ClearCache() override;

private:
    CScreenPreviewWindow* m_pWindow;
};
