#pragma once
// One installer screen: kind, name, banner style and style, its events, its controls and its texts in one
// message table per project language. Lays itself out on a canvas, paints, and runs the preview's reaction
// to control messages. Every kind derives from it and calls the base first in each override.
//
// Binary form (versionable schema 1), the base part that every kind writes before its own fields:
//   int32 version 1 (ignored when loading); int32 ScreenKind; Name, TemplateName (archive strings);
//   int32 BannerStyle; int32 OverrideProjTheme; int32 last property page; int32 last event tab;
//   the style data (CStyleData form, inline); the events, the controls and the language tables, each as an
//   object list (count, then each object with its class tag).
// XML form: "Screen" with "Type" ("%u"), "Name", "BannerStyle", "TemplateName", "OverrideProjTheme",
//   "StyleData", the kind's elements, "Events", "Controls" (one "Control" each, no "Rect") and, when asked,
//   "Languages" (one "TSY70Messages" per table).

#include "screens/StyleData.h"

#include "project/StaticLanguageManager.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

#include <optional>
#include <span>
#include <vector>

class CScreenCtrlMsg;
class CSessionVariableManager;
class CTSYCtrlBase;
class CTSYCtrlScrollingText;
class CTSYLanguageFile;
class CTSYLanguageMap;
class CVLEvent;
class CXMLDocument;
class ICanvas;
class ICtrlWindow;

/// The banner of a screen (BannerStyle).
enum EBannerStyle : int {
    BANNER_NONE = 0,
    BANNER_SIDE = 1,
    BANNER_TOP = 2,
};

/// The navigation buttons' control IDs.
enum ENavButtonID : int {
    CTRL_ID_NEXT = 100,
    CTRL_ID_BACK = 101,
    CTRL_ID_CANCEL = 102,
    CTRL_ID_HELP = 103,
};

/// Geometry of the base layout, in pixels.
constexpr int kScreenFooterHeight = 50;
constexpr int kScreenTopBannerHeight = 60;
constexpr int kScreenSideBannerWidth = 165;

/// An event a screen kind starts with.
struct SScreenDefaultEvent {
    const char* pszName;
    const char* pszArgs;
    const char* pszScript;
};

class CTSYScreenBase : public CObject {
    DECLARE_SERIAL(CTSYScreenBase)
public:
    /// Runs ResetToDefaults.
    CTSYScreenBase();
    CTSYScreenBase(const CTSYScreenBase&) = delete;
    CTSYScreenBase& operator=(const CTSYScreenBase&) = delete;
    /// Clears the screen (controls, events and tables are deleted).
    ~CTSYScreenBase() override;

