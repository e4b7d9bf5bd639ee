#pragma once
// A scrolling text (control type 3): plain text in an edit window or HTML in a web browser. On Custom
// screens its text, or the path of a file whose contents become its text, comes from the language tables.
//
// Binary form after the base part: int32 IsHTML, TextAlign, VertScroll, HorizScroll, RTLReadingOrder,
// Style, ReadOnly, SpecifyType, then Variable (archive string). FilePath is not archived.
// XML: those fields by name; a legacy "FilePath" is read, never written.

#include "screens/TSYCtrlBase.h"

#include "common/VLTextFile.h"  // kMaxTextFileSize: files up to that size are read

/// Results of LoadTextFile.
enum ELoadTextFileResult : int {
    LOADTEXT_OK = 0,
    LOADTEXT_NOT_FOUND = 1,
    LOADTEXT_CANNOT_OPEN = 2,
    LOADTEXT_TOO_LARGE = 3,
    LOADTEXT_READ_ERROR = 4,
};

/// Reads the whole file, every byte kept; the result code tells what failed.
[[nodiscard]] int LoadTextFile(const CString& strPath, CString& strText);
/// The text shown for a result of LoadTextFile other than success, with the path.
CString FormatTextFileError(int nResult, const CString& strPath);

class CTSYCtrlScrollingText : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlScrollingText)
public:
    CTSYCtrlScrollingText();
    ~CTSYCtrlScrollingText() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    void SetEnabled(BOOL bEnabled) override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    void DestroyWnd() override;
    /// In design mode, shows the stored HTML text again in the browser.
    void Paint(ICanvas* pCanvas, CPoint ptOrigin) override;
    ICtrlWindow* GetWnd() const override;
    void SetText(const CString& strText) override;
    void AddMessageIDs(CTSYScreenBase* pScreen) override;
    void RemoveMessageIDs(CTSYScreenBase* pScreen) override;

    /// 2 the browser is live (HTML), 1 the edit window is live (plain text), else -99.
    int GetLiveWindowKind() const;
    /// The live window's text, else the stored text.
    CString GetText() const;
    /// Loads an HTML text into the browser (nothing without one).
    void SetHTMLText(const CString& strText);
    /// "IDS_CTRL_SCROLLTEXT_FILE_%02d" of the item number.
    CString GetFileMessageID() const;
    /// Appends "IDS_CTRL_SCROLLTEXT_FILE" with the path to every table of the screen.
    void AddLegacyFileMessage(const CString& strPath);
    void SetScreen(CTSYScreenBase* pScreen) { m_pScreen = pScreen; }
    const CVLFont& EnsureFont(CTSYScreenBase* pScreen) { return GetFont(pScreen); }
    BOOL HasLegacyFilePath() const { return m_bLegacyFilePath; }
    BOOL IsHTMLPending() const { return m_bHTMLPending; }
    void SetHTMLPending(BOOL bPending) { m_bHTMLPending = bPending; }
    /// The browser's page is ready: a waiting text is loaded into it, wrapped, and the control shown or
    /// hidden by its flag. False when no text was waiting.
    BOOL LoadPendingHTML();
    /// The text as the browser shows it: wrapped in html tags unless it holds "<HTML" in any case.
    static CString WrapHTML(const CString& strText);

    BOOL m_IsHTML = FALSE;
    std::int32_t m_TextAlign = 0;
    BOOL m_VertScroll = TRUE;
    BOOL m_HorizScroll = FALSE;
    BOOL m_RTLReadingOrder = FALSE;
    std::int32_t m_Style = 1;  // 1 multi-line
    BOOL m_ReadOnly = FALSE;
    std::int32_t m_SpecifyType = 1;  // 1 the text is given, 0 it comes from a file
    CString m_Variable;
    CString m_FilePath;

protected:
    /// The style's control font with custom fonts (plain text only), else the default GUI font.
    CVLFont MakeFont(const CStyleData* pStyle) const override;

private:
    void TakeCustomScreenText();
    BOOL CreateBrowser(ICanvas* pParent, CPoint ptOrigin);
    BOOL CreateEdit(ICanvas* pParent, CPoint ptOrigin);
    /// Navigates to FilePath, or to the given blank address when it names a missing local file.
    void NavigateToFile(const CString& strBlank);

    CString m_strText;
    BOOL m_bLegacyFilePath = FALSE;
    BOOL m_bHTMLPending = FALSE;
};
