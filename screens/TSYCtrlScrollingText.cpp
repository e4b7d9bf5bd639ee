#include "screens/TSYCtrlScrollingText.h"

#include "project/StaticLanguageManager.h"
#include "screens/Canvas.h"
#include "screens/CtrlFieldTable.h"
#include "screens/ScreenFonts.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenBase.h"

#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/WindowStyles.h"

#include <sys/stat.h>

#include <array>

IMPLEMENT_SERIAL(CTSYCtrlScrollingText, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kReadBlockSize = 8192;
constexpr const char* kBlankPage = "about:blank";
constexpr const char* kLegacyFileMessageID = "IDS_CTRL_SCROLLTEXT_FILE";

// The numeric fields in the order of both forms; Variable follows them.
constexpr SCtrlIntField<CTSYCtrlScrollingText> kIntFields[] = {
    {"IsHTML", &CTSYCtrlScrollingText::m_IsHTML},
    {"TextAlign", &CTSYCtrlScrollingText::m_TextAlign},
    {"VertScroll", &CTSYCtrlScrollingText::m_VertScroll},
    {"HorizScroll", &CTSYCtrlScrollingText::m_HorizScroll},
    {"RTLReadingOrder", &CTSYCtrlScrollingText::m_RTLReadingOrder},
    {"Style", &CTSYCtrlScrollingText::m_Style},
    {"ReadOnly", &CTSYCtrlScrollingText::m_ReadOnly},
    {"SpecifyType", &CTSYCtrlScrollingText::m_SpecifyType},
};

// The local file a "file:" address names; false for any other address.
bool GetFileAddressPath(const CString& strAddress, CString& strPath)
{
    constexpr int kSchemeLength = 5;  // "file:"
    if (strAddress.Left(kSchemeLength).CompareNoCase("file:") != 0)
        return false;
    strPath = strAddress.Mid(kSchemeLength);
    if (strPath.Left(2) == "//")
        strPath = strPath.Mid(2);
    // "file:///C:/x" names "C:/x"; "file:///home/x" names "/home/x".
    if (strPath.GetLength() > 2 && strPath[0] == '/' && strPath[2] == ':')
        strPath = strPath.Mid(1);
    return true;
}

}  // namespace

int LoadTextFile(const CString& strPath, CString& strText)
{
    strText.Empty();
    struct stat status {};
    if (::stat(ToNativePath(static_cast<const char*>(strPath)).c_str(), &status) != 0)
        return LOADTEXT_NOT_FOUND;
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone))
        return LOADTEXT_CANNOT_OPEN;
    try {
        if (file.GetLength() > static_cast<ULONGLONG>(kMaxTextFileSize))
            return LOADTEXT_TOO_LARGE;
        std::array<char, kReadBlockSize> block{};
        CString strResult;
        for (UINT nRead = file.Read(block.data(), kReadBlockSize); nRead > 0;
             nRead = file.Read(block.data(), kReadBlockSize))
            strResult += CString(block.data(), static_cast<int>(nRead));  // NUL bytes included
        strText = strResult;
    } catch (const CException&) {
        return LOADTEXT_READ_ERROR;
    }
    return LOADTEXT_OK;
}

CString FormatTextFileError(int nResult, const CString& strPath)
{
    CString strMessage;
    switch (nResult) {
    case LOADTEXT_NOT_FOUND:
        strMessage.Format("Error: The specified file: '%s' could not be found.", static_cast<const char*>(strPath));
        break;
    case LOADTEXT_CANNOT_OPEN:
        strMessage.Format("Error: The specified file: '%s' could not be opened.", static_cast<const char*>(strPath));
        break;
    case LOADTEXT_TOO_LARGE:
        strMessage.Format("Error: The specified file: '%s' is too large to read.", static_cast<const char*>(strPath));
        break;
    default:
        strMessage.Format("Error: The specified file: '%s' could not be read.", static_cast<const char*>(strPath));
        break;
    }
    return strMessage;
}

CTSYCtrlScrollingText::CTSYCtrlScrollingText()
{
    m_CtrlType = CTRL_TYPE_SCROLLING_TEXT;
}