    void Serialize(CArchive& ar) override;
    /// Clears; kind -1, empty names, BannerStyle 2, no override, empty rectangles; binds the language
    /// accessor to the screen's tables; ends with SetDefaultEvents.
    virtual void ResetToDefaults();
    /// Destroys the control windows; deletes every control, event and language table.
    virtual void Clear();
    /// Computes the banner, footer (bottom 50 pixels), body and control-area rectangles, keeps the canvas,
    /// makes the heading and body fonts and passes the design flag to every control.
    virtual void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin);
    /// Fills the body, draws the banner and lets every control paint itself in list order.
    virtual void Paint(ICanvas* pCanvas, CPoint ptOrigin);
    /// Runs "On Ctrl Message" with the message as its arguments unless the message is handled already.
    /// The caller keeps and deletes the message; a null message is refused.
    virtual void OnCtrlMessage(CScreenCtrlMsg* pMsg);
    /// Destroys every control's window and forgets the screen's fonts.
    virtual void DestroyControlWindows();
    virtual void SetDefaultEvents();
    /// "IDS_WINDOW_TITLE", "IDS_HEADER_TEXT", "IDS_SUBHEADER_TEXT" in that table (overwriting).
    virtual void SetDefaultMessages(CTSYLanguageFile& table);
    /// The default-button style goes to the focused navigation button, else to the first visible and
    /// enabled one of Next, Cancel, Back, Help.
    virtual void UpdateDefaultButton();
    /// Reads the "Screen" at the child cursor (else the next "Screen" child) into this screen, which the
    /// factory made; false when there is none or a required child is missing.
    [[nodiscard]] virtual BOOL ReadXML(CXMLDocument& doc, BOOL bWithLanguages);
    /// Appends "Screen" as a child of the current element; drops unused item ids first, adds them after.
    virtual BOOL WriteXML(CXMLDocument& doc, BOOL bWithLanguages);
    /// The kind's own children of "Screen" (the screen element is current).
    [[nodiscard]] virtual BOOL ReadKindXML(CXMLDocument& doc);
    virtual BOOL WriteKindXML(CXMLDocument& doc);
    virtual void RemoveUnusedMessageIDs();
    virtual void AddItemMessageIDs();
    /// Expands the table's variables in the name, the event scripts and every message text.
    virtual void ExpandConstants(const CSessionVariableManager& table);

    /// Hook for a kind that keeps placement records (the Custom screen); the base does nothing.
    virtual void OnCtrlRectChanged(CTSYCtrlBase* pCtrl);
    /// The kind's session variable that its radio buttons set when checked; empty in the base.
    virtual CString GetKindVariable() const;
    /// The preview's hook for running an event script; the base runs nothing.
    virtual void RunEventScript(const CString& strScript, const CString& strTitle, const CString& strText);

    const char* GetKindName() const;
    const CRect& GetScreenRect() const { return m_rcScreen; }
    const CRect& GetControlArea() const { return m_rcControlArea; }
    const CRect& GetBannerRect() const { return m_rcBanner; }
    const CRect& GetBodyRect() const { return m_rcBody; }
    const CRect& GetFooterRect() const { return m_rcFooter; }
    ICanvas* GetCanvasWnd() const { return m_pCanvas; }

    /// Creates every control's window in ascending TabOrder (stable for equal values).
    void CreateControlWindows(ICanvas* pCanvas, CPoint ptOrigin);
    CTSYCtrlBase* FindControlByID(int nID) const;
    CObList& GetControlList() { return m_Controls; }
    const CObList& GetControlList() const { return m_Controls; }

    /// Adds the message to every table that lacks the id; existing texts stay.
    void AddMessageID(const CString& strID, const CString& strDefault);
    /// Deletes the message from every table.
    void RemoveMessageID(const CString& strID);
    /// Appends the message to every table, whether or not it holds the id already.
    void AppendMessageToAllTables(const CString& strID, const CString& strText);
    /// Sets the text of the first message with that id in the one table, appending it when missing.
    static void SetTableMessage(CTSYLanguageFile& table, const CString& strID, const CString& strText);
    /// Gives the screen exactly one table per project language (a CObList of CTSYLanguageMap).
    void SyncLanguages(const CObList& projectLanguages);
    CObList& GetLanguageFiles() { return m_LanguageFiles; }
    CStaticLanguageManager& GetLanguageManager() { return m_LanguageManager; }
    /// The current table's text of the id with session variables expanded (the id itself when missing).
    CString GetExpandedMessageText(const CString& strID);

    /// The event of that name (without regard to case), or null.
    CVLEvent* FindEvent(const CString& strName) const;
    /// Appends the event unless one of that name exists.
    void AddDefaultEvent(const CString& strName, const CString& strArgs, const CString& strScript);
    /// Deletes every event whose name is none of these; an empty list removes nothing.
    void RemoveOtherEvents(const std::vector<CString>& names);
    /// Adds the missing events of the list and deletes every event not in it.
    void KeepDefaultEvents(std::span<const SScreenDefaultEvent> events);

    void MoveFocusToNextControl(ICtrlWindow* pFromWnd, BOOL bPrevious);
    void MoveRadioSelection(UINT nVirtualKey, ICtrlWindow* pFromWnd);

    /// Rebuilds the list of control constants (type name and constant of every control that has one).
    virtual void BuildConstantList();
    CObList& GetConstantList() { return m_ConstantList; }

    /// Resolves the style's images through the project theme's folder.
    void PreparePreviewImages();
    void FreePreviewImages();
    BOOL ArePreviewImagesPrepared() const { return m_bPreviewImagesPrepared; }

    /// The heading and body fonts of the last layout (made by it).
    const CVLFont& GetHeadingFont();
    const CVLFont& GetBodyFont();

    std::int32_t m_ScreenKind = -1;
    CString m_Name;
    CString m_TemplateName;
    std::int32_t m_BannerStyle = BANNER_TOP;
    BOOL m_OverrideProjTheme = FALSE;
    CStyleData m_StyleData;
    CObList m_Events;  // CVLEvent, owned
    std::int32_t m_LastPropertyPage = 0;
    std::int32_t m_LastEventTab = 0;

protected:
    /// Deletes the language tables and empties the list.
    void DeleteLanguageFiles();
    /// Runs the event's script through the hook with the title "screen > event"; false without the event.
    BOOL RunNamedEvent(const CString& strEvent, const CString& strText);

private:
    void PaintBanner(ICanvas& canvas, CPoint ptOrigin);
    void ReadControlsXML(CXMLDocument& doc, std::vector<CTSYCtrlScrollingText*>& legacyTexts);
    void ReadLanguagesXML(CXMLDocument& doc);
    void WriteControlsXML(CXMLDocument& doc) const;
    void WriteLanguagesXML(CXMLDocument& doc) const;
    /// A table for a project language: the template's message file, else a copy of the default table,
    /// else the kind's default messages.
    CTSYLanguageFile* MakeLanguageTable(const CTSYLanguageMap& language, const CTSYLanguageFile* pDefault);
    /// Deletes the tables whose language the language map does not know or no project language matches.
    void RemoveUnmatchedTables(const CObList& projectLanguages);
    void FocusWindow(ICtrlWindow* pWnd);
    ICtrlWindow* FindCheckedRadioWindow() const;

protected:
    CObList m_Controls;  // CTSYCtrlBase, owned, in list order
    CObList m_LanguageFiles;  // CTSYLanguageFile, owned, one per project language
    CStaticLanguageManager m_LanguageManager;
    CObList m_ConstantList;  // CScreenCtrlConstant, owned
    CRect m_rcScreen;
    CRect m_rcBanner;
    CRect m_rcBody;
    CRect m_rcFooter;
    CRect m_rcControlArea;
    ICanvas* m_pCanvas = nullptr;  // not owned
    ICtrlWindow* m_pFocusWnd = nullptr;  // not owned
    std::optional<CVLFont> m_HeadingFont;
    std::optional<CVLFont> m_BodyFont;
    BOOL m_bPreviewImagesPrepared = FALSE;
    CString m_strPreviewTBIMG;
    CString m_strPreviewSBIMG;
    CString m_strPreviewBDIMG;
};
