#include "scripting/ui/CodeSenseCtrl.h"

#include "common/VLTextFile.h"
#include "common/ui/ProgramPictureLoader.h"
#include "platform/base/CodePage.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/AccessibleText.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorListener.h"
#include "scripting/CodeStyler.h"
#include "scripting/ControlTextColumns.h"
#include "scripting/ui/CodeEditorSettingsSheet.h"
#include "scripting/ui/CodePrintout.h"

#include <wx/choicdlg.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/fontenum.h>
#include <wx/popupwin.h>
#include <wx/printdlg.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr char kListSeparator = '\x1F';
constexpr char kTypeSeparator = '\x1E';
constexpr int kDefaultTabSize = 4;

// Scintilla's messages a macro keeps: the keyboard commands, which take no pointer, and the text that
// replaced the selection, kept as its bytes. A macro read from a file plays nothing else.
constexpr UINT kMsgReplaceSelection = 2170;
constexpr UINT kMsgClear = 2180;
constexpr UINT kMsgClearAll = 2004;
constexpr UINT kMsgSelectAll = 2013;
constexpr UINT kMsgGotoLine = 2024;
constexpr UINT kMsgGotoPos = 2025;
constexpr UINT kMsgSearchAnchor = 2366;
constexpr UINT kFirstKeyboardCommand = 2300;  // SCI_LINEDOWN
constexpr UINT kLastKeyboardCommand = 2349;  // SCI_HOMEWRAP

bool IsPlayableMessage(UINT nMessage)
{
    return (nMessage >= kFirstKeyboardCommand && nMessage <= kLastKeyboardCommand) || nMessage == kMsgClear ||
        nMessage == kMsgClearAll || nMessage == kMsgSelectAll || nMessage == kMsgGotoLine || nMessage == kMsgGotoPos ||
        nMessage == kMsgSearchAnchor;
}

wxColour ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

std::string ToUtf8(const CString& strText)
{
    return CCodePage::ToUtf8(strText.Str());
}

CString FromUtf8(const char* pText, size_t nLength)
{
    return CString(CCodePage::FromUtf8(std::string_view(pText, nLength)));
}

// A face the system lacks falls back to its fixed-pitch family, not to a proportional face. The height is
// in pixels of the screen, as Windows takes a negative height.
wxFont ToWxFont(const LOGFONT& logFont)
{
    const CString strFace(std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE)));
    constexpr double kPointsPerInch = 72.0;
    const int nPixels = std::max<int>(1, std::abs(static_cast<int>(logFont.lfHeight)));
    wxFontInfo info(nPixels * kPointsPerInch / std::max(1, wxGetDisplayPPI().y));
    info.Family(wxFONTFAMILY_TELETYPE)
        .Bold(logFont.lfWeight >= FW_BOLD)
        .Italic(logFont.lfItalic != 0)
        .Underlined(logFont.lfUnderline != 0)
        .Strikethrough(logFont.lfStrikeOut != 0);
    if (!strFace.IsEmpty() && wxFontEnumerator::IsValidFacename(ToWx(strFace)))
        info.FaceName(ToWx(strFace));
    return wxFont(info);
}

// GTK's overlay scroll bars fade in over the text when a script comes up and whenever it scrolls, and the
// toolkit repaints the whole editor for every step of the fade. Beside the text they stay as the settings
// show or hide them.
void KeepScrollBarsBesideText(wxWindow& window)
{
    if (GtkWidget* pWidget = window.GetHandle(); pWidget && GTK_IS_SCROLLED_WINDOW(pWidget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(pWidget), FALSE);
}

// Dropped files go to the window as a drop-files event; dropped text goes to the edit control.
class CDropTarget : public wxDropTarget {
public:
    explicit CDropTarget(wxStyledTextCtrl& control) : m_Control(control)
    {
        auto* pData = new wxDataObjectComposite;
        m_pFiles = new wxFileDataObject;
        m_pText = new wxTextDataObject;
        pData->Add(m_pFiles, true);
        pData->Add(m_pText);
        SetDataObject(pData);
    }
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override { return m_Control.DoDragEnter(x, y, def); }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override { return m_Control.DoDragOver(x, y, def); }
    void OnLeave() override { m_Control.DoDragLeave(); }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
    {
        if (!GetData())
            return wxDragNone;
        const auto* pData = static_cast<wxDataObjectComposite*>(GetDataObject());
        if (pData->GetReceivedFormat() != wxDF_FILENAME)
            return m_Control.DoDropText(x, y, m_pText->GetText()) ? def : wxDragNone;
        const wxArrayString& names = m_pFiles->GetFilenames();
        auto* pNames = new wxString[names.size()];
        std::copy(names.begin(), names.end(), pNames);
        wxDropFilesEvent event(wxEVT_DROP_FILES, static_cast<int>(names.size()), pNames);
        event.SetEventObject(&m_Control);
        m_Control.ProcessWindowEvent(event);
        return wxDragCopy;
    }

private:
    wxStyledTextCtrl& m_Control;
    wxFileDataObject* m_pFiles = nullptr;
    wxTextDataObject* m_pText = nullptr;
};

// The tip of the list's selected item. A call tip would close the list: Scintilla shows one or the other.
class CItemTipWindow : public wxPopupWindow {
public:
    explicit CItemTipWindow(wxWindow* pParent) : wxPopupWindow(pParent, wxBORDER_SIMPLE)
    {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        m_pText = new wxStaticText(this, wxID_ANY, wxEmptyString, wxPoint(3, 2));
        m_pText->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    }
    void ShowText(const wxString& strText, const wxPoint& bottomLeft)
    {
        m_pText->SetLabel(strText);
        const wxSize size = m_pText->GetBestSize() + wxSize(6, 4);
        SetSize(bottomLeft.x, bottomLeft.y - size.y, size.x, size.y);
        Show();
    }
    wxString GetText() const { return m_pText->GetLabel(); }

private:
    wxStaticText* m_pText = nullptr;
};

// The replacement in the letter case of the text it replaces: all capitals, all small letters, or as typed.
CString InCaseOf(const CString& strFound, CString strReplacement)
{
    CString strUpper = strFound;
    strUpper.MakeUpper();
    CString strLower = strFound;
    strLower.MakeLower();
    if (strUpper == strLower)
        return strReplacement;
    if (strFound == strUpper)
        strReplacement.MakeUpper();
    else if (strFound == strLower)
        strReplacement.MakeLower();
    return strReplacement;
}

}  // namespace