CTSYCtrlScrollingText::~CTSYCtrlScrollingText()
{
    DestroyWnd();
}

void CTSYCtrlScrollingText::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    SerializeCtrlFields(ar, *this, kIntFields, m_Variable);
}

BOOL CTSYCtrlScrollingText::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    ReadCtrlFieldsXML(doc, *this, kIntFields, m_Variable);
    if (XmlReadStringElem(doc, "FilePath", m_FilePath))
        m_bLegacyFilePath = TRUE;
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlScrollingText::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    WriteCtrlFieldsXML(doc, *this, kIntFields, m_Variable);
    XmlLeaveElem(doc);
    return TRUE;
}

int CTSYCtrlScrollingText::GetLiveWindowKind() const
{
    const ICtrlWindow* pWnd = GetLiveWnd();
    if (!pWnd)
        return -99;
    if (m_IsHTML && pWnd->GetKind() == CTRL_WND_WEB_BROWSER)
        return 2;
    if (!m_IsHTML && pWnd->GetKind() == CTRL_WND_SCROLLING_EDIT)
        return 1;
    return -99;
}

ICtrlWindow* CTSYCtrlScrollingText::GetWnd() const
{
    return GetLiveWindowKind() == -99 ? nullptr : GetLiveWnd();
}

CString CTSYCtrlScrollingText::GetText() const
{
    const ICtrlWindow* pWnd = GetWnd();
    return pWnd ? pWnd->GetText() : m_strText;
}

void CTSYCtrlScrollingText::SetEnabled(BOOL bEnabled)
{
    CTSYCtrlBase::SetEnabled(bEnabled);
    if (GetLiveWindowKind() == 1)
        GetWnd()->SetReadOnly(!bEnabled);
}

CString CTSYCtrlScrollingText::WrapHTML(const CString& strText)
{
    CString strUpper(strText);
    strUpper.MakeUpper();
    if (strUpper.Find("<HTML") >= 0)
        return strText;
    return "<html>\r\n" + strText + "\r\n</html>";
}

void CTSYCtrlScrollingText::NavigateToFile(const CString& strBlank)
{
    CString strLocal;
    const bool bMissingFile = GetFileAddressPath(m_FilePath, strLocal) && !IsExistingPath(strLocal);
    GetWnd()->Navigate(bMissingFile ? strBlank : m_FilePath);
}

BOOL CTSYCtrlScrollingText::LoadPendingHTML()
{
    if (!m_bHTMLPending)
        return FALSE;
    m_bHTMLPending = FALSE;
    SetHTMLText(WrapHTML(m_strText));  // the browser's own text is still its blank page
    SetVisible(m_Visible);
    return TRUE;
}

void CTSYCtrlScrollingText::SetText(const CString& strText)
{
    m_strText = strText;
    switch (GetLiveWindowKind()) {
    case 1:
        GetWnd()->SetText(strText);
        break;
    case 2:
        if (m_SpecifyType == 1)
            SetHTMLText(WrapHTML(strText));
        else
            NavigateToFile(CString());
        break;
    default:
        break;
    }
}

void CTSYCtrlScrollingText::SetHTMLText(const CString& strText)
{
    if (GetLiveWindowKind() == 2)
        GetWnd()->LoadHTML(strText);
}

void CTSYCtrlScrollingText::TakeCustomScreenText()
{
    CStaticLanguageManager& languages = m_pScreen->GetLanguageManager();
    CString strText = ExpandCtrlText(languages.GetMessageText(GetMessageID()));
    if (m_SpecifyType == 0) {
        m_FilePath = ExpandCtrlText(languages.GetMessageText(GetFileMessageID()));
        CString strContents;
        const int nResult = LoadTextFile(m_FilePath, strContents);
        strText = nResult == LOADTEXT_OK ? ExpandCtrlText(strContents) : FormatTextFileError(nResult, m_FilePath);
    }
    SetText(strText);
}

