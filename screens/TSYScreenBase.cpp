/*
 * Keeps a screen as data (style, events, controls and one message table per language) and takes it
 * through archive and XML, layout, painting and keyboard focus. Layout has to run first: it stores
 * the canvas and computes the rectangles that Paint, CreateControlWindows and the focus methods
 * work with. The lists hold raw pointers that the screen owns, so taking an item out goes with
 * deleting it. m_LanguageManager looks into m_LanguageFiles and has to be told when tables go
 * away. Derived kinds plug in through virtual methods, several of which are empty here.
 */
#include "screens/TSYScreenBase.h"

#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "project/TSYMessageID.h"
#include "screens/Canvas.h"
#include "screens/ControlFactory.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenDocument.h"
#include "screens/ScreenFonts.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/XmlScreenLists.h"

#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/SysColor.h"
#include "platform/win32/VirtualKeys.h"
#include "project/SessionVariableManager.h"
#include "project/XmlRecordLists.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CTSYScreenBase, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr std::int32_t kVersion = 1;
constexpr const char* kScreenElement = "Screen";
constexpr const char* kCtrlMessageEvent = "On Ctrl Message";
constexpr int kFirstRadioID = 600;
constexpr int kLastRadioID = 635;
constexpr int kMaxRadioSkips = 33;
constexpr int kBannerTextGap = 2;

// T must be the real type of the list's items, as the cast is unchecked. An item leaves the list
// before it is deleted, so the list does not hold a dead pointer while a destructor runs.
template <typename T>
void DeleteOwned(CObList& list)
{
    while (!list.IsEmpty())
        delete static_cast<T*>(list.RemoveHead());
}

bool IsNavButtonID(int nID)
{
    // Relies on CTRL_ID_NEXT being the lowest and CTRL_ID_HELP the highest id of the navigation
    // buttons.
    return nID >= CTRL_ID_NEXT && nID <= CTRL_ID_HELP;
}

bool IsRadioWindow(const ICtrlWindow* pWnd)
{
    return pWnd && pWnd->GetKind() == CTRL_WND_RADIO_BUTTON;
}

// The pointer to member lets a caller name the style field and its fallback in one call. With
// m_CstClrs off the field is ignored and the fallback is used.
COLORREF StyleColor(const CStyleData& style, COLORREF CStyleData::*pMember, COLORREF systemColor)
{
    return style.m_CstClrs ? style.*pMember : systemColor;
}

}  // namespace

CTSYScreenBase::CTSYScreenBase()
{
    // Overrides in derived classes are out of reach while the base is being built, so a derived
    // kind has to run its own ResetToDefaults from its constructor.
    CTSYScreenBase::ResetToDefaults();
}

CTSYScreenBase::~CTSYScreenBase()
{
    CTSYScreenBase::Clear();
    // Clear leaves the constant list alone, so it is emptied separately here.
    DeleteOwned<CScreenCtrlConstant>(m_ConstantList);
}

void CTSYScreenBase::Serialize(CArchive& ar)
{
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring()) {
        ar << nVersion << m_ScreenKind << m_Name << m_TemplateName << m_BannerStyle << m_OverrideProjTheme
           << m_LastPropertyPage << m_LastEventTab;
    } else {
        // Loading the lists appends to them, so a screen that already has content must be emptied
        // first.
        Clear();
        ar >> nVersion >> m_ScreenKind >> m_Name >> m_TemplateName >> m_BannerStyle >> m_OverrideProjTheme >>
            m_LastPropertyPage >> m_LastEventTab;
    }
    // Storing and loading share these calls; their order is the binary format and cannot change
    // without making stored screens unreadable.
    m_StyleData.Serialize(ar);
    m_Events.Serialize(ar);
    m_Controls.Serialize(ar);
    m_LanguageFiles.Serialize(ar);
    // The list now holds other tables than when Clear bound the manager to it, so it is bound
    // again.
    if (ar.IsLoading())
        m_LanguageManager.SetLanguageFiles(&m_LanguageFiles);
}

void CTSYScreenBase::ResetToDefaults()
{
    Clear();
    m_ScreenKind = SCREEN_KIND_NONE;
    m_Name.Empty();
    m_TemplateName.Empty();
    m_BannerStyle = BANNER_TOP;
    m_OverrideProjTheme = FALSE;
    m_rcScreen.SetRectEmpty();
    m_rcBanner.SetRectEmpty();
    m_rcBody.SetRectEmpty();
    m_rcFooter.SetRectEmpty();
    m_rcControlArea.SetRectEmpty();
    m_LanguageManager.SetLanguageFiles(&m_LanguageFiles);
    // Runs last and is virtual: on a complete object it reaches the derived override, so fields
    // that override depends on must be set before this method is called.
    SetDefaultEvents();
}

