/*
 * Starts the desktop's viewer for a document and turns a failure code into text. OpenDocument
 * checks that the file exists, tries the shell up to twice, and keeps the reason in m_strLastError
 * for the box and for GetLastErrorText. Success leaves that text as it was, so it has meaning only
 * after a FALSE return.
 */
#include "common/VLShellOpenPDF.h"

#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/ShellExecute.h"

#include <utility>

namespace {

// ShellExecute reports success with a value above 32; up to 32 the value is an error code.
constexpr INT_PTR kLastShellError = 32;
constexpr const char* kNoViewerText = "Windows cannot find a PDF file viewer on your system.\r\n"
                                      "You can download Adobe Acrobat Reader for free from:\r\n"
                                      "https://get.adobe.com/reader/";

// Several codes may share a text. In the bad-format text the space after \xAE ends the escape; a
// hex digit there would be read as part of it.
constexpr std::pair<int, const char*> kTexts[] = {
    {SE_ERR_OUT_OF_RESOURCES, "The operating system is out of memory or resources."},
    {SE_ERR_OOM, "The operating system is out of memory or resources."},
    {SE_ERR_FNF, "The specified file was not found."},
    {SE_ERR_PNF, "The specified file was not found."},
    {SE_ERR_ACCESSDENIED, "You do not have access permission to open that file."},
    {SE_ERR_BAD_FORMAT, "The .exe file is invalid (non-Win32\xAE .exe or error in .exe image)."},
    {SE_ERR_SHARE, "The document is already in use and is locked by another user."},
    {SE_ERR_ASSOCINCOMPLETE, kNoViewerText},
    {SE_ERR_NOASSOC, kNoViewerText},
    {SE_ERR_DDETIMEOUT, "DDE Error"},
    {SE_ERR_DDEFAIL, "DDE Error"},
    {SE_ERR_DDEBUSY, "DDE Error"},
};

}  // namespace

CString CVLShellOpenPDF::GetErrorText(int nCode)
{
    for (const auto& [nKnown, pszText] : kTexts)
        if (nKnown == nCode)
            return pszText;
    return "Unknown";
}

BOOL CVLShellOpenPDF::OpenDocument(const char* pszPath, const char* pszTitle, BOOL bShowErrors)
{
    const CString strPath = pszPath;
    bool bOpened = false;
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES) {
        m_strLastError.Format("File not found: %s", strPath.GetString());
    } else {
        INT_PTR nResult = ShellExecute("open", strPath);
        // The first try names the verb "open"; a null verb then asks for the file type's default
        // action. The error text comes from this second result.
        if (nResult <= kLastShellError)
            nResult = ShellExecute(nullptr, strPath);
        bOpened = nResult > kLastShellError;
        if (!bOpened)
            m_strLastError = GetErrorText(static_cast<int>(nResult));
    }
    if (bOpened)
        return TRUE;
    if (bShowErrors) {
        // The pointer is tested before its first character, so a null title is allowed.
        const CString strTitle = pszTitle && *pszTitle ? pszTitle : "PDF Document";
        CString strMessage;
        strMessage.Format("Failed to open %s:\r\n\r\n%s", strTitle.GetString(), m_strLastError.GetString());
        GetUserInterface().MessageBox(strMessage, "Error", MB_OK | MB_ICONWARNING);
    }
    return FALSE;
}
