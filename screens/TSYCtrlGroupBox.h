#pragma once
// A group box (control type 12). It has no XML or binary fields of its own: its writer and reader stay
// inside its "Control" element, so the controls after it nest in it (stored files rely on that).

#include "screens/TSYCtrlCaptionBase.h"

class CTSYCtrlGroupBox : public CTSYCtrlCaptionBase {
    DECLARE_SERIAL(CTSYCtrlGroupBox)
public:
    /// Type 12, rectangle (0, 0, 100, 100).
    CTSYCtrlGroupBox();

    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
};