void CTSYScreenBase::Clear()
{
    // The windows go first, because destroying them walks the controls that the next line deletes.
    DestroyControlWindows();
    DeleteOwned<CTSYCtrlBase>(m_Controls);
    DeleteOwned<CVLEvent>(m_Events);
    DeleteLanguageFiles();
}

void CTSYScreenBase::DeleteLanguageFiles()
{
    DeleteOwned<CTSYLanguageFile>(m_LanguageFiles);
    // The manager must not go on working with the deleted tables, so it is bound to the emptied
    // list, to which callers then add new ones.
    m_LanguageManager.SetLanguageFiles(&m_LanguageFiles);
}

void CTSYScreenBase::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint /*ptOrigin*/)
{
    // Kept for the focus methods, which do nothing while it is null, and for derived screens that
    // close the preview. The screen does not delete it.
    m_pCanvas = pCanvas;
    m_rcScreen = rcScreen;
    // A screen lower than kScreenFooterHeight becomes all footer, because the footer's top is held
    // at the screen's top; banner and body then have no height.
    m_rcFooter.SetRect(rcScreen.left, std::max<int>(rcScreen.top, rcScreen.bottom - kScreenFooterHeight),
                       rcScreen.right, rcScreen.bottom);
    const int nBodyBottom = m_rcFooter.top;
    switch (m_BannerStyle) {
    case BANNER_NONE:
        m_rcBanner.SetRectEmpty();
        m_rcBody.SetRect(rcScreen.left, rcScreen.top, rcScreen.right, nBodyBottom);
        break;
    case BANNER_SIDE:
        m_rcBanner.SetRect(rcScreen.left, rcScreen.top,
                           std::min<int>(rcScreen.left + kScreenSideBannerWidth, rcScreen.right), nBodyBottom);
        m_rcBody.SetRect(m_rcBanner.right, rcScreen.top, rcScreen.right, nBodyBottom);
        break;
    // Any style other than none and side is laid out with a top banner, whose height is cut off at
    // the footer.
    default:
        m_rcBanner.SetRect(rcScreen.left, rcScreen.top, rcScreen.right,
                           std::min<int>(rcScreen.top + kScreenTopBannerHeight, nBodyBottom));
        m_rcBody.SetRect(rcScreen.left, m_rcBanner.bottom, rcScreen.right, nBodyBottom);
        break;
    }
    // The offsets depend on the banner style. In a body from x = 0 to 500, offsets of 20 and 30
    // give an area from 20 to 470. In a body 40 wide the right edge would be 10, so it is raised
    // to the left edge, 20, and the width is 0.
    const CStyleControlAreaOffsets& offsets = m_StyleData.GetControlAreaOffsets(m_BannerStyle);
    m_rcControlArea.SetRect(m_rcBody.left + offsets.m_Left, m_rcBody.top + offsets.m_Top,
                            m_rcBody.right - offsets.m_Right, m_rcBody.bottom - offsets.m_Bottom);
    // Offsets larger than the body leave an empty area, never an inverted one.
    m_rcControlArea.right = std::max(m_rcControlArea.left, m_rcControlArea.right);
    m_rcControlArea.bottom = std::max(m_rcControlArea.top, m_rcControlArea.bottom);
    // Made anew at each layout, so a changed style font takes effect here even when a font had
    // already been made on demand by GetHeadingFont or GetBodyFont.
    m_HeadingFont = MakeTextFont(&m_StyleData, STYLE_FONT_BODY_HEADING, true);
    m_BodyFont = MakeTextFont(&m_StyleData, STYLE_FONT_BODY_TEXT, false);
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Controls))
        pCtrl->SetDesignMode(bDesignMode);
}

void CTSYScreenBase::Paint(ICanvas* pCanvas, CPoint ptOrigin)
{
    if (!pCanvas)
        return;
    const CStyleData& style = m_StyleData;
    // Takes the rectangle by value, so the stored one stays unshifted and the screen can be
    // painted again at another origin.
    auto shifted = [&ptOrigin](CRect rect) {
        rect.OffsetRect(ptOrigin);
        return rect;
    };
    const COLORREF bodyColor = StyleColor(style, &CStyleData::m_BDYBG, GetSysColor(COLOR_BTNFACE));
    CRect rcBodyFill = shifted(m_rcBody);
    // With m_BDFILL the body's colour and image run down to the bottom of the footer, which then
    // gets no fill of its own.
    if (style.m_BDFILL)
        rcBodyFill.bottom = shifted(m_rcFooter).bottom;
    else
        pCanvas->FillRect(shifted(m_rcFooter), StyleColor(style, &CStyleData::m_FTBG, GetSysColor(COLOR_BTNFACE)));
    pCanvas->FillRect(rcBodyFill, bodyColor);
    // The path is empty until PreparePreviewImages has run, and then the colour fill is all that
    // shows. The same holds for the banner images.
    if (!m_strPreviewBDIMG.IsEmpty())
        pCanvas->DrawImage(m_strPreviewBDIMG, rcBodyFill);
    // The order is back to front: fills and body image, banner, separator lines, then the
    // controls. Painting the banner later would cover the line at its lower edge.
    PaintBanner(*pCanvas, ptOrigin);
    const COLORREF separator = StyleColor(style, &CStyleData::m_C3DSH, GetSysColor(COLOR_BTNSHADOW));
    if (style.m_HDSEP && m_BannerStyle == BANNER_TOP) {
        // A rectangle's bottom lies just outside it, so the line is drawn one row higher: for a
        // banner from 0 to 60 at y = 59. The footer's line uses its top row, which is already
        // inside.
        const CRect rc = shifted(m_rcBanner);
        pCanvas->DrawLine(CPoint(rc.left, rc.bottom - 1), CPoint(rc.right, rc.bottom - 1), separator);
    }
    if (style.m_FTSEP) {
        const CRect rc = shifted(m_rcFooter);
        pCanvas->DrawLine(CPoint(rc.left, rc.top), CPoint(rc.right, rc.top), separator);
    }
    for (auto* pCtrlBase : ObjectsOf<CTSYCtrlBase>(m_Controls))
        pCtrlBase->Paint(pCanvas, ptOrigin);
}

