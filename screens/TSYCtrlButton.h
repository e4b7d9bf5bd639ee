#pragma once
// A push button (control type 1). Footer buttons (FTButton) keep their rectangle in canvas coordinates.
//
// Binary form after the base part: int32 version 1, int32 FTButton. XML: "FTButton".

#include "screens/TSYCtrlCaptionBase.h"

class CTSYCtrlButton : public CTSYCtrlCaptionBase {
    DECLARE_SERIAL(CTSYCtrlButton)
public:
    CTSYCtrlButton();

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    BOOL HandleMnemonic(UINT nKey) override { return ClickOnMnemonic(nKey); }

    /// Whether the window exists and is the default button.
    BOOL IsDefaultButton() const;

    BOOL m_FTButton = FALSE;
};
