#pragma once
// The base of the check box and the radio button: a caption beside a check state, clicked through its
// mnemonic, and the width limit a choices screen gives it.

#include "screens/TSYCtrlCaptionBase.h"

#include <cstdint>

class CTSYCtrlChoiceBase : public CTSYCtrlCaptionBase {
    DECLARE_DYNAMIC(CTSYCtrlChoiceBase)
public:
    BOOL HandleMnemonic(UINT nKey) override { return ClickOnMnemonic(nKey); }
    /// The base's, then the window redraws.
    void SetText(const CString& strText) override;

    /// The window's state (stored) while it exists, else the stored one.
    int GetChecked();

    std::int32_t m_Checked = 0;
    BOOL m_bWidthLimit = FALSE;  // set by the screen that lays the choice out; not stored
    int m_nWidthLimit = 0;

protected:
    CTSYCtrlChoiceBase() = default;

    /// What both CreateWnd start with: attaches to the screen and replaces the window by one of the kind and
    /// style showing the caption, kept to the screen's control area, themed unless custom colours apply.
    [[nodiscard]] BOOL CreateChoiceWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                       CPoint ptOrigin, int nKind, DWORD dwStyle);
};
