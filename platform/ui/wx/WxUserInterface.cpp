/*
 * Serves Windows-style message boxes, file dialogs, clipboard, wait cursor and status line through
 * wx. A message box turns its MB_ style into wx flags on the way in and the wx window id into an
 * ID answer on the way out, so the helpers for both ways must agree on which wx button stands for
 * which Windows one. Text read from the clipboard is cached in m_KnownText, which the writing
 * methods mark as unknown. Names of custom formats gather in m_NamedFormats, so that a write that
 * adds to the clipboard can carry the other formats over.
 */
#include "platform/ui/wx/WxUserInterface.h"

#include "platform/ui/wx/WxFileDialogPreview.h"
#include "platform/ui/wx/WxText.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <memory>

namespace {

// wx takes the extra control's creator as a plain function: the preview of the dialog being shown.
IWxFileDialogPreview* g_pShownPreview = nullptr;

wxWindow* CreatePreviewWindow(wxWindow* pParent)
{
    // Copied out of the global, because the handler below lives on after this call, when the
    // global may already name another dialog's preview.
    IWxFileDialogPreview* pPreview = g_pShownPreview;
    wxWindow* pWindow = pPreview->CreatePreviewWindow(pParent);
    // The dialog sends its extra control update events as the selection changes (and when idle).
    auto pLastPath = std::make_shared<wxString>();
    // The last path is compared so that idle updates do not reach the preview. It is shared
    // through a pointer because the lambda's own captures are const, and it starts empty, so an
    // empty selection at first is not reported.
    pWindow->Bind(wxEVT_UPDATE_UI, [pPreview, pWindow, pLastPath](wxUpdateUIEvent&) {
        auto* pDialog = wxDynamicCast(wxGetTopLevelParent(pWindow), wxFileDialog);
        if (!pDialog || pDialog->GetCurrentlySelectedFilename() == *pLastPath)
            return;
        *pLastPath = pDialog->GetCurrentlySelectedFilename();
        pPreview->OnFileNameChange(FromWx(*pLastPath));
    });
    return pWindow;
}

// Retry/Cancel borrows wx's OK and Cancel, and Abort/Retry/Ignore borrows Yes, No and Help.
// RelabelButtons and Answer rely on this same pairing. A type not listed gets a single OK.
long WxButtons(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return wxOK | wxCANCEL;
    case MB_YESNOCANCEL:
        return wxYES_NO | wxCANCEL;
    case MB_YESNO:
        return wxYES_NO;
    case MB_RETRYCANCEL:
        return wxOK | wxCANCEL;
    case MB_ABORTRETRYIGNORE:
        return wxYES_NO | wxHELP;
    default:
        return wxOK;
    }
}

long WxIcon(UINT nType)
{
    // The icon is one number under the mask, not a set of flags: MB_ICONWARNING (0x30) contains
    // the bits of both MB_ICONERROR (0x10) and MB_ICONQUESTION (0x20), so the masked value is
    // compared whole.
    switch (nType & MB_ICONMASK) {
    case MB_ICONERROR:
        return wxICON_ERROR;
    case MB_ICONQUESTION:
        return wxICON_QUESTION;
    case MB_ICONWARNING:
        return wxICON_WARNING;
    case MB_ICONINFORMATION:
        return wxICON_INFORMATION;
    default:
        return 0;
    }
}

// The default button as wx names it; the first button unless the style moves it.
long WxDefault(UINT nType)
{
    const UINT nDefault = nType & MB_DEFMASK;
    const bool bHasNo = (WxButtons(nType) & wxNO) != 0;
    // Yes/No/Cancel with MB_DEFBUTTON2 stops here at No, and with MB_DEFBUTTON3 goes on to Cancel.
    // OK/Cancel has no No, so its second button is found by the Cancel test below.
    if (nDefault == MB_DEFBUTTON2 && bHasNo)
        return wxNO_DEFAULT;
    if (nDefault != 0 && (WxButtons(nType) & wxCANCEL))
        return wxCANCEL_DEFAULT;
    return 0;
}

