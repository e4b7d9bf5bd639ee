#pragma once
// A progress bar (control type 7) with a text on top. On the canvas it paints itself in place of its
// window.
//
// Binary form after the base part: int32 version 1, int32 Style, Min, Max, XPStyleBars.
// XML: "Style", "Min", "Max", "XPStyleBars".

#include "screens/TSYCtrlBase.h"

class CTSYCtrlProgressBar : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlProgressBar)
public:
    CTSYCtrlProgressBar();
    ~CTSYCtrlProgressBar() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    /// Hides the window and draws the bar and its text on the canvas instead.
    void Paint(ICanvas* pCanvas, CPoint ptOrigin) override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    void SetText(const CString& strText) override;

    const CString& GetText() const { return m_strText; }

    std::int32_t m_Style = 0;  // 1 smooth
    std::int32_t m_Min = 0;
    std::int32_t m_Max = 100;
    BOOL m_XPStyleBars = TRUE;  // a new bar is drawn with rounded edges

private:
    void DrawBar(ICanvas& canvas, const CRect& rect) const;

    CString m_strText;
    bool m_bWindowUsesTheme = false;
};
