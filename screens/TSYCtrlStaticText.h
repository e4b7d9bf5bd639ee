#pragma once
// The windowless text of a screen (control type 2): headings, instructions, labels. It draws itself on the
// canvas; its "&" mnemonic hands the focus to the next visible control.
//
// Binary form after the base part: int32 version 1 (ignored when loading), int32 IsHeading.
// XML: "IsHeading".

#include "screens/TSYCtrlBase.h"

class CTSYCtrlStaticText : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlStaticText)
public:
    CTSYCtrlStaticText();
    ~CTSYCtrlStaticText() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    /// The base's, then the text's rectangle is redrawn.
    void SetVisible(BOOL bVisible) override;
    void SetEnabled(BOOL bEnabled) override;
    /// Makes the font and remembers the canvas; no window is created.
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    /// Word-wrapped, tabs expanded, "&" prefixes only with mnemonic processing on.
    void Paint(ICanvas* pCanvas, CPoint ptOrigin) override;
    /// True when the mnemonic gave the focus to the next visible control.
    BOOL HandleMnemonic(UINT nKey) override;
    void SetText(const CString& strText) override;

    const CString& GetText() const { return m_strText; }
    void SetMnemonicProcessing(BOOL bOn) { m_bMnemonicProcessing = bOn; }
    BOOL GetMnemonicProcessing() const { return m_bMnemonicProcessing; }

    BOOL m_IsHeading = FALSE;

protected:
    /// The style's heading or body font with custom fonts, else the default GUI font (bold, 14 points, for
    /// a heading).
    CVLFont MakeFont(const CStyleData* pStyle) const override;

private:
    void InvalidateText();
    BOOL FocusControlAfter();

    CString m_strText;
    BOOL m_bMnemonicProcessing = TRUE;
    ICanvas* m_pParent = nullptr;  // not owned
};