CCodeSenseCtrl::CCodeSenseCtrl(wxWindow* pParent, wxWindowID nId)
    : wxStyledTextCtrl(pParent, nId, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME),
      m_Settings(CCodePreferences::GetControlDefaults())
{
    KeepScrollBarsBesideText(*this);
    SetCodePage(wxSTC_CP_UTF8);
    SetEOLMode(wxSTC_EOL_CRLF);
    SetLexer(wxSTC_LEX_CONTAINER);
    SetModEventMask(0);  // nothing listens, and each change would copy its text into an event
    UsePopUp(wxSTC_POPUP_NEVER);
    SetMarginType(kLineNumberMargin, wxSTC_MARGIN_NUMBER);
    SetMarginMask(kLineNumberMargin, 0);
    SetMarginType(kBookmarkMargin, wxSTC_MARGIN_SYMBOL);
    SetMarginMask(kBookmarkMargin, 1 << kBookmarkMarker);
    MarkerDefine(kBookmarkMarker, wxSTC_MARK_ROUNDRECT);
    AutoCompSetSeparator(kListSeparator);
    AutoCompSetTypeSeparator(kTypeSeparator);
    AutoCompSetOrder(wxSTC_ORDER_CUSTOM);
    AutoCompSetIgnoreCase(true);
    AutoCompSetAutoHide(false);
    AutoCompSetCancelAtStart(false);
    ClearOwnKeys();
    ApplySettings(m_Settings);
    SetDropTarget(new CDropTarget(*this));
    ExposeAccessibleText(*this,
                         {[this] {
                              const wxCharBuffer bytes = GetTextRaw();
                              return std::string(bytes.data(), bytes.length());
                          },
                          [this] { return CountCharacters(0, GetCurrentPos()); }});
    m_MacroSlotChooser = [this] {
        wxArrayString choices;
        for (int i = 1; i <= CCodePreferences::kMacroCount; ++i)
            choices.Add(wxString::Format("Macro %d", i));
        return wxGetSingleChoiceIndex("Keep the recorded macro as:", "Record Macro", choices, 0, this);
    };
    Bind(wxEVT_KEY_DOWN, &CCodeSenseCtrl::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CCodeSenseCtrl::OnChar, this);
    Bind(wxEVT_STC_CHARADDED, &CCodeSenseCtrl::OnCharAdded, this);
    Bind(wxEVT_STC_UPDATEUI, &CCodeSenseCtrl::OnUpdateUI, this);
    Bind(wxEVT_STC_STYLENEEDED, &CCodeSenseCtrl::OnStyleNeeded, this);
    Bind(wxEVT_STC_MACRORECORD, &CCodeSenseCtrl::OnMacroRecord, this);
    Bind(wxEVT_STC_AUTOCOMP_SELECTION, &CCodeSenseCtrl::OnListSelection, this);
    Bind(wxEVT_STC_AUTOCOMP_SELECTION_CHANGE, &CCodeSenseCtrl::OnListSelectionChange, this);
    Bind(wxEVT_STC_AUTOCOMP_CANCELLED, &CCodeSenseCtrl::OnListCancelled, this);
    Bind(wxEVT_STC_START_DRAG, &CCodeSenseCtrl::OnStartDrag, this);
    HearFindEvents(*this);
}

void CCodeSenseCtrl::HearFindEvents(wxEvtHandler& source)
{
    for (const auto& type : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL})
        source.Bind(type, &CCodeSenseCtrl::OnFind, this);
    source.Bind(wxEVT_FIND_CLOSE, &CCodeSenseCtrl::OnFindClose, this);
}

void CCodeSenseCtrl::SetListImages(int nBitmapId)
{
    for (int nKind = CODE_ITEM_ACTION; nKind <= CODE_ITEM_GLOBAL; ++nKind)
        if (const wxBitmap image = CProgramPictureLoader::LoadStripImage(nBitmapId, nKind); image.IsOk())
            RegisterImage(nKind, image);
}

CCodeSenseCtrl::~CCodeSenseCtrl()
{
    if (m_pFindDialog)
        m_pFindDialog->Destroy();
}

// The edit control's own bindings of these keys would bypass the hot-key table and the clipboard of the
// user interface: every command goes through the table.
void CCodeSenseCtrl::ClearOwnKeys()
{
    for (int nKey : {'A', 'C', 'D', 'L', 'T', 'U', 'V', 'X', 'Y', 'Z'})
        CmdKeyClear(nKey, wxSTC_KEYMOD_CTRL);
    for (int nKey : {'L', 'T', 'U', 'Z'})
        CmdKeyClear(nKey, wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT);
    CmdKeyClear(wxSTC_KEY_DELETE, wxSTC_KEYMOD_SHIFT);
    CmdKeyClear(wxSTC_KEY_INSERT, wxSTC_KEYMOD_CTRL);
    CmdKeyClear(wxSTC_KEY_INSERT, wxSTC_KEYMOD_SHIFT);
    CmdKeyClear(wxSTC_KEY_BACK, wxSTC_KEYMOD_ALT);
    CmdKeyClear(wxSTC_KEY_BACK, wxSTC_KEYMOD_ALT | wxSTC_KEYMOD_SHIFT);
}

namespace {

struct SKey {
    int nWx;
    UINT nVirtual;
};

// The keys with names; letters, digits and function keys map by their ranges.
constexpr SKey kKeys[] = {
    {WXK_BACK, VK_BACK},     {WXK_TAB, VK_TAB},     {WXK_RETURN, VK_RETURN}, {WXK_NUMPAD_ENTER, VK_RETURN},
    {WXK_ESCAPE, VK_ESCAPE}, {WXK_SPACE, VK_SPACE}, {WXK_PAGEUP, VK_PRIOR},  {WXK_PAGEDOWN, VK_NEXT},
    {WXK_END, VK_END},       {WXK_HOME, VK_HOME},   {WXK_LEFT, VK_LEFT},     {WXK_UP, VK_UP},
    {WXK_RIGHT, VK_RIGHT},   {WXK_DOWN, VK_DOWN},   {WXK_INSERT, VK_INSERT}, {WXK_DELETE, VK_DELETE},
};

}  // namespace

int CCodeSenseCtrl::ToWxKeyCode(UINT nKey)
{
    if ((nKey >= 'A' && nKey <= 'Z') || (nKey >= '0' && nKey <= '9'))
        return static_cast<int>(nKey);
    if (nKey >= VK_F1 && nKey < VK_F1 + (WXK_F24 - WXK_F1 + 1))
        return WXK_F1 + static_cast<int>(nKey - VK_F1);
    const auto* pKey =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const SKey& key) { return key.nVirtual == nKey; });
    return pKey == std::end(kKeys) ? 0 : pKey->nWx;
}