void CTSYScreenBase::PaintBanner(ICanvas& canvas, CPoint ptOrigin)
{
    if (m_BannerStyle != BANNER_TOP && m_BannerStyle != BANNER_SIDE)
        return;
    CRect rcBanner(m_rcBanner);
    rcBanner.OffsetRect(ptOrigin);
    canvas.FillRect(rcBanner, StyleColor(m_StyleData, &CStyleData::m_TBBG, RGB(255, 255, 255)));
    const CString& strImage = m_BannerStyle == BANNER_TOP ? m_strPreviewTBIMG : m_strPreviewSBIMG;
    if (!strImage.IsEmpty())
        canvas.DrawImage(strImage, rcBanner);
    // A side banner is finished after its image; header and subheader appear in a top banner
    // alone.
    if (m_BannerStyle != BANNER_TOP)
        return;
    const COLORREF textColor = StyleColor(m_StyleData, &CStyleData::m_TBTXT, GetSysColor(COLOR_BTNTEXT));
    const CVLFont headingFont = MakeTextFont(&m_StyleData, STYLE_FONT_BANNER_HEADING, true);
    const CVLFont subheadingFont = MakeTextFont(&m_StyleData, STYLE_FONT_BANNER_SUBHEADING, false);
    CRect rcText(rcBanner.left + m_StyleData.m_TBTXTX, rcBanner.top + m_StyleData.m_TBTXTY, rcBanner.right,
                 rcBanner.bottom);
    const CString strHeader = GetExpandedMessageText("IDS_HEADER_TEXT");
    canvas.DrawText(strHeader, rcText, headingFont, textColor, DT_WORDBREAK | DT_NOPREFIX);
    const int nHeight = GetTextHeight(&canvas, headingFont, strHeader, rcText, DT_NOPREFIX);
    // The subheader starts below the height the header really takes when wrapped: a top of 10 and
    // a header 26 high give 10 + 26 + 2 = 38. A failed measurement counts as 0, so the text does
    // not move up.
    rcText.top += std::max(nHeight, 0) + kBannerTextGap;
    canvas.DrawText(GetExpandedMessageText("IDS_SUBHEADER_TEXT"), rcText, subheadingFont, textColor,
                    DT_WORDBREAK | DT_NOPREFIX);
}

void CTSYScreenBase::OnCtrlMessage(CScreenCtrlMsg* pMsg)
{
    // Derived overrides mark a message as handled before calling this method to keep it from the
    // script.
    if (!pMsg || pMsg->m_bHandled)
        return;
    const CVLEvent* pEvent = FindEvent(kCtrlMessageEvent);
    if (!pEvent)
        return;
    CString strTitle;
    // Format takes variable arguments, so the strings are passed as plain character pointers. A
    // screen named "Welcome" gives "Welcome > On Ctrl Message".
    strTitle.Format("%s > %s", static_cast<const char*>(m_Name), static_cast<const char*>(pEvent->m_Name));
    RunEventScript(pEvent->m_Script, strTitle, pMsg->FormatLuaPreamble());
}

BOOL CTSYScreenBase::RunNamedEvent(const CString& strEvent, const CString& strText)
{
    const CVLEvent* pEvent = FindEvent(strEvent);
    // FALSE means that the screen has no such event. An event with an empty script still gives
    // TRUE, so callers can act on it.
    if (!pEvent)
        return FALSE;
    CString strTitle;
    strTitle.Format("%s > %s", static_cast<const char*>(m_Name), static_cast<const char*>(pEvent->m_Name));
    RunEventScript(pEvent->m_Script, strTitle, strText);
    return TRUE;
}