// The dialog answers with window ids (wxID_YES, ...), never with the style flags (wxYES, ...). Retry/Cancel
// and Abort/Retry/Ignore show relabelled wx buttons; their answers map back here.
int Answer(UINT nType, int nWxAnswer)
{
    const UINT nButtons = nType & MB_TYPEMASK;
    if (nButtons == MB_RETRYCANCEL)
        return nWxAnswer == wxID_OK ? IDRETRY : IDCANCEL;
    // Yes carries Abort and No carries Retry, which leaves Help for Ignore. A cancel answer would
    // also read as Ignore, but MessageBox shows the box again before it gets here.
    if (nButtons == MB_ABORTRETRYIGNORE)
        return nWxAnswer == wxID_YES ? IDABORT : nWxAnswer == wxID_NO ? IDRETRY : IDIGNORE;
    if (nButtons == MB_OK)
        return IDOK;  // Escape or the close box dismiss the box as its one button does
    switch (nWxAnswer) {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

// Only the wording changes: the buttons keep their wx ids, which Answer reads.
void RelabelButtons(wxMessageDialog& dialog, UINT nType)
{
    const UINT nButtons = nType & MB_TYPEMASK;
    if (nButtons == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels("&Retry", "Cancel");
    else if (nButtons == MB_ABORTRETRYIGNORE) {
        dialog.SetYesNoLabels("&Abort", "&Retry");
        dialog.SetHelpLabel("&Ignore");
    }
}

// The toolkit lets Escape and the close box end any box with a cancel answer; a box that offers no Cancel
// (Yes/No, Abort/Retry/Ignore) must be answered by one of its buttons, so it is shown again.
bool MustAnswerWithAButton(UINT nType, int nWxAnswer)
{
    const UINT nButtons = nType & MB_TYPEMASK;
    return nWxAnswer == wxID_CANCEL && (nButtons == MB_YESNO || nButtons == MB_ABORTRETRYIGNORE);
}

// A box or dialog belongs over the window the user works in: the modal dialog in front (a sheet, a
// wizard), else the main window; over the main window it would open away from the sheet that asked.
wxWindow* FrontWindow(wxWindow* pMain)
{
    // New top-level windows are appended to wx's list, so walking it from the back meets the
    // latest modal dialog first when several are nested.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* pDialog = dynamic_cast<wxDialog*>(*it); pDialog && pDialog->IsModal() && pDialog->IsShown())
            return pDialog;
    return pMain;
}

wxCustomDataObject* NewCustomData(const wxDataFormat& format, const void* pData, size_t nSize)
{
    auto* pObject = new wxCustomDataObject(format);
    // SetData copies the bytes, so pData need only last for this call. The object itself passes to
    // the composite it is added to.
    pObject->SetData(nSize, pData);
    return pObject;
}

}  // namespace

int CWxUserInterface::MessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    wxMessageDialog dialog(FrontWindow(m_pParent), ToWx(strText), ToWx(strCaption),
                           WxButtons(nType) | WxIcon(nType) | WxDefault(nType) | wxCENTRE);
    // Done before ShowModal, so that the box appears with its Windows wording.
    RelabelButtons(dialog, nType);
    int nWxAnswer = dialog.ShowModal();
    while (MustAnswerWithAButton(nType, nWxAnswer))
        nWxAnswer = dialog.ShowModal();
    return Answer(nType, nWxAnswer);
}

CString CWxUserInterface::WxWildcard(const CString& strFilter)
{
    // Windows filters may end in extra bars, while wx wants plain pairs of description and
    // pattern: "Text|*.txt||" becomes "Text|*.txt".
    std::string filter = strFilter.Str();
    while (!filter.empty() && filter.back() == '|')
        filter.pop_back();
    return CString(filter);
}

bool CWxUserInterface::FileDialog(const SFileDialogRequest& request, std::vector<CString>& paths)
{
    long nStyle = request.bOpen ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE;
    // Multiple choice applies to opening and the overwrite prompt to saving; a request that sets
    // both gets the one that fits its kind.
    if (request.bOpen && request.bMultiSelect)
        nStyle |= wxFD_MULTIPLE;
    if (!request.bOpen && request.bOverwritePrompt)
        nStyle |= wxFD_OVERWRITE_PROMPT;
    wxFileDialog dialog(FrontWindow(m_pParent), ToWx(request.strTitle), ToWx(request.strInitialFolder),
                        ToWx(request.strInitialName), ToWx(WxWildcard(request.strFilter)), nStyle);
    // Put back after the dialog, so that a file dialog opened while another is showing leaves the
    // outer one's preview in place.
    IWxFileDialogPreview* const pPreviousPreview = g_pShownPreview;
    // A null preview, or one not made for wx, gives a dialog without a panel.
    if (auto* pPreview = dynamic_cast<IWxFileDialogPreview*>(request.pPreview)) {
        g_pShownPreview = pPreview;
        dialog.SetExtraControlCreator(&CreatePreviewWindow);
    }
    // Emptied before the dialog is shown, so a cancelled one does not leave the paths of an
    // earlier call.
    paths.clear();
    const int nResult = dialog.ShowModal();
    g_pShownPreview = pPreviousPreview;
    if (nResult != wxID_OK)
        return false;
    wxArrayString chosen;
    // wx's GetPath is not for dialogs that allow several files, so each style has its own getter.
    if (nStyle & wxFD_MULTIPLE)
        dialog.GetPaths(chosen);
    else
        chosen.Add(dialog.GetPath());
    for (const wxString& path : chosen)
        paths.push_back(FromWx(path));
    return !paths.empty();
}

bool CWxUserInterface::FolderDialog(const CString& strTitle, const CString& strInitialFolder, CString& strFolder)
{
    wxDirDialog dialog(FrontWindow(m_pParent), ToWx(strTitle), ToWx(strInitialFolder));
    // On cancel the caller's strFolder keeps its value.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    strFolder = FromWx(dialog.GetPath());
    return true;
}

bool CWxUserInterface::SetClipboardText(const CString& strText)
{
    m_KnownText.bKnown = false;  // the display tells of the new owner only later
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    return wxTheClipboard->SetData(new wxTextDataObject(ToWx(strText)));
}

bool CWxUserInterface::GetClipboardText(CString& strText)
{
    // Taken before the read: if the clipboard changes in between, the cache carries the older
    // number and the next call reads again. Taken after it, old text could be filed under the new
    // state.
    const unsigned long nState = m_ClipboardWatch.GetState();
    if (!m_KnownText.bKnown || m_KnownText.nState != nState) {
        CString strRead;
        const bool bHasText = ReadClipboardText(strRead);
        // A clipboard without text is remembered too, with bHasText false, so it is not asked
        // again until the state changes.
        m_KnownText = {nState, true, bHasText, bHasText ? strRead : CString()};
    }
    if (m_KnownText.bHasText)
        strText = m_KnownText.strText;
    return m_KnownText.bHasText;
}

bool CWxUserInterface::ReadClipboardText(CString& strText)
{
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    strText = FromWx(data.GetText());
    return true;
}

wxDataFormat CWxUserInterface::NamedFormat(const CString& strFormat)
{
    // Reads and queries add their names here as well as writes, since KeepContents can carry over
    // only the formats it knows by name.
    m_NamedFormats.insert(strFormat.Str());
    return wxDataFormat(ToWx(strFormat));
}

// The caller must hold the clipboard open. The contents are copied into new objects, which the
// composite owns.
void CWxUserInterface::KeepContents(wxDataObjectComposite& contents, const CString& strExceptFormat) const
{
    wxTextDataObject text;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text))
        contents.Add(new wxTextDataObject(text.GetText()));
    for (const std::string& strName : m_NamedFormats) {
        const wxDataFormat format(ToWx(CString(strName)));
        wxCustomDataObject data(format);
        // The excepted format is the one about to be written; keeping its old bytes would put that
        // format into the composite twice.
        if (strName != strExceptFormat.Str() && wxTheClipboard->IsSupported(format) && wxTheClipboard->GetData(data))
            contents.Add(NewCustomData(format, data.GetData(), data.GetSize()));
    }
}

