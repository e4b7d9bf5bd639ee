#pragma once
// Where a page shows the picture of a screen: the screen design windows make the real preview; a page
// given none keeps an empty frame in its place.

#include <functional>
#include <memory>

class CTSYScreenBase;
class wxWindow;

class IScreenPreviewPane {
public:
    virtual ~IScreenPreviewPane() = default;
    /// The pane's window, a child of the page.
    virtual wxWindow* GetWindow() = 0;
    /// Shows the screen's picture; null shows nothing.
    virtual void ShowScreen(CTSYScreenBase* pScreen) = 0;
    /// Forgets every picture made so far.
    virtual void ClearCache() = 0;
};

/// Makes the pane as a child of the parent.
using CScreenPreviewPaneMaker = std::function<std::unique_ptr<IScreenPreviewPane>(wxWindow* pParent)>;