// Does nothing here, so events have an effect only where a derived class overrides it.
void CTSYScreenBase::RunEventScript(const CString& /*strScript*/, const CString& /*strTitle*/,
                                    const CString& /*strText*/)
{}

void CTSYScreenBase::DestroyControlWindows()
{
    // The controls themselves stay in the list, so CreateControlWindows can build their windows
    // again. The fonts are dropped as well, and the focus pointer is cleared because its window is
    // gone.
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Controls))
        pCtrl->DestroyWnd();
    m_HeadingFont.reset();
    m_BodyFont.reset();
    m_pFocusWnd = nullptr;
}

void CTSYScreenBase::SetDefaultEvents() {}

void CTSYScreenBase::SetDefaultMessages(CTSYLanguageFile& table)
{
    // SetTableMessage overwrites, so calling this on a table in use would replace its three texts.
    // MakeLanguageTable calls it on a table it has just made.
    SetTableMessage(table, "IDS_WINDOW_TITLE", "%ProductName% Setup");
    SetTableMessage(table, "IDS_HEADER_TEXT", "Header");
    SetTableMessage(table, "IDS_SUBHEADER_TEXT", "Subheader");
}

void CTSYScreenBase::UpdateDefaultButton()
{
    auto* pFocused = m_pFocusWnd ? m_pFocusWnd->GetModel() : nullptr;
    // A focused navigation button is the default itself. With the focus elsewhere, the first
    // visible and enabled button in the order Next, Cancel, Back, Help is taken: if Next is
    // disabled, Cancel becomes the default.
    CTSYCtrlBase* pDefault = pFocused && IsNavButtonID(pFocused->GetID()) ? pFocused : nullptr;
    for (int nID : {CTRL_ID_NEXT, CTRL_ID_CANCEL, CTRL_ID_BACK, CTRL_ID_HELP}) {
        if (pDefault)
            break;
        CTSYCtrlBase* pCtrl = FindControlByID(nID);
        if (pCtrl && pCtrl->m_Visible && pCtrl->m_Enabled)
            pDefault = pCtrl;
    }
    // Goes over all four buttons, not just the new default, so that the previous one loses its
    // style. With no candidate, none of them has it.
    for (int nID : {CTRL_ID_NEXT, CTRL_ID_BACK, CTRL_ID_CANCEL, CTRL_ID_HELP})
        if (CTSYCtrlBase* pCtrl = FindControlByID(nID); pCtrl && pCtrl->GetWnd())
            pCtrl->GetWnd()->SetDefaultButtonStyle(pCtrl == pDefault);
}