bool CCodeSenseCtrl::ToVirtualKey(const wxKeyEvent& event, UINT& nKey, BYTE& nModifiers)
{
    int nCode = event.GetKeyCode();
    if (nCode >= 'a' && nCode <= 'z')
        nCode -= 'a' - 'A';
    if ((nCode >= 'A' && nCode <= 'Z') || (nCode >= '0' && nCode <= '9')) {
        nKey = static_cast<UINT>(nCode);
    } else if (nCode >= WXK_F1 && nCode <= WXK_F24) {
        nKey = VK_F1 + static_cast<UINT>(nCode - WXK_F1);
    } else {
        const auto* pKey =
            std::find_if(std::begin(kKeys), std::end(kKeys), [&](const SKey& key) { return key.nWx == nCode; });
        if (pKey == std::end(kKeys))
            return false;
        nKey = pKey->nVirtual;
    }
    nModifiers = static_cast<BYTE>((event.ControlDown() ? HOTKEYF_CONTROL : 0) |
                                   (event.ShiftDown() ? HOTKEYF_SHIFT : 0) | (event.AltDown() ? HOTKEYF_ALT : 0));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Positions: the program's byte columns against the control's UTF-8 offsets

std::string CCodeSenseCtrl::LineBytes(int nLine) const
{
    const int nStart = PositionFromLine(nLine);
    const int nEnd = GetLineEndPosition(nLine);
    if (nStart < 0 || nEnd <= nStart)
        return std::string();
    const wxCharBuffer bytes = const_cast<CCodeSenseCtrl*>(this)->GetTextRangeRaw(nStart, nEnd);
    return std::string(bytes.data(), bytes.length());
}

int CCodeSenseCtrl::ToPosition(const SEditorPosition& pos) const
{
    const int nLine = std::clamp(pos.m_nLine, 0, GetLineCount() - 1);
    return PositionFromLine(nLine) + CControlTextColumns::ToControl(GetLineText(nLine), pos.m_nColumn);
}

SEditorPosition CCodeSenseCtrl::FromPosition(int nPosition) const
{
    const int nLine = LineFromPosition(nPosition);
    return {nLine, CControlTextColumns::FromControl(LineBytes(nLine), nPosition - PositionFromLine(nLine))};
}

// ---------------------------------------------------------------------------------------------------
// IEditorBuffer

int CCodeSenseCtrl::GetLineCount() const
{
    return wxStyledTextCtrl::GetLineCount();
}

CString CCodeSenseCtrl::GetLineText(int nLine) const
{
    if (nLine < 0 || nLine >= GetLineCount())
        return CString();
    const std::string bytes = LineBytes(nLine);
    return FromUtf8(bytes.data(), bytes.size());
}

void CCodeSenseCtrl::GetSelection(SEditorPosition& start, SEditorPosition& end) const
{
    start = FromPosition(GetAnchor());
    end = FromPosition(GetCurrentPos());
}

void CCodeSenseCtrl::SetSelection(const SEditorPosition& start, const SEditorPosition& end)
{
    wxStyledTextCtrl::SetSelection(ToPosition(start), ToPosition(end));
}

void CCodeSenseCtrl::ReplaceSelection(const CString& strText)
{
    const std::string text = ToUtf8(strText);
    ReplaceSelectionRaw(text.c_str());
    if (m_bRecording)
        m_Recording.Add({kMsgReplaceSelection, 0, 0, true, text});
}

void CCodeSenseCtrl::InsertText(const SEditorPosition& pos, const CString& strText)
{
    InsertTextRaw(ToPosition(pos), ToUtf8(strText).c_str());
}

// ---------------------------------------------------------------------------------------------------
// The text

CString CCodeSenseCtrl::GetAllText() const
{
    const wxCharBuffer bytes = const_cast<CCodeSenseCtrl*>(this)->GetTextRaw();
    return FromUtf8(bytes.data(), bytes.length());
}

void CCodeSenseCtrl::SetAllText(const CString& strText)
{
    SetTextRaw(ToUtf8(strText).c_str());
}

bool CCodeSenseCtrl::LoadFile(const CString& strPath)
{
    CString strText;
    if (CVLTextFile::ReadTextFile(strPath, strText) != TEXT_FILE_OK)
        return false;
    // A loaded text is no edit: no change event copies its megabytes for a listener that would not use it.
    const int nMask = GetModEventMask();
    SetModEventMask(0);
    SetAllText(strText);
    SetModEventMask(nMask);
    return true;
}

bool CCodeSenseCtrl::SaveFile(const CString& strPath)
{
    return CVLTextFile::WriteTextFile(strPath, GetAllText()) == 0;
}

void CCodeSenseCtrl::InsertAtCaret(const CString& strText)
{
    const std::string text = ToUtf8(strText);
    const int nCaret = GetCurrentPos();
    InsertTextRaw(nCaret, text.c_str());
    GotoPos(nCaret + static_cast<int>(text.size()));
}

void CCodeSenseCtrl::GoToLine(int nLine)
{
    GotoLine(std::clamp(nLine, 0, GetLineCount() - 1));
}

// The colouring is brought up to the caret first: what the kind is read from may not be painted yet.
// It is coloured here, not through the toolkit's Colourise, which redraws the whole window: on each
// typed character the whole script was painted again.
ECodeTextKind CCodeSenseCtrl::GetTextKindAtCaret() const
{
    const int nCaret = GetCurrentPos();
    if (nCaret == 0)
        return CODE_TEXT_NONE;
    if (GetEndStyled() < nCaret)
        const_cast<CCodeSenseCtrl*>(this)->StyleTo(nCaret);
    switch (GetStyleAt(nCaret - 1)) {
    case CODE_STYLE_COMMENT:
        return CODE_TEXT_COMMENT;
    case CODE_STYLE_STRING:
        return CODE_TEXT_STRING;
    default:
        return CODE_TEXT_CODE;
    }
}

// ---------------------------------------------------------------------------------------------------
// Editing

bool CCodeSenseCtrl::CanUndo() const
{
    return wxStyledTextCtrl::CanUndo();
}

bool CCodeSenseCtrl::CanRedo() const
{
    return wxStyledTextCtrl::CanRedo();
}

bool CCodeSenseCtrl::CanCut() const
{
    return !GetSelectionEmpty() && !GetReadOnly();
}

bool CCodeSenseCtrl::CanCopy() const
{
    return !GetSelectionEmpty();
}

bool CCodeSenseCtrl::CanPaste() const
{
    CString strText;
    return !GetReadOnly() && GetUserInterface().GetClipboardText(strText) && !strText.IsEmpty();
}

void CCodeSenseCtrl::Undo()
{
    wxStyledTextCtrl::Undo();
}

void CCodeSenseCtrl::Redo()
{
    wxStyledTextCtrl::Redo();
}

void CCodeSenseCtrl::Cut()
{
    if (!CanCut())
        return;
    const wxCharBuffer bytes = GetSelectedTextRaw();
    if (GetUserInterface().SetClipboardText(FromUtf8(bytes.data(), bytes.length())))
        ReplaceSelection(CString());
}

void CCodeSenseCtrl::Copy()
{
    if (!CanCopy())
        return;
    const wxCharBuffer bytes = GetSelectedTextRaw();
    (void)GetUserInterface().SetClipboardText(FromUtf8(bytes.data(), bytes.length()));
}

void CCodeSenseCtrl::Paste()
{
    CString strText;
    if (!GetReadOnly() && GetUserInterface().GetClipboardText(strText))
        ReplaceSelection(strText);
}

struct CCodeSenseCtrl::SCommand {
    int nCommand;
    void (*pRun)(CCodeSenseCtrl& control);
};

const CCodeSenseCtrl::SCommand CCodeSenseCtrl::kCommands[] = {
    {CODE_CMD_UPPER_CASE, [](CCodeSenseCtrl& c) { c.UpperCase(); }},
    {CODE_CMD_LOWER_CASE, [](CCodeSenseCtrl& c) { c.LowerCase(); }},
    {CODE_CMD_UNDO, [](CCodeSenseCtrl& c) { c.Undo(); }},
    {CODE_CMD_REDO, [](CCodeSenseCtrl& c) { c.Redo(); }},
    {CODE_CMD_CUT, [](CCodeSenseCtrl& c) { c.Cut(); }},
    {CODE_CMD_COPY, [](CCodeSenseCtrl& c) { c.Copy(); }},
    {CODE_CMD_PASTE, [](CCodeSenseCtrl& c) { c.Paste(); }},
    {CODE_CMD_DELETE,
     [](CCodeSenseCtrl& c) {
         if (!c.GetReadOnly())
             c.Clear();
     }},
    {CODE_CMD_SELECT_ALL, [](CCodeSenseCtrl& c) { c.SelectAll(); }},
    {CODE_CMD_REPLACE, [](CCodeSenseCtrl& c) { c.ShowFindDialog(true); }},
    {CODE_CMD_FIND, [](CCodeSenseCtrl& c) { c.ShowFindDialog(false); }},
    {CODE_CMD_FIND_NEXT, [](CCodeSenseCtrl& c) { c.FindNext(false); }},
    {CODE_CMD_FIND_PREVIOUS, [](CCodeSenseCtrl& c) { c.FindNext(true); }},
    {CODE_CMD_FIND_SELECTION, [](CCodeSenseCtrl& c) { c.FindSelection(); }},
    {CODE_CMD_TOGGLE_WHITESPACE,
     [](CCodeSenseCtrl& c) {
         c.SetViewWhiteSpace(c.IsWhitespaceShown() ? wxSTC_WS_INVISIBLE : wxSTC_WS_VISIBLEALWAYS);
     }},
    {CODE_CMD_BOOKMARK_TOGGLE, [](CCodeSenseCtrl& c) { c.ToggleBookmark(); }},
    {CODE_CMD_BOOKMARK_CLEAR_ALL, [](CCodeSenseCtrl& c) { c.MarkerDeleteAll(kBookmarkMarker); }},
    {CODE_CMD_BOOKMARK_PREVIOUS, [](CCodeSenseCtrl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_PREVIOUS); }},
    {CODE_CMD_BOOKMARK_NEXT, [](CCodeSenseCtrl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_NEXT); }},
    {CODE_CMD_BOOKMARK_FIRST, [](CCodeSenseCtrl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_FIRST); }},
    {CODE_CMD_BOOKMARK_LAST, [](CCodeSenseCtrl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_LAST); }},
    {CODE_CMD_FILES_APPENDED, [](CCodeSenseCtrl& c) { c.EnsureCaretVisible(); }},
    {CODE_CMD_RECORD_MACRO, [](CCodeSenseCtrl& c) { c.ToggleRecording(); }},
    {CODE_CMD_SETTINGS, [](CCodeSenseCtrl& c) { c.ShowSettingsDialog(); }},
    {CODE_CMD_LIST_MEMBERS,
     [](CCodeSenseCtrl& c) {
         if (c.m_pListener)
             c.m_pListener->OnListRequested();
     }},
    {CODE_CMD_CODE_TIP,
     [](CCodeSenseCtrl& c) {
         if (c.m_pListener)
             c.m_pListener->OnTipRequested();
     }},
};