bool CWxUserInterface::SetClipboardData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst)
{
    m_KnownText.bKnown = false;
    const wxDataFormat format = NamedFormat(strFormat);
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // SetData replaces all that the clipboard holds, so adding one format means writing the kept
    // ones again with it, in one composite. The lock taken above covers both the reading and the
    // writing.
    auto* pContents = new wxDataObjectComposite;
    if (!bEmptyFirst)
        KeepContents(*pContents, strFormat);
    pContents->Add(NewCustomData(format, data.data(), data.size()));
    return wxTheClipboard->SetData(pContents);
}

bool CWxUserInterface::GetClipboardData(const CString& strFormat, std::vector<BYTE>& data)
{
    const wxDataFormat format = NamedFormat(strFormat);
    wxClipboardLocker locker;
    wxCustomDataObject object(format);
    if (!locker || !wxTheClipboard->IsSupported(format) || !wxTheClipboard->GetData(object))
        return false;
    const auto* pBytes = static_cast<const BYTE*>(object.GetData());
    // Copied out, because the bytes belong to the local object. A failed read has returned by now
    // and left data as it was.
    data.assign(pBytes, pBytes + object.GetSize());
    return true;
}

bool CWxUserInterface::HasClipboardData(const CString& strFormat)
{
    const wxDataFormat format = NamedFormat(strFormat);
    wxClipboardLocker locker;
    // A clipboard that cannot be opened counts as one without the format.
    if (!locker)
        return false;
    return wxTheClipboard->IsSupported(format);
}

void CWxUserInterface::SetWaitCursor(bool bOn)
{
    // Nested waits keep the cursor until the outermost one ends.
    if (bOn) {
        // Two nested waits take the depth from 0 to 1 to 2 and back: the cursor starts at the
        // first step and ends at the last. An end without a begin finds the depth at 0 and does
        // nothing.
        if (m_nWaitDepth++ == 0)
            wxBeginBusyCursor();
    } else if (m_nWaitDepth > 0 && --m_nWaitDepth == 0) {
        wxEndBusyCursor();
    }
}

void CWxUserInterface::SetStatusText(const CString& strText)
{
    // wx asserts when a frame without a status bar is given a status text, so the bar is tested as
    // well as the frame.
    if (m_pStatusFrame && m_pStatusFrame->GetStatusBar())
        m_pStatusFrame->SetStatusText(ToWx(strText));
}

void CWxUserInterface::PumpMessages()
{
    // With true, a call made while another Yield is running returns at once, where wx would
    // otherwise assert. Handlers of waiting events run inside this call, so a caller's state may
    // have changed when it returns.
    if (wxTheApp)
        wxTheApp->Yield(true);
}