BOOL CTSYScreenBase::ReadXML(CXMLDocument& doc, BOOL bWithLanguages)
{
    if (!XmlFindElem(doc, kScreenElement))
        return FALSE;
    if (!doc.EnterElement())
        return FALSE;
    UINT nKind = 0;
    // Kind and name are required. The element is left before returning, so the caller gets the
    // document back at the level where it was.
    if (!XmlReadScreenKind(doc, nKind) || !XmlReadStringElem(doc, "Name", m_Name)) {
        XmlLeaveElem(doc);
        return FALSE;
    }
    m_ScreenKind = static_cast<std::int32_t>(nKind);
    XmlReadIntElem(doc, "BannerStyle", m_BannerStyle);
    XmlReadStringElem(doc, "TemplateName", m_TemplateName);
    XmlReadIntElem(doc, "OverrideProjTheme", m_OverrideProjTheme);
    (void)m_StyleData.ReadXML(doc);
    if (!ReadKindXML(doc)) {
        XmlLeaveElem(doc);
        return FALSE;
    }
    XmlReadEventList(doc, m_Events);
    // Filled while the controls are read but worked off after the languages: ReadLanguagesXML
    // deletes the old tables, and a message added to them earlier would be lost. The pointers are
    // borrowed from m_Controls.
    std::vector<CTSYCtrlScrollingText*> legacyTexts;
    ReadControlsXML(doc, legacyTexts);
    if (bWithLanguages)
        ReadLanguagesXML(doc);
    for (CTSYCtrlScrollingText* pText : legacyTexts) {
        pText->SetScreen(this);
        pText->AddLegacyFileMessage(pText->m_FilePath);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYScreenBase::ReadControlsXML(CXMLDocument& doc, std::vector<CTSYCtrlScrollingText*>& legacyTexts)
{
    DestroyControlWindows();
    DeleteOwned<CTSYCtrlBase>(m_Controls);
    if (!XmlEnterChildElem(doc, "Controls"))
        return;
    // A group box stays inside its element, so the controls after it are found among its children.
    while (doc.FindNextChildElement("Control")) {
        // The type has to be known before an object can be created, so the element is entered just
        // to read it and left again; the control's own ReadXML then starts from "Control".
        int nType = 0;
        if (doc.EnterElement()) {
            XmlReadIntElem(doc, "Type", nType);
            XmlLeaveElem(doc);
        }
        std::unique_ptr<CTSYCtrlBase> pCtrl(CreateControlByType(nType));
        // An unknown type or a control that does not read is skipped, and the smart pointer
        // deletes what was created. The rest of the list is still read.
        if (!pCtrl || !pCtrl->ReadXML(doc))
            continue;
        if (nType == CTRL_TYPE_SCROLLING_TEXT) {
            auto* pText = static_cast<CTSYCtrlScrollingText*>(pCtrl.get());
            if (pText->HasLegacyFilePath())
                legacyTexts.push_back(pText);
        }
        // From here on the list owns the control; the pointer in legacyTexts stays valid.
        m_Controls.AddTail(pCtrl.release());
    }
    XmlLeaveElem(doc);
}

void CTSYScreenBase::ReadLanguagesXML(CXMLDocument& doc)
{
    if (!XmlEnterChildElem(doc, "Languages"))
        return;
    // Done after "Languages" has been found, so XML without it leaves the present tables as they
    // are.
    DeleteLanguageFiles();
    while (doc.FindNextChildElement("TSY70Messages")) {
        auto pTable = std::make_unique<CTSYLanguageFile>();
        if (pTable->ReadXML(doc))
            m_LanguageFiles.AddTail(pTable.release());
    }
    XmlLeaveElem(doc);
}

BOOL CTSYScreenBase::WriteXML(CXMLDocument& doc, BOOL bWithLanguages)
{
    // This hook and AddItemMessageIDs form a pair around the writing: message ids that a derived
    // kind takes out for the file can be put back afterwards. The second one also runs when the
    // element could not be added.
    RemoveUnusedMessageIDs();
    BOOL bResult = XmlAddAndEnterElem(doc, kScreenElement);
    if (bResult) {
        // The elements go out in the order in which ReadXML asks for them.
        XmlWriteScreenKind(doc, static_cast<UINT>(m_ScreenKind));
        XmlAddStringElem(doc, "Name", m_Name);
        XmlAddIntElem(doc, "BannerStyle", m_BannerStyle);
        XmlAddStringElem(doc, "TemplateName", m_TemplateName);
        XmlAddIntElem(doc, "OverrideProjTheme", m_OverrideProjTheme);
        m_StyleData.WriteXML(doc);
        WriteKindXML(doc);
        XmlWriteEventList(doc, m_Events);
        WriteControlsXML(doc);
        if (bWithLanguages)
            WriteLanguagesXML(doc);
        XmlLeaveElem(doc);
    }
    AddItemMessageIDs();
    return bResult;
}

void CTSYScreenBase::WriteControlsXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Controls"))
        return;
    for (const auto* pCtrl : ObjectsOf<const CTSYCtrlBase>(m_Controls))
        pCtrl->WriteXML(doc, FALSE);
    XmlLeaveElem(doc);
}

void CTSYScreenBase::WriteLanguagesXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Languages"))
        return;
    for (auto* pTable : ObjectsOf<CTSYLanguageFile>(m_LanguageFiles))
        pTable->WriteXML(doc, FALSE);
    XmlLeaveElem(doc);
}

BOOL CTSYScreenBase::ReadKindXML(CXMLDocument& /*doc*/)
{
    return TRUE;
}

BOOL CTSYScreenBase::WriteKindXML(CXMLDocument& /*doc*/)
{
    return TRUE;
}

void CTSYScreenBase::RemoveUnusedMessageIDs() {}

void CTSYScreenBase::AddItemMessageIDs() {}

void CTSYScreenBase::ExpandConstants(const CSessionVariableManager& table)
{
    // Replaces the text in place. A title such as "%ProductName% Setup" loses its variable, so a
    // screen saved after this holds the values instead. Message ids are left unchanged, as lookups
    // depend on them.
    m_Name = table.ExpandVariables(m_Name);
    for (auto* pEvent : ObjectsOf<CVLEvent>(m_Events)) {
        pEvent->m_Script = table.ExpandVariables(pEvent->m_Script);
    }
    for (auto* pLanguageFile : ObjectsOf<CTSYLanguageFile>(m_LanguageFiles)) {
        CObList& messages = pLanguageFile->m_Messages;
        for (auto* pMessage : ObjectsOf<CTSYMessageID>(messages)) {
            pMessage->m_Text = table.ExpandVariables(pMessage->m_Text);
        }
    }
}

void CTSYScreenBase::OnCtrlRectChanged(CTSYCtrlBase* /*pCtrl*/) {}

CString CTSYScreenBase::GetKindVariable() const
{
    return CString();
}

const char* CTSYScreenBase::GetKindName() const
{
    return GetScreenKindName(m_ScreenKind);
}