void CCodeSenseCtrl::ExecuteCommand(int nCommand)
{
    if (m_Registered.Contains(nCommand)) {
        if (m_pListener)
            (void)m_pListener->OnRegisteredCommand(nCommand);
        return;
    }
    if (nCommand >= CODE_CMD_PLAY_MACRO_1 && nCommand <= CODE_CMD_PLAY_MACRO_10) {
        PlayMacro(nCommand - CODE_CMD_PLAY_MACRO_1);
        return;
    }
    const auto* pCommand = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [&](const SCommand& command) { return command.nCommand == nCommand; });
    if (pCommand != std::end(kCommands))
        pCommand->pRun(*this);
}

void CCodeSenseCtrl::PrintText()
{
    wxPrintDialogData data;
    wxPrinter printer(&data);
    CCodePrintout printout(*this, "Script");
    if (!printer.Print(this, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        GetUserInterface().MessageBox("The script could not be printed.", "Error", MB_ICONWARNING);
}

void CCodeSenseCtrl::Redraw()
{
    Refresh();
    Update();
}

// ---------------------------------------------------------------------------------------------------
// Bookmarks and macros

void CCodeSenseCtrl::SetBookmarks(const std::vector<int>& lines)
{
    MarkerDeleteAll(kBookmarkMarker);
    for (int nLine : lines)
        if (nLine >= 0 && nLine < GetLineCount())
            MarkerAdd(nLine, kBookmarkMarker);
}

std::vector<int> CCodeSenseCtrl::GetBookmarks() const
{
    std::vector<int> lines;
    for (int nLine = const_cast<CCodeSenseCtrl*>(this)->MarkerNext(0, 1 << kBookmarkMarker); nLine >= 0;
         nLine = const_cast<CCodeSenseCtrl*>(this)->MarkerNext(nLine + 1, 1 << kBookmarkMarker))
        lines.push_back(nLine);
    return lines;
}

void CCodeSenseCtrl::ToggleBookmark()
{
    const int nLine = GetCurrentLine();
    if (MarkerGet(nLine) & (1 << kBookmarkMarker))
        MarkerDelete(nLine, kBookmarkMarker);
    else
        MarkerAdd(nLine, kBookmarkMarker);
}

void CCodeSenseCtrl::GoToBookmark(int nCommand)
{
    const std::vector<int> lines = GetBookmarks();
    if (lines.empty())
        return;
    const int nLine = GetCurrentLine();
    int nTarget = lines.front();
    if (nCommand == CODE_CMD_BOOKMARK_LAST) {
        nTarget = lines.back();
    } else if (nCommand == CODE_CMD_BOOKMARK_NEXT) {
        const auto it = std::upper_bound(lines.begin(), lines.end(), nLine);
        nTarget = it == lines.end() ? lines.front() : *it;
    } else if (nCommand == CODE_CMD_BOOKMARK_PREVIOUS) {
        const auto it = std::lower_bound(lines.begin(), lines.end(), nLine);
        nTarget = it == lines.begin() ? lines.back() : *std::prev(it);
    }
    GotoLine(nTarget);
}

void CCodeSenseCtrl::ToggleRecording()
{
    if (!m_bRecording) {
        m_Recording.Clear();
        m_bRecording = true;
        StartRecord();
        return;
    }
    StopRecord();
    m_bRecording = false;
    const int nSlot = m_MacroSlotChooser ? m_MacroSlotChooser() : -1;
    if (nSlot < 0 || nSlot >= CCodePreferences::kMacroCount)
        return;
    m_Macros[static_cast<size_t>(nSlot)] = m_Recording;
    if (m_pListener)
        m_pListener->OnSettingsChanged();
}

// The texts of Scintilla's own steps come as pointers the event cannot carry: typed characters are kept
// as they are added, replaced selections where they are made.
void CCodeSenseCtrl::OnMacroRecord(wxStyledTextEvent& event)
{
    const auto nMessage = static_cast<UINT>(event.GetMessage());
    if (m_bRecording && IsPlayableMessage(nMessage))
        m_Recording.Add({nMessage, static_cast<ULONGLONG>(event.GetWParam()), event.GetLParam(), false, {}});
}

void CCodeSenseCtrl::PlayMacro(int nSlot)
{
    const CEditorMacro macro = m_Macros[static_cast<size_t>(nSlot)];
    BeginUndoAction();
    for (const CEditorMacro::SStep& step : macro.GetSteps()) {
        if (step.m_nMessage == kMsgReplaceSelection && step.m_bHasText)
            ReplaceSelectionRaw(step.m_strText.c_str());
        else if (IsPlayableMessage(step.m_nMessage) && !step.m_bHasText)
            SendMsg(static_cast<int>(step.m_nMessage), static_cast<wxUIntPtr>(step.m_wParam),
                    static_cast<wxIntPtr>(step.m_lParam));
    }
    EndUndoAction();
}

// ---------------------------------------------------------------------------------------------------
// Settings

void CCodeSenseCtrl::RegisterLanguage(const CString& strName, const CCodeLanguage& language)
{
    m_Languages[strName.Str()] = language;
    if (strName == m_strLanguage)
        m_pLanguage = &m_Languages[strName.Str()];
}

bool CCodeSenseCtrl::SelectLanguage(const CString& strName)
{
    const auto it = m_Languages.find(strName.Str());
    if (it == m_Languages.end())
        return false;
    m_strLanguage = strName;
    m_pLanguage = &it->second;
    RestyleAll();
    return true;
}

int CCodeSenseCtrl::GetProperty(CodeWindowProperty nProperty) const
{
    return m_Settings.m_Properties[static_cast<size_t>(nProperty)];
}

void CCodeSenseCtrl::SetProperty(CodeWindowProperty nProperty, int nValue)
{
    m_Settings.m_Properties[static_cast<size_t>(nProperty)] = nValue;
    ApplyProperty(nProperty);
}

// The splitters, smooth scrolling, line tool tips, column selection, normalized case and the undo depth
// have no counterpart in this control: they are kept and written back as they came.
void CCodeSenseCtrl::ApplyProperty(CodeWindowProperty nProperty)
{
    const int nValue = GetProperty(nProperty);
    switch (nProperty) {
    case CODE_PROP_COLORSYNTAX:
        RestyleAll();
        break;
    case CODE_PROP_HSCROLLBAR:
        SetUseHorizontalScrollBar(nValue != 0);
        break;
    case CODE_PROP_VSCROLLBAR:
        SetUseVerticalScrollBar(nValue != 0);
        break;
    case CODE_PROP_LEFTMARGIN:
        SetMarginWidth(kBookmarkMargin, nValue ? kBookmarkMarginWidth : 0);
        break;
    case CODE_PROP_TABEXPAND:
        SetUseTabs(nValue == 0);
        break;
    case CODE_PROP_TABSIZE:
        SetTabWidth(nValue > 0 ? nValue : kDefaultTabSize);
        break;
    case CODE_PROP_SELBOUNDS:
        SetVirtualSpaceOptions(nValue ? wxSTC_VS_NONE : wxSTC_VS_RECTANGULARSELECTION | wxSTC_VS_USERACCESSIBLE);
        break;
    default:
        break;
    }
}

void CCodeSenseCtrl::ApplyStyles()
{
    const auto color = [this](int nIndex) { return ToWxColour(m_Settings.m_Colors[static_cast<size_t>(nIndex)]); };
    const auto applyFontStyle = [this](int nStyle, int nIndex) {
        const BYTE nFontStyle = m_Settings.m_FontStyles[static_cast<size_t>(nIndex)];
        StyleSetBold(nStyle, (nFontStyle & 1) != 0);
        StyleSetItalic(nStyle, (nFontStyle & 2) != 0);
        StyleSetUnderline(nStyle, (nFontStyle & 4) != 0);
    };
    StyleSetFont(wxSTC_STYLE_DEFAULT, ToWxFont(m_Settings.m_Font));
    StyleSetBackground(wxSTC_STYLE_DEFAULT, color(CODE_COLOR_WINDOW_BACK));
    StyleSetForeground(wxSTC_STYLE_DEFAULT, color(CODE_COLOR_PLAIN_TEXT));
    StyleClearAll();
    for (int nStyle = 0; nStyle < CODE_STYLE_COUNT; ++nStyle) {
        const int nColor = CCodeStyler::GetColorIndex(nStyle);
        StyleSetForeground(nStyle, color(nColor));
        StyleSetBackground(nStyle, color(nColor + 1));
        applyFontStyle(nStyle, CCodeStyler::GetFontStyleIndex(nStyle));
    }
    StyleSetForeground(wxSTC_STYLE_LINENUMBER, color(CODE_COLOR_LINE_NUMBER_TEXT));
    StyleSetBackground(wxSTC_STYLE_LINENUMBER, color(CODE_COLOR_LINE_NUMBER_BACK));
    applyFontStyle(wxSTC_STYLE_LINENUMBER, CCodePreferences::kFontStyleCount - 1);
    SetMarginBackground(kBookmarkMargin, color(CODE_COLOR_LEFT_MARGIN_BACK));
    MarkerSetForeground(kBookmarkMarker, color(CODE_COLOR_BOOKMARK_TEXT));
    MarkerSetBackground(kBookmarkMarker, color(CODE_COLOR_BOOKMARK_BACK));
    SetCaretLineBackground(color(CODE_COLOR_HIGHLIGHTED_LINE));
    ApplyLineNumbers();
}

void CCodeSenseCtrl::ApplyLineNumbers()
{
    SetMarginWidth(kLineNumberMargin,
                   m_Settings.m_nLineNumbersEnabled ? TextWidth(wxSTC_STYLE_LINENUMBER, "_99999") : 0);
}

CCodePreferences CCodeSenseCtrl::GetSettings() const
{
    CCodePreferences settings = m_Settings;
    settings.m_strLanguage = m_strLanguage;
    settings.m_bHasFont = true;
    for (size_t i = 0; i < m_Macros.size(); ++i)
        settings.m_Macros[i] = m_Macros[i].ToBytes();
    settings.m_HotKeys = m_HotKeys.ToBytes();
    return settings;
}

void CCodeSenseCtrl::ApplySettings(const CCodePreferences& settings)
{
    const LOGFONT font = m_Settings.m_Font;
    m_Settings = settings;
    if (!settings.m_bHasFont)
        m_Settings.m_Font = font;
    m_Settings.m_bHasFont = true;
    for (size_t i = 0; i < m_Macros.size(); ++i)
        (void)m_Macros[i].FromBytes(settings.m_Macros[i]);
    (void)m_HotKeys.FromBytes(settings.m_HotKeys);
    ApplyStyles();
    for (int i = 0; i < CODE_PROP_COUNT; ++i)
        ApplyProperty(static_cast<CodeWindowProperty>(i));
    if (!SelectLanguage(settings.m_strLanguage))
        m_Settings.m_strLanguage = m_strLanguage;
}

void CCodeSenseCtrl::ShowSettingsDialog()
{
    CCodeEditorSettingsSheet sheet(this, GetSettings(), m_Registered.GetCommands());
    if (sheet.ShowModal() != wxID_OK)
        return;
    ApplySettings(sheet.GetSettings());
    if (m_pListener)
        m_pListener->OnSettingsChanged();
}

// ---------------------------------------------------------------------------------------------------
// Colouring

// The lines are coloured again as they are shown: each starts from the state its line before left.
// Clearing marks the whole text as coloured (plain); it is marked uncoloured from the start again.
void CCodeSenseCtrl::RestyleAll()
{
    ClearDocumentStyle();
    StartStyling(0);
}

void CCodeSenseCtrl::OnStyleNeeded(wxStyledTextEvent& event)
{
    StyleTo(event.GetPosition());
}

// Whole lines from the first one not coloured yet, past the end asked for while a line leaves another
// state than it left before.
void CCodeSenseCtrl::StyleTo(int nEndPosition)
{
    int nLine = LineFromPosition(GetEndStyled());
    const int nLineCount = GetLineCount();
    const bool bColour = m_pLanguage && GetProperty(CODE_PROP_COLORSYNTAX) != 0;
    const CCodeStyler styler(bColour ? *m_pLanguage : CCodeLanguage::Lua());
    const int nFrom = PositionFromLine(nLine);
    const int nLastAsked = LineFromPosition(nEndPosition);
    int nState = nLine > 0 ? GetLineState(nLine - 1) : CODE_LINE_NORMAL;
    std::vector<char> styles;
    for (; nLine < nLineCount; ++nLine) {
        const int nStart = PositionFromLine(nLine);
        const int nEnd = nLine + 1 < nLineCount ? PositionFromLine(nLine + 1) : GetLength();
        const int nContentEnd = GetLineEndPosition(nLine);
        const wxCharBuffer text = GetTextRangeRaw(nStart, nContentEnd);
        const size_t nAt = styles.size();
        styles.resize(nAt + static_cast<size_t>(nEnd - nStart), CODE_STYLE_PLAIN);
        if (bColour)
            nState = styler.StyleLine(text.data(), text.length(), nState, reinterpret_cast<BYTE*>(styles.data() + nAt));
        std::fill(styles.begin() + static_cast<std::ptrdiff_t>(nAt) + (nContentEnd - nStart), styles.end(),
                  nState == CODE_LINE_IN_COMMENT ? CODE_STYLE_COMMENT : CODE_STYLE_PLAIN);
        const int nOldState = GetLineState(nLine);
        SetLineState(nLine, nState);
        if (nLine >= nLastAsked && nOldState == nState)
            break;
    }
    StartStyling(nFrom);
    SetStyleBytes(static_cast<int>(styles.size()), styles.data());
}

// ---------------------------------------------------------------------------------------------------
// Keys, characters and the caret

bool CCodeSenseCtrl::OnEditorKeyDown(UINT, BYTE)
{
    return false;
}

void CCodeSenseCtrl::OnKeyDown(wxKeyEvent& event)
{
    UINT nKey = 0;
    BYTE nModifiers = 0;
    if (!ToVirtualKey(event, nKey, nModifiers)) {
        event.Skip();
        return;
    }
    if (OnEditorKeyDown(nKey, nModifiers))
        return;
    const int nCommand = m_HotKeys.Find(nModifiers, nKey, m_PendingKey, m_bKeyPending);
    if (nCommand == 0) {
        if (!m_bKeyPending)  // a pair's first key waits for its second
            event.Skip();
        return;
    }
    if (m_pListener && m_pListener->OnControlKey(nKey, nModifiers))
        return;
    ExecuteCommand(nCommand);
}

void CCodeSenseCtrl::OnChar(wxKeyEvent& event)
{
    const wxChar chTyped = static_cast<wxChar>(event.GetUnicodeKey());
    const CString strChar = FromWx(wxString(chTyped));
    if (chTyped == WXK_NONE || strChar.IsEmpty() || !m_pListener ||
        !m_pListener->OnCharTyping(strChar[0], event.ControlDown()))
        event.Skip();
}

void CCodeSenseCtrl::OnCharAdded(wxStyledTextEvent& event)
{
    const CString strChar = FromWx(wxString(static_cast<wxChar>(event.GetKey())));
    if (strChar.IsEmpty())
        return;
    if (strChar[0] == '\n' && GetProperty(CODE_PROP_AUTOINDENTMODE))
        AutoIndent();
    if (m_bRecording && strChar[0] != '\r' && strChar[0] != '\n')
        m_Recording.Add({kMsgReplaceSelection, 0, 0, true, ToUtf8(strChar)});
    if (m_pListener)
        m_pListener->OnCharAdded(strChar[0], wxGetKeyState(WXK_CONTROL));
}

void CCodeSenseCtrl::AutoIndent()
{
    const int nLine = GetCurrentLine();
    if (nLine == 0)
        return;
    SetLineIndentation(nLine, GetLineIndentation(nLine - 1));
    GotoPos(GetLineIndentPosition(nLine));
}

void CCodeSenseCtrl::OnUpdateUI(wxStyledTextEvent& event)
{
    event.Skip();
    const int nCaret = GetCurrentPos();
    if (nCaret == m_nLastCaret || !m_pListener)
        return;
    m_nLastCaret = nCaret;
    m_pListener->OnSelectionChanged();
    if (IsTipShown())
        m_pListener->OnTipCaretMoved();
}

void CCodeSenseCtrl::OnStartDrag(wxStyledTextEvent& event)
{
    if (!GetProperty(CODE_PROP_DRAGDROP))
        event.SetDragText(wxEmptyString);  // no text: no drag
}

// ---------------------------------------------------------------------------------------------------
// The pop-ups

void CCodeSenseCtrl::ShowList(const std::vector<SCodeListItem>& items, int nSelected)
{
    m_ListItems = items;
    if (items.empty())
        return;
    std::string list;
    for (const SCodeListItem& item : items) {
        if (!list.empty())
            list += kListSeparator;
        list += ToUtf8(item.m_strText) + kTypeSeparator + std::to_string(item.m_nKind);
    }
    AutoCompShow(0, wxString::FromUTF8(list.data(), list.size()));
    if (nSelected >= 0 && nSelected < static_cast<int>(items.size()))
        AutoCompSelect(ToWx(items[static_cast<size_t>(nSelected)].m_strText));
}

bool CCodeSenseCtrl::IsListShown() const
{
    return const_cast<CCodeSenseCtrl*>(this)->AutoCompActive();
}

void CCodeSenseCtrl::CloseList()
{
    AutoCompCancel();
}

// The edit control would insert the item itself: it is cancelled first, and the listener puts the item in.
void CCodeSenseCtrl::OnListSelection(wxStyledTextEvent& event)
{
    const CString strItem = FromWx(event.GetText());
    const auto it = std::find_if(m_ListItems.begin(), m_ListItems.end(),
                                 [&](const SCodeListItem& item) { return item.m_strText == strItem; });
    const SCodeListItem item = it != m_ListItems.end() ? *it : SCodeListItem{strItem, CODE_ITEM_ACTION};
    m_bClosingListQuietly = true;
    AutoCompCancel();
    m_bClosingListQuietly = false;
    HideItemTip();
    if (m_pListener)
        m_pListener->OnListItemChosen(item);
}

void CCodeSenseCtrl::OnListSelectionChange(wxStyledTextEvent& event)
{
    ShowItemTip(FromWx(event.GetText()));
}

void CCodeSenseCtrl::OnListCancelled(wxStyledTextEvent&)
{
    HideItemTip();
    if (!m_bClosingListQuietly && m_pListener)
        m_pListener->OnListClosed();
}

// An item's tip stands above the caret's line, clear of the list below it.
void CCodeSenseCtrl::ShowItemTip(const CString& strItem)
{
    const auto it = std::find_if(m_ListItems.begin(), m_ListItems.end(),
                                 [&](const SCodeListItem& item) { return item.m_strText == strItem; });
    const CString strTip = it != m_ListItems.end() && m_pListener ? m_pListener->GetListItemTip(*it) : CString();
    if (strTip.IsEmpty()) {
        HideItemTip();
        return;
    }
    if (!m_pItemTip)
        m_pItemTip = new CItemTipWindow(this);
    const wxPoint caret = PointFromPosition(GetCurrentPos());
    static_cast<CItemTipWindow*>(m_pItemTip)->ShowText(ToWx(strTip), ClientToScreen(wxPoint(caret.x, caret.y - 2)));
}

void CCodeSenseCtrl::HideItemTip()
{
    if (m_pItemTip)
        m_pItemTip->Hide();
}

CString CCodeSenseCtrl::GetItemTipText() const
{
    return m_pItemTip && m_pItemTip->IsShown() ? FromWx(static_cast<CItemTipWindow*>(m_pItemTip)->GetText())
                                               : CString();
}

// A tip would close the list: the list, which offers the completion too, keeps the place.
void CCodeSenseCtrl::ShowTip(const CString& strText, ECodeTipKind nKind)
{
    const bool bCompletion = nKind == CODE_TIP_COMPLETION;
    if (bCompletion && AutoCompActive())
        return;
    CallTipSetBackground(bCompletion ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    CallTipSetForeground(bCompletion ? *wxWHITE : wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    CallTipSetPosition(false);
    CallTipShow(GetCurrentPos(), ToWx(strText));
    m_strTip = strText;
    m_nTipKind = nKind;
}

void CCodeSenseCtrl::SetTipArgument(int nArgument)
{
    int nStart = 0;
    int nEnd = 0;
    if (!CCodeCompletion::GetPrototypeArgumentRange(m_strTip, nArgument, nStart, nEnd)) {
        CallTipSetHighlight(0, 0);
        return;
    }
    CallTipSetHighlight(CControlTextColumns::ToControl(m_strTip, nStart),
                        CControlTextColumns::ToControl(m_strTip, nEnd));
}

bool CCodeSenseCtrl::IsTipShown() const
{
    return const_cast<CCodeSenseCtrl*>(this)->CallTipActive();
}

void CCodeSenseCtrl::CloseTip()
{
    if (IsTipShown())
        CallTipCancel();
}

// ---------------------------------------------------------------------------------------------------
// Find and replace

int CCodeSenseCtrl::SearchFlags() const
{
    const int nFlags = m_FindData.GetFlags();
    return ((nFlags & wxFR_WHOLEWORD) ? wxSTC_FIND_WHOLEWORD : 0) |
        ((nFlags & wxFR_MATCHCASE) ? wxSTC_FIND_MATCHCASE : 0);
}

void CCodeSenseCtrl::ShowFindDialog(bool bReplace)
{
    if (m_pFindDialog)
        m_pFindDialog->Destroy();
    int nFlags = wxFR_DOWN;
    if (GetProperty(CODE_PROP_WHOLEWORD))
        nFlags |= wxFR_WHOLEWORD;
    if (GetProperty(CODE_PROP_CASESENSITIVE))
        nFlags |= wxFR_MATCHCASE;
    m_FindData.SetFlags(nFlags);
    const wxString strSelected = GetSelectedText();
    if (!strSelected.IsEmpty() && !strSelected.Contains("\n"))
        m_FindData.SetFindString(strSelected);
    m_pFindDialog =
        new wxFindReplaceDialog(this, &m_FindData, bReplace ? "Replace" : "Find", bReplace ? wxFR_REPLACEDIALOG : 0);
    // The toolkit gives a dialog the top-level window for its parent, which is where the dialog's events
    // would otherwise go: the editor hears them from the dialog itself.
    HearFindEvents(*m_pFindDialog);
    m_pFindDialog->Show();
}

bool CCodeSenseCtrl::FindText(const CString& strText, int nFlags, bool bBackwards)
{
    if (strText.IsEmpty())
        return false;
    const int nStyleFlags =
        ((nFlags & wxFR_WHOLEWORD) ? wxSTC_FIND_WHOLEWORD : 0) | ((nFlags & wxFR_MATCHCASE) ? wxSTC_FIND_MATCHCASE : 0);
    SetSearchFlags(nStyleFlags);
    const wxString strFind = ToWx(strText);
    const int nLength = GetLength();
    const int nFrom = bBackwards ? GetSelectionStart() : GetSelectionEnd();
    SetTargetRange(nFrom, bBackwards ? 0 : nLength);
    int nFound = SearchInTarget(strFind);
    if (nFound < 0) {
        SetTargetRange(bBackwards ? nLength : 0, nFrom);  // once round the text
        nFound = SearchInTarget(strFind);
    }
    if (nFound < 0)
        return false;
    wxStyledTextCtrl::SetSelection(GetTargetStart(), GetTargetEnd());
    EnsureCaretVisible();
    return true;
}

void CCodeSenseCtrl::FindNext(bool bBackwards)
{
    const CString strFind = FromWx(m_FindData.GetFindString());
    if (strFind.IsEmpty()) {
        ShowFindDialog(false);
        return;
    }
    if (!FindText(strFind, m_FindData.GetFlags(), bBackwards))
        GetUserInterface().MessageBox("Cannot find \"" + strFind + "\".", "Find", MB_ICONINFORMATION);
}

void CCodeSenseCtrl::FindSelection()
{
    SEditorPosition start;
    SEditorPosition end;
    GetSelection(start, end);
    if (start == end)
        CCodeCompletion::GetWordRangeAtCaret(*this, start, end);
    if (start.m_nLine != end.m_nLine || start == end)
        return;
    const int nFrom = std::min(start.m_nColumn, end.m_nColumn);
    const int nTo = std::max(start.m_nColumn, end.m_nColumn);
    m_FindData.SetFindString(ToWx(GetLineText(start.m_nLine).Mid(nFrom, nTo - nFrom)));
    SetSelection({start.m_nLine, nTo}, {start.m_nLine, nTo});
    FindNext(false);
}

void CCodeSenseCtrl::ReplaceOne()
{
    const CString strFind = FromWx(m_FindData.GetFindString());
    const wxCharBuffer selected = GetSelectedTextRaw();
    const CString strSelected = FromUtf8(selected.data(), selected.length());
    const bool bMatch =
        (m_FindData.GetFlags() & wxFR_MATCHCASE) ? strSelected == strFind : strSelected.CompareNoCase(strFind) == 0;
    if (bMatch && !strFind.IsEmpty()) {
        const CString strReplace = FromWx(m_FindData.GetReplaceString());
        ReplaceSelection(GetProperty(CODE_PROP_PRESERVECASE) ? InCaseOf(strSelected, strReplace) : strReplace);
    }
    FindNext(false);
}

void CCodeSenseCtrl::ReplaceAll()
{
    const CString strFind = FromWx(m_FindData.GetFindString());
    if (strFind.IsEmpty())
        return;
    const CString strReplace = FromWx(m_FindData.GetReplaceString());
    SetSearchFlags(SearchFlags());
    BeginUndoAction();
    SetTargetRange(0, GetLength());
    while (SearchInTarget(ToWx(strFind)) >= 0) {
        const wxCharBuffer found = GetTextRangeRaw(GetTargetStart(), GetTargetEnd());
        const CString strFound = FromUtf8(found.data(), found.length());
        const std::string text =
            ToUtf8(GetProperty(CODE_PROP_PRESERVECASE) ? InCaseOf(strFound, strReplace) : strReplace);
        const int nAfter = GetTargetStart() + static_cast<int>(text.size());
        ReplaceTarget(wxString::FromUTF8(text.data(), text.size()));
        SetTargetRange(nAfter, GetLength());
    }
    EndUndoAction();
}

void CCodeSenseCtrl::OnFind(wxFindDialogEvent& event)
{
    m_FindData.SetFindString(event.GetFindString());
    m_FindData.SetReplaceString(event.GetReplaceString());
    m_FindData.SetFlags(event.GetFlags());
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_FIND_REPLACE)
        ReplaceOne();
    else if (type == wxEVT_FIND_REPLACE_ALL)
        ReplaceAll();
    else
        FindNext((event.GetFlags() & wxFR_DOWN) == 0);
}

void CCodeSenseCtrl::OnFindClose(wxFindDialogEvent&)
{
    if (m_pFindDialog)
        m_pFindDialog->Destroy();
    m_pFindDialog = nullptr;
}
