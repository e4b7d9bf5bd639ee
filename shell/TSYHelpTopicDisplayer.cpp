#include "shell/TSYHelpTopicDisplayer.h"

#include "common/PathHelpers.h"
#include "common/ShellFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/ShellExecute.h"

namespace {

constexpr INT_PTR kShellSuccessAbove = 32;

void SayHelpProblem(const char* pszFormat, const CString& strArg)
{
    CString strText;
    strText.Format(pszFormat, strArg.GetString());
    GetUserInterface().MessageBox(strText, CTSYHelpTopicDisplayer::kHelpCaption, MB_OK | MB_ICONWARNING);
}

// A "file://" address of an absolute path; bytes other than unreserved ones and "/" are escaped.
CString FileUrl(const CString& strPath)
{
    CString strUrl = "file://";
    for (int i = 0; i < strPath.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(strPath[i]);
        const bool bPlain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            ch == '/' || ch == '.' || ch == '_' || ch == '~' || ch == '-';
        if (bPlain)
            strUrl += static_cast<char>(ch);
        else
            strUrl.AppendFormat("%%%02X", ch);
    }
    return strUrl;
}

}  // namespace

CTSYHelpTopicDisplayer::CTSYHelpTopicDisplayer()
    : m_Opener([](const CString& strTarget) { return ShellExecute("open", strTarget); })
{}

BOOL CTSYHelpTopicDisplayer::LoadTopicMap(const CString& strMapFile, const CString& strHelpFileName,
                                          const CString& strHelpFilePath)
{
    m_strHelpFileName = strHelpFileName;
    m_strHelpFilePath = strHelpFilePath;
    m_Topics.clear();
    CXMLDocument doc;
    if (!doc.LoadFile(strMapFile) || !doc.FindNextElement(kRootElement)) {
        SayHelpProblem("Could not load the help topic map:\r\n%s", strMapFile);
        return FALSE;
    }
    while (doc.FindNextChildElement("Topic")) {
        if (!doc.EnterElement())
            break;
        CString strId;
        CString strPage;
        if (XmlReadStringElem(doc, "ID", strId) && XmlReadStringElem(doc, "Page", strPage) && !strId.IsEmpty())
            m_Topics.emplace(strId, strPage);  // the first entry of an id wins
        XmlLeaveElem(doc);
    }
    return TRUE;
}

CString CTSYHelpTopicDisplayer::GetTopicPage(const CString& strTopicId) const
{
    auto it = m_Topics.find(strTopicId);
    return it == m_Topics.end() ? CString() : it->second;
}

BOOL CTSYHelpTopicDisplayer::DisplayTopic(const CString& strTopicId)
{
    const CString strPage = GetTopicPage(strTopicId);
    if (strPage.IsEmpty())
        return FALSE;
    const int nHash = strPage.Find('#');
    const CString strName = nHash < 0 ? strPage : strPage.Left(nHash);
    const CString strAnchor = nHash < 0 ? CString() : strPage.Mid(nHash);
    return OpenHelpPath(JoinPath(GetFolderPart(m_strHelpFilePath), strName), strAnchor);
}

BOOL CTSYHelpTopicDisplayer::DisplayContents()
{
    return OpenHelpPath(m_strHelpFilePath, CString());
}

BOOL CTSYHelpTopicDisplayer::ShowActionHelp(const CString& strAction, const CPluginHelp& pluginHelp)
{
    const std::optional<bool> bPluginShown = pluginHelp ? pluginHelp(strAction) : std::nullopt;
    if (bPluginShown) {
        if (*bPluginShown)
            return TRUE;
    } else if (!GetTopicPage(strAction).IsEmpty()) {
        return DisplayTopic(strAction);
    }
    GetUserInterface().MessageBox("Help could not be displayed for that topic.", kHelpCaption, MB_OK | MB_ICONWARNING);
    return FALSE;
}

BOOL CTSYHelpTopicDisplayer::OpenHelpPath(const CString& strFile, const CString& strAnchor)
{
    if (strFile.IsEmpty() || GetFileAttributesA(strFile) == INVALID_FILE_ATTRIBUTES) {
        SayHelpProblem("The help page could not be found:\r\n%s", strFile);
        return FALSE;
    }
    // An anchor needs an address: a file path with "#" would name another file.
    const CString strTarget = strAnchor.IsEmpty() ? strFile : FileUrl(strFile) + strAnchor;
    const INT_PTR nResult = m_Opener(strTarget);
    if (nResult > kShellSuccessAbove)
        return TRUE;
    SayHelpProblem("The help could not be shown.\r\n%s", DescribeOpenFailure(strFile, static_cast<int>(nResult)));
    return FALSE;
}