void CTSYScreenBase::CreateControlWindows(ICanvas* pCanvas, CPoint ptOrigin)
{
    // The order is worked out on a copy, because the order of m_Controls also decides painting and
    // storage.
    std::vector<CTSYCtrlBase*> controls;
    for (auto* pCtrlBase : ObjectsOf<CTSYCtrlBase>(m_Controls))
        controls.push_back(pCtrlBase);
    // The stable sort keeps the list order among equal tab orders: controls with 2, 1, 1 get their
    // windows in the order second, third, first.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const CTSYCtrlBase* a, const CTSYCtrlBase* b) { return a->m_TabOrder < b->m_TabOrder; });
    // A control whose window cannot be created does not stop the others.
    for (CTSYCtrlBase* pCtrl : controls)
        (void)pCtrl->CreateWnd(pCanvas, this, m_rcScreen.TopLeft(), ptOrigin);
}

CTSYCtrlBase* CTSYScreenBase::FindControlByID(int nID) const
{
    // With duplicate ids the first control in list order wins.
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Controls)) {
        if (pCtrl->GetID() == nID)
            return pCtrl;
    }
    return nullptr;
}

void CTSYScreenBase::AddMessageID(const CString& strID, const CString& strDefault)
{
    for (auto* pTable : ObjectsOf<CTSYLanguageFile>(m_LanguageFiles)) {
        // Tables that already have the id keep their text, so this can be called again without
        // losing translations.
        if (!pTable->FindMessage(strID))
            pTable->AddMessage(strID, strDefault);
    }
}

void CTSYScreenBase::RemoveMessageID(const CString& strID)
{
    for (POSITION pos = m_LanguageFiles.GetHeadPosition(); pos;) {
        CObList& messages = static_cast<CTSYLanguageFile*>(m_LanguageFiles.GetNext(pos))->m_Messages;
        for (POSITION msgPos = messages.GetHeadPosition(); msgPos;) {
            // GetNext has moved msgPos on before the removal, so the loop does not stand on the
            // removed node. It continues after a match and thus also removes duplicates of the id.
            const POSITION current = msgPos;
            auto* pMessage = static_cast<CTSYMessageID*>(messages.GetNext(msgPos));
            if (pMessage->m_ID == strID) {
                messages.RemoveAt(current);
                delete pMessage;
            }
        }
    }
}

void CTSYScreenBase::AppendMessageToAllTables(const CString& strID, const CString& strText)
{
    // Makes no check of its own for an existing id, unlike AddMessageID, which skips it, and
    // SetTableMessage, which overwrites its text.
    for (auto* pLanguageFile : ObjectsOf<CTSYLanguageFile>(m_LanguageFiles))
        pLanguageFile->AddMessage(strID, strText);
}

void CTSYScreenBase::SetTableMessage(CTSYLanguageFile& table, const CString& strID, const CString& strText)
{
    if (CTSYMessageID* pMessage = table.FindMessage(strID))
        pMessage->m_Text = strText;
    else
        table.AddMessage(strID, strText);
}

CString CTSYScreenBase::GetExpandedMessageText(const CString& strID)
{
    return ExpandScreenText(m_LanguageManager.GetMessageText(strID));
}

CTSYLanguageFile* CTSYScreenBase::MakeLanguageTable(const CTSYLanguageMap& language, const CTSYLanguageFile* pDefault)
{
    // Tries three sources in turn: the template's message file for this language, a copy of the
    // default table, and the default texts of the screen kind. The caller owns the result.
    auto pTable = std::make_unique<CTSYLanguageFile>();
    const IScreenDocument* pDocument = GetScreenDocument();
    const CString strTemplateFile = pDocument ? pDocument->GetTemplateMessageFile(m_TemplateName, language) : CString();
    if (strTemplateFile.IsEmpty() || !CTSYLanguageFile::ReadFromFile(strTemplateFile, pTable.get())) {
        // Starts over with an empty table, since a failed read may have left some messages in the
        // first one.
        pTable = std::make_unique<CTSYLanguageFile>();
        if (pDefault)
            for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(pDefault->m_Messages)) {
                pTable->AddMessage(pMessage->m_ID, pMessage->m_Text);
            }
        else
            SetDefaultMessages(*pTable);
    }
    // Comes last, so the requested language replaces one that the template file may have brought
    // along.
    CTSYLanguageMap::CopyLanguage(&language, &pTable->m_Language);
    return pTable.release();
}

void CTSYScreenBase::SyncLanguages(const CObList& projectLanguages)
{
    // The default table as it was: the flags change below, the copies are of the texts the user had.
    const CTSYLanguageFile* pDefault = m_LanguageManager.GetDefaultLanguageFile();
    // New tables are held back until the loop ends, so the lookups see just the tables the screen
    // had before.
    std::vector<CTSYLanguageFile*> added;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(projectLanguages)) {
        CTSYLanguageFile* pTable = m_LanguageManager.FindLanguageFile(pLanguage->m_Primary, pLanguage->m_Secondary);
        if (pTable)
            pTable->m_Language.m_Default = pLanguage->m_Default;
        else
            added.push_back(MakeLanguageTable(*pLanguage, pDefault));
    }
    for (CTSYLanguageFile* pTable : added)
        m_LanguageFiles.AddTail(pTable);
    // Removal has to come last: the default table may itself belong to a language the project has
    // dropped and is still needed as the source of the copies. A screen with English and German in
    // a project with English and French gains French first, then loses German.
    RemoveUnmatchedTables(projectLanguages);
}

