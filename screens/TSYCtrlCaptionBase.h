#pragma once
// The base of the controls that show one caption in a window of their own (push button, group box, check
// box, radio button). It adds no stored fields.

#include "screens/TSYCtrlBase.h"

class CTSYCtrlCaptionBase : public CTSYCtrlBase {
    DECLARE_DYNAMIC(CTSYCtrlCaptionBase)
public:
    ~CTSYCtrlCaptionBase() override;

    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    /// Keeps the caption and gives it to the window.
    void SetText(const CString& strText) override;

    const CString& GetText() const { return m_strCaption; }

protected:
    CTSYCtrlCaptionBase() = default;

    CString m_strCaption;
};