BOOL CTSYCtrlScrollingText::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset) || !pParent)
        return FALSE;
    DestroyWnd();
    if (IsOnCustomScreen())
        TakeCustomScreenText();
    return m_IsHTML ? CreateBrowser(pParent, ptOrigin) : CreateEdit(pParent, ptOrigin);
}

BOOL CTSYCtrlScrollingText::CreateBrowser(ICanvas* pParent, CPoint ptOrigin)
{
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_WEB_BROWSER;
    spec.dwStyle = WS_CHILD | WS_TABSTOP;
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    if (!CreateWindowFromSpec(pParent, spec)) {
        DestroyWnd();
        return FALSE;
    }
    if (!m_DesignMode)
        SetEnabled(m_Enabled);
    if (m_SpecifyType == 1) {
        m_bHTMLPending = TRUE;  // the canvas loads the text once the blank page is there
        m_pWnd->Navigate(kBlankPage);
        return TRUE;
    }
    if (m_DesignMode)
        m_pWnd->Navigate(kBlankPage);
    else
        NavigateToFile(kBlankPage);
    if (m_DesignMode) {
        m_strText.Format("Control will display: %s", static_cast<const char*>(m_FilePath));
        SetHTMLText(m_strText);
    }
    return TRUE;
}

BOOL CTSYCtrlScrollingText::CreateEdit(ICanvas* pParent, CPoint ptOrigin)
{
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_SCROLLING_EDIT;
    spec.dwStyle = WS_CHILD | WS_TABSTOP;
    if (m_Style == 1) {
        spec.dwStyle |= ES_MULTILINE;
        if (m_VertScroll)
            spec.dwStyle |= WS_VSCROLL | ES_AUTOVSCROLL;
        if (m_HorizScroll)
            spec.dwStyle |= WS_HSCROLL;
    } else {
        spec.dwStyle |= ES_AUTOHSCROLL;
    }
    if (m_ReadOnly)
        spec.dwStyle |= ES_READONLY;
    if (m_TextAlign == 1)
        spec.dwStyle |= ES_CENTER;
    else if (m_TextAlign == 2)
        spec.dwStyle |= ES_RIGHT;
    if (!m_Enabled)
        spec.dwStyle |= WS_DISABLED | ES_READONLY;
    spec.dwExStyle = WS_EX_CLIENTEDGE | (m_RTLReadingOrder ? WS_EX_RTLREADING : 0);
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = "Scrolling";
    if (!CreateWindowFromSpec(pParent, spec)) {
        DestroyWnd();
        return FALSE;
    }
    m_pWnd->SetText(m_strText);
    SetVisible(m_Visible);
    return TRUE;
}

void CTSYCtrlScrollingText::DestroyWnd()
{
    DestroyWndObject();
}

void CTSYCtrlScrollingText::Paint(ICanvas* /*pCanvas*/, CPoint /*ptOrigin*/)
{
    if (m_DesignMode && m_Visible && GetLiveWindowKind() == 2)
        SetHTMLText(WrapHTML(m_strText));
}

CVLFont CTSYCtrlScrollingText::MakeFont(const CStyleData* pStyle) const
{
    return m_IsHTML ? GetDefaultGuiFont() : MakeCtrlFont(pStyle);
}

CString CTSYCtrlScrollingText::GetFileMessageID() const
{
    return FormatCtrlPattern("IDS_CTRL_SCROLLTEXT_FILE_%02d", GetItemNumber());
}

void CTSYCtrlScrollingText::AddMessageIDs(CTSYScreenBase* pScreen)
{
    CTSYCtrlBase::AddMessageIDs(pScreen);
    if (pScreen)
        pScreen->AddMessageID(GetFileMessageID(), CString());
}

void CTSYCtrlScrollingText::RemoveMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    CTSYCtrlBase::RemoveMessageIDs(pScreen);
    pScreen->RemoveMessageID(GetFileMessageID());
}

void CTSYCtrlScrollingText::AddLegacyFileMessage(const CString& strPath)
{
    if (m_pScreen)
        m_pScreen->AppendMessageToAllTables(kLegacyFileMessageID, strPath);
}