void CTSYScreenBase::RemoveUnmatchedTables(const CObList& projectLanguages)
{
    const IScreenDocument* pDocument = GetScreenDocument();
    const CTSYLanguageMapManager* pKnown = pDocument ? pDocument->GetLanguageMap() : nullptr;
    for (POSITION pos = m_LanguageFiles.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        auto* pTable = static_cast<CTSYLanguageFile*>(m_LanguageFiles.GetNext(pos));
        const CTSYLanguageMap& language = pTable->m_Language;
        // A table stays when its language is in the project and also known to the document's
        // language map. Without a document or map, the project list alone decides.
        bool bKeep = !pKnown || pKnown->FindLanguage(language.m_Primary, language.m_Secondary) != nullptr;
        bool bInProject = false;
        for (POSITION langPos = projectLanguages.GetHeadPosition(); langPos && !bInProject;)
            bInProject = CTSYLanguageMap::IsSameLanguage(
                static_cast<const CTSYLanguageMap*>(projectLanguages.GetNext(langPos)), &language);
        if (bKeep && bInProject)
            continue;
        // The manager must let go of its current table before that table is deleted.
        if (pTable == m_LanguageManager.GetCurrentLanguageFile())
            m_LanguageManager.SetCurrentLanguageFile(nullptr);
        m_LanguageFiles.RemoveAt(current);
        delete pTable;
    }
}

CVLEvent* CTSYScreenBase::FindEvent(const CString& strName) const
{
    for (auto* pEvent : ObjectsOf<CVLEvent>(m_Events)) {
        // Event names are compared without regard to case, so "on cancel" finds "On Cancel". The
        // list keeps ownership of the returned event.
        if (pEvent->m_Name.CompareNoCase(strName) == 0)
            return pEvent;
    }
    return nullptr;
}

void CTSYScreenBase::AddDefaultEvent(const CString& strName, const CString& strArgs, const CString& strScript)
{
    // An event that is already there keeps its script, so rebuilding the defaults does not
    // overwrite edited scripts.
    if (FindEvent(strName))
        return;
    m_Events.AddTail(new CVLEvent(strName, strScript, strArgs));
}

void CTSYScreenBase::RemoveOtherEvents(const std::vector<CString>& names)
{
    // Without this check an empty list of names would match nothing and delete all the events.
    if (names.empty())
        return;
    for (POSITION pos = m_Events.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        auto* pEvent = static_cast<CVLEvent*>(m_Events.GetNext(pos));
        const bool bListed = std::any_of(names.begin(), names.end(), [pEvent](const CString& strName) {
            return pEvent->m_Name.CompareNoCase(strName) == 0;
        });
        if (!bListed) {
            m_Events.RemoveAt(current);
            delete pEvent;
        }
    }
}

void CTSYScreenBase::KeepDefaultEvents(std::span<const SScreenDefaultEvent> events)
{
    // The same names serve both steps: missing events are added, then those not named are deleted
    // together with their scripts. An empty span therefore changes nothing.
    std::vector<CString> names;
    for (const SScreenDefaultEvent& event : events) {
        AddDefaultEvent(event.pszName, event.pszArgs, event.pszScript);
        names.emplace_back(event.pszName);
    }
    RemoveOtherEvents(names);
}

void CTSYScreenBase::FocusWindow(ICtrlWindow* pWnd)
{
    // Stored before SetFocus, so code that the focus change sets off already finds the new window
    // here. pWnd must not be null.
    m_pFocusWnd = pWnd;
    pWnd->SetFocus();
}

ICtrlWindow* CTSYScreenBase::FindCheckedRadioWindow() const
{
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Controls)) {
        // The id range keeps out radio buttons that do not belong to the group 600 to 635; the
        // window check keeps out those that cannot take the focus.
        if (pCtrl->GetType() != CTRL_TYPE_RADIO_BUTTON || pCtrl->GetID() < kFirstRadioID ||
            pCtrl->GetID() > kLastRadioID)
            continue;
        auto* pRadio = static_cast<CTSYCtrlRadioButton*>(pCtrl);
        if (pRadio->GetWnd() && pRadio->GetChecked())
            return pRadio->GetWnd();
    }
    return nullptr;
}

