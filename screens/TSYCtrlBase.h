#pragma once
// The common part of every control of an installer screen: type, ID, visibility, enabled state, tab order
// and rectangle; its texts in the screen's language tables; its window while the screen is shown.
//
// Binary form (versionable schema 1): int32 version 1 (not checked when loading), int32 type, ID, Visible,
// Enabled, TabOrder. The rectangle is not archived. A type appends its own int32 version 1 and fields; the
// scrolling text appends its fields without a version, the group box nothing.
// XML form: "Control" with "Type", "ID", "Visible", "Enabled", "TabOrder" and, when asked, an empty "Rect"
// with the attributes "Left", "Top", "Width", "Height". The type's own children follow; the type's writer
// and reader leave the element (the group box does not: files rely on that pairing).

#include "screens/CtrlTypes.h"
#include "screens/CtrlWindow.h"

#include "common/VLFont.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

#include <memory>
#include <optional>

class CScreenCtrlMsg;
class CStaticLanguageManager;
class CStyleData;
class CTSYScreenBase;
class CXMLDocument;
class ICanvas;

class CTSYCtrlBase : public CObject {
    DECLARE_SERIAL(CTSYCtrlBase)
public:
    CTSYCtrlBase() = default;
    CTSYCtrlBase(const CTSYCtrlBase&) = delete;
    CTSYCtrlBase& operator=(const CTSYCtrlBase&) = delete;
    /// Destroys the window with the control.
    ~CTSYCtrlBase() override;

