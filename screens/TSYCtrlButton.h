#pragma once
// A push button (control type 1). Footer buttons (FTButton) keep their rectangle in canvas coordinates.
//
// Binary form after the base part: int32 version 1, int32 FTButton. XML: "FTButton".

#include "screens/TSYCtrlBase.h"

class CTSYCtrlButton : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlButton)
public:
    CTSYCtrlButton();
    ~CTSYCtrlButton() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    BOOL HandleMnemonic(UINT nKey) override { return ClickOnMnemonic(nKey); }
    void SetText(const CString& strText) override;

    const CString& GetText() const { return m_strCaption; }
    /// Whether the window exists and is the default button.
    BOOL IsDefaultButton() const;

    BOOL m_FTButton = FALSE;

private:
    CString m_strCaption;
};
