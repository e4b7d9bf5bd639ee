#pragma once
// An edit field (control type 6): single line, password, masked input or multi-line. Its text, input mask
// and mask placeholder live in the language tables.
//
// Binary form after the base part: int32 version 1, int32 TextAlign, VertScroll, HorizScroll,
// RTLReadingOrder, Style, Mode, MaskReturnMode, ReadOnly, StartNewRow, SizeColumns, Variable (archive
// string). XML: the same eleven fields by name.

#include "screens/TSYCtrlBase.h"

class CTSYCtrlEditField : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlEditField)
public:
    CTSYCtrlEditField();
    ~CTSYCtrlEditField() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    /// The base's, and the window is read-only exactly while it is disabled.
    void SetEnabled(BOOL bEnabled) override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    /// The base's text, then the mask and placeholder (the window takes them when next created).
    void UpdateTexts(CStaticLanguageManager& languages) override;
    void SetText(const CString& strText) override;
    void AddMessageIDs(CTSYScreenBase* pScreen) override;
    void RemoveMessageIDs(CTSYScreenBase* pScreen) override;

    CString GetMaskMessageID() const;
    CString GetPlaceholderMessageID() const;
    /// The window's text while it exists, else the stored one.
    CString GetText() const;
    /// Focuses the window and selects from start to end, scrolling the caret into view unless asked not to.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll);
    const CString& GetMask() const { return m_strMask; }
    const CString& GetPlaceholder() const { return m_strPlaceholder; }
    /// The window takes them when next created.
    void SetMaskTexts(const CString& strMask, const CString& strPlaceholder)
    {
        m_strMask = strMask;
        m_strPlaceholder = strPlaceholder;
    }

    std::int32_t m_TextAlign = 0;  // 0 left, 1 centred, 2 right
    BOOL m_VertScroll = TRUE;
    BOOL m_HorizScroll = FALSE;
    BOOL m_RTLReadingOrder = FALSE;
    std::int32_t m_Style = 0;  // 1 multi-line
    std::int32_t m_Mode = 0;  // 1 password, 2 masked input
    std::int32_t m_MaskReturnMode = 0;
    BOOL m_ReadOnly = FALSE;
    BOOL m_StartNewRow = TRUE;
    std::int32_t m_SizeColumns = 4;
    CString m_Variable;

private:
    DWORD MakeStyle() const;

    CString m_strText;
    CString m_strMask;
    CString m_strPlaceholder;
};