    void Serialize(CArchive& ar) override;
    /// Reads the common part of the "Control" at the child cursor (else the first "Control" child) and
    /// stays inside it; false when there is none.
    [[nodiscard]] virtual BOOL ReadXML(CXMLDocument& doc);
    /// Adds "Control" as a child of the current element with the common part and stays inside it.
    virtual BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const;
    /// Stores the flag and shows or hides the window.
    virtual void SetVisible(BOOL bVisible);
    /// Stores the flag and enables or disables the window.
    virtual void SetEnabled(BOOL bEnabled);
    /// Keeps the screen and the canvas offset; the types create their window here. False without a
    /// screen or when the window cannot be created (then no window remains).
    [[nodiscard]] virtual BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                         CPoint ptOrigin);
    virtual void DestroyWnd();
    /// Windowless controls draw themselves on the canvas here.
    virtual void Paint(ICanvas* pCanvas, CPoint ptOrigin);
    /// The control's window while it is live, else null.
    virtual ICtrlWindow* GetWnd() const;
    /// Alt+key in the preview: true when the control took it.
    virtual BOOL HandleMnemonic(UINT nKey);
    virtual CSize GetDefaultSize() const;
    virtual CSize GetMinSize() const;
    /// Takes the control's text from the accessor's current table (the default text when the table lacks
    /// the id or holds the id itself).
    virtual void UpdateTexts(CStaticLanguageManager& languages);
    virtual void SetText(const CString& strText);
    /// Adds the control's message ids to the screen's tables and shows the default text. Null does nothing.
    virtual void AddMessageIDs(CTSYScreenBase* pScreen);
    /// Removes the control's message ids from the screen's tables. Null is refused.
    virtual void RemoveMessageIDs(CTSYScreenBase* pScreen);
    virtual CString GetDefaultText() const;
    /// False when the id is empty.
    virtual BOOL GetMessageIDAndDefault(CString& strID, CString& strDefault) const;
    virtual CString GetMessageID() const;

    int GetType() const { return m_CtrlType; }
    int GetID() const { return m_ID; }
    void SetID(int nID) { m_ID = nID; }
    const CRect& GetRect() const { return m_Rect; }
    BOOL IsSelected() const { return m_Selected; }
    /// Setting it tells the canvas that this control is now the current one.
    void SetSelected(BOOL bSelected);
    BOOL GetDesignMode() const { return m_DesignMode; }
    void SetDesignMode(BOOL bDesignMode) { m_DesignMode = bDesignMode; }
    CTSYScreenBase* GetScreen() const { return m_pScreen; }

    BOOL IsOnCustomScreen() const;
    int GetItemNumber() const { return GetCtrlItemNumber(m_CtrlType, m_ID); }
    int GetFirstID() const { return GetCtrlTypeFirstID(m_CtrlType); }
    /// ID = first ID + number - 1, unless the type has no first ID.
    void SetItemNumber(int nItemNumber);
    CString GetTypeDisplayName() const { return GetCtrlTypeDisplayName(m_CtrlType); }
    CString GetConstantName() const;

    /// The screen's style, or null without a screen.
    const CStyleData* GetScreenStyle() const;
    /// The screen's rectangle on the canvas; all zero without a screen.
    CRect GetScreenRect() const;

    /// The rectangle moved by the canvas offset and the origin.
    CRect GetCanvasRect(CPoint ptOrigin) const;
    /// Stores the rectangle, moves a visible window and updates a Custom screen's record.
    void SetRect(const CRect& rect, CPoint ptOrigin = CPoint(0, 0));
    /// Stores the canvas rectangle less the canvas offset, moves a visible window and updates a Custom
    /// screen's record.
    void SetCanvasRect(const CRect& rcCanvas, CPoint ptOrigin);
    /// Moves, and if needed shrinks, the control into the screen's rectangle; true when it changed.
    /// False and nothing done while the screen has not been laid out.
    BOOL ClampToScreenArea(CPoint ptOrigin);
    /// The same rule on four values; false when the screen has not been laid out.
    BOOL ClampRectValues(int& nLeft, int& nTop, int& nWidth, int& nHeight) const;

    /// Hands the message to the screen, past the screen's canvas (nothing without a screen); the caller
    /// keeps and deletes it.
    void SendCtrlMessage(CScreenCtrlMsg* pMsg);
    void MoveFocus(BOOL bPrevious, ICtrlWindow* pFromWnd);
    void FocusNextRadio(UINT nKey, ICtrlWindow* pFromWnd);

    /// The control's font, made by the type's rule when missing.
    const CVLFont& GetFont(CTSYScreenBase* pScreen);

    /// Whether the key is the mnemonic of the text: the first occurrence of the upper-cased key after
    /// one "&" (not "&&"); an occurrence at position 0 ends the search.
    static bool IsMnemonicOf(const CString& strText, UINT nKey);

    std::int32_t m_CtrlType = 0;
    std::int32_t m_ID = 0;
    BOOL m_Visible = TRUE;
    BOOL m_Enabled = TRUE;
    std::int32_t m_TabOrder = 0;
    CRect m_Rect;

protected:
    /// The font this type draws with on a screen of that style (null: no screen): the style's control
    /// font when it has custom fonts, else the default GUI font.
    virtual CVLFont MakeFont(const CStyleData* pStyle) const;
    /// The stored screen and canvas offset; false without a screen.
    BOOL AttachToScreen(CTSYScreenBase* pScreen, CPoint ptCanvasOffset);
    /// Asks the canvas for a window; sends the font. False when it could not be made.
    BOOL CreateWindowFromSpec(ICanvas* pParent, SCtrlWindowSpec& spec);
    /// The window while it is live, else null.
    ICtrlWindow* GetLiveWnd() const { return m_pWnd && m_pWnd->IsLive() ? m_pWnd.get() : nullptr; }
    /// Hides and destroys a live window, deletes the window object and the font.
    void DestroyWndObject();
    /// Clicks the window when the key is the mnemonic of its text (the clickable types).
    BOOL ClickOnMnemonic(UINT nKey);

    BOOL m_Selected = FALSE;
    BOOL m_DesignMode = FALSE;
    CPoint m_ptCanvasOffset;
    CTSYScreenBase* m_pScreen = nullptr;  // not owned
    std::unique_ptr<ICtrlWindow> m_pWnd;
    std::optional<CVLFont> m_Font;
};