void CTSYScreenBase::MoveFocusToNextControl(ICtrlWindow* pFromWnd, BOOL bPrevious)
{
    if (!m_pCanvas)
        return;
    ICtrlWindow* pNext = m_pCanvas->GetNextTabStop(pFromWnd, bPrevious != FALSE);
    // A radio group acts as one tab stop: entering it goes to the checked button, or to the one
    // found if none is checked, and leaving it passes over the remaining ones.
    if (IsRadioWindow(pNext)) {
        if (IsRadioWindow(pFromWnd)) {
            // Skip the rest of the group; after kMaxRadioSkips steps the first one found is taken.
            ICtrlWindow* pCandidate = pNext;
            // With radio buttons A, B and C before Next, a step from A starts at B and passes C to
            // reach Next. The limit ends the search when there are no tab stops but radio buttons.
            for (int i = 0; i < kMaxRadioSkips && IsRadioWindow(pCandidate); ++i)
                pCandidate = m_pCanvas->GetNextTabStop(pCandidate, bPrevious != FALSE);
            if (!IsRadioWindow(pCandidate) && pCandidate)
                pNext = pCandidate;
        } else if (ICtrlWindow* pChecked = FindCheckedRadioWindow()) {
            pNext = pChecked;
        }
    }
    if (pNext)
        FocusWindow(pNext);
    UpdateDefaultButton();
}

void CTSYScreenBase::MoveRadioSelection(UINT nVirtualKey, ICtrlWindow* pFromWnd)
{
    if (!m_pCanvas)
        return;
    bool bPrevious = false;
    if (nVirtualKey == VK_LEFT || nVirtualKey == VK_UP)
        bPrevious = true;
    else if (nVirtualKey != VK_RIGHT && nVirtualKey != VK_DOWN)
        return;
    ICtrlWindow* pNext = m_pCanvas->GetNextTabStop(pFromWnd, bPrevious);
    // When the neighbour is not a radio button nothing changes, so the arrow keys do not lead out
    // of the group.
    if (!IsRadioWindow(pNext) || !pNext->GetModel())
        return;
    auto* pRadio = static_cast<CTSYCtrlRadioButton*>(pNext->GetModel());
    // The focus pointer and the check state are set before the focus moves and the message goes
    // out, so a click handler finds the new selection in place.
    m_pFocusWnd = pNext;
    pRadio->SetChecked(1);
    pNext->SetFocus();
    // The message lives on the stack, so a receiver must not keep its address after the call.
    // "Checked" is read back from the window after SetChecked.
    CScreenCtrlMsg msg(pRadio->GetID(), CTRLMSG_CLICK);
    msg.AddBooleanDetail("Checked", pNext->GetCheck() != 0);
    pRadio->SendCtrlMessage(&msg);
    // Comes after the message, so buttons that a handler enabled or disabled are taken into
    // account.
    UpdateDefaultButton();
}

void CTSYScreenBase::BuildConstantList()
{
    // The old constants are deleted, so pointers obtained from an earlier list become invalid.
    // Controls with an empty constant name get no entry.
    DeleteOwned<CScreenCtrlConstant>(m_ConstantList);
    for (const auto* pCtrl : ObjectsOf<const CTSYCtrlBase>(m_Controls)) {
        const CString strName = pCtrl->GetConstantName();
        if (!strName.IsEmpty())
            m_ConstantList.AddTail(new CScreenCtrlConstant(GetCtrlTypeName(pCtrl->GetType()), strName, pCtrl->GetID()));
    }
}

void CTSYScreenBase::PreparePreviewImages()
{
    const IScreenDocument* pDocument = GetScreenDocument();
    auto resolve = [&](const CString& strImage) {
        // An empty name stays empty, which Paint takes as no image. Without a document there is
        // nothing to resolve against, and the name is used as it stands.
        if (strImage.IsEmpty() || !pDocument)
            return strImage;
        return pDocument->GetThemeFilePath(strImage, m_OverrideProjTheme);
    };
    m_strPreviewTBIMG = resolve(m_StyleData.m_TBIMG);
    m_strPreviewSBIMG = resolve(m_StyleData.m_SBIMG);
    m_strPreviewBDIMG = resolve(m_StyleData.m_BDIMG);
    m_bPreviewImagesPrepared = TRUE;
}

void CTSYScreenBase::FreePreviewImages()
{
    m_strPreviewTBIMG.Empty();
    m_strPreviewSBIMG.Empty();
    m_strPreviewBDIMG.Empty();
    m_bPreviewImagesPrepared = FALSE;
}

const CVLFont& CTSYScreenBase::GetHeadingFont()
{
    // Made on demand, as DestroyControlWindows drops the font. The returned reference is good
    // until the next Layout or DestroyControlWindows, so callers should not hold on to it.
    if (!m_HeadingFont)
        m_HeadingFont = MakeTextFont(&m_StyleData, STYLE_FONT_BODY_HEADING, true);
    return *m_HeadingFont;
}

const CVLFont& CTSYScreenBase::GetBodyFont()
{
    if (!m_BodyFont)
        m_BodyFont = MakeTextFont(&m_StyleData, STYLE_FONT_BODY_TEXT, false);
    return *m_BodyFont;
}
