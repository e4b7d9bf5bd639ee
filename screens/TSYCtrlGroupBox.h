#pragma once
// A group box (control type 12). It has no XML or binary fields of its own: its writer and reader stay
// inside its "Control" element, so the controls after it nest in it (stored files rely on that).

#include "screens/TSYCtrlBase.h"

class CTSYCtrlGroupBox : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlGroupBox)
public:
    /// Type 12, rectangle (0, 0, 100, 100).
    CTSYCtrlGroupBox();
    ~CTSYCtrlGroupBox() override;

    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    void SetText(const CString& strText) override;

    CString GetText() const { return m_strCaption; }

private:
    CString m_strCaption;
};
