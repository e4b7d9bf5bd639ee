/*
 * Turns help topics and action names into page files and passes them to a replaceable viewer, by
 * default one that opens the page through the shell. ShowActionHelp and ShowTopicByName both end
 * in ShowTopic, which builds the page path and picks the window name. SetHelpFile should come
 * before any topic is shown, because pages are located from the path it stores. The configuration
 * is read again for each request, so edits to it take effect without a restart.
 */
#include "scribwell/HelpHandler.h"

#include "common/PathHelpers.h"
#include "common/ShellFunctions.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/ShellExecute.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/EditorConfig.h"

#include <memory>

namespace {

// ShellExecute reports success by a value above 32; 32 itself and anything lower is an error code,
// which OpenPage passes on for the message text.
constexpr INT_PTR kShellSuccessAbove = 32;

// Without a program for the page the user learns which page could not be opened.
void OpenPage(const SHelpRequest& request)
{
    const INT_PTR nResult = ShellExecute("open", request.strPage);
    if (nResult > kShellSuccessAbove)
        return;
    GetUserInterface().MessageBox(CString(CHelpHandler::kNotShownText) +
                                      DescribeOpenFailure(request.strPage, static_cast<int>(nResult)),
                                  CHelpHandler::kErrorCaption, MB_OK | MB_ICONWARNING);
}

std::unique_ptr<CHelpHandler>& Instance()
{
    static std::unique_ptr<CHelpHandler> s_pHandler;
    return s_pHandler;
}

}  // namespace

CHelpHandler::CHelpHandler() : m_Viewer(OpenPage) {}

CHelpHandler& CHelpHandler::GetInstance()
{
    if (!Instance())
        Instance() = std::make_unique<CHelpHandler>();
    return *Instance();
}

// The help file path, the named topics and a viewer set with SetViewer go with the instance; a new
// one starts with OpenPage.
void CHelpHandler::DeleteInstance()
{
    Instance().reset();
}

bool CHelpHandler::SetHelpFile(const CString& strHelpFilePath)
{
    m_NamedTopics.clear();
    m_strHelpFilePath = strHelpFilePath;
    m_strHelpFileName = GetNamePart(strHelpFilePath);
    return true;
}

CString CHelpHandler::GetTopicPage(const CString& strTopic) const
{
    // The stored path may name a folder as well as a file. A folder is used as it is; for
    // Help/index.html the topics are looked up below Help.
    const CString strFolder =
        IsExistingFolder(m_strHelpFilePath) ? m_strHelpFilePath : GetFolderPart(m_strHelpFilePath);
    return JoinPath(strFolder, strTopic);
}

bool CHelpHandler::ShowTopic(const CString& strTopic)
{
    // When no configuration path has been set, GetFile returns "" and CEditorConfig falls back to
    // the default file.
    CEditorConfig config(scribwell::GetFile(scribwell::FILE_CONFIG));
    const CString strWindow = config.GetHelpTitle().IsEmpty() ? CString(kDefaultWindowName) : config.GetHelpTitle();
    m_Viewer({GetTopicPage(strTopic), strWindow});
    return true;
}

bool CHelpHandler::ShowTopicByName(const CString& strName)
{
    for (const auto& [strTopicName, strTopic] : m_NamedTopics)
        if (strTopicName == strName)
            return ShowTopic(strTopic);
    return false;
}

CString CHelpHandler::GetActionTopic(const CString& strActionsPath, const CString& strAction)
{
    CString strFolder = strActionsPath;
    strFolder.Trim('/');
    CString strTopic;
    // The format supplies its own separators, hence the trim above: "/Ref/Actions/" and "Copy"
    // give "/Ref/Actions/Copy.htm".
    strTopic.Format("/%s/%s.htm", strActionsPath.IsEmpty() ? kDefaultActionsPath : strFolder.GetString(),
                    strAction.GetString());
    return strTopic;
}

CString CHelpHandler::GetConfiguredActionTopic(const CString& strAction)
{
    CEditorConfig config(scribwell::GetFile(scribwell::FILE_CONFIG));
    return GetActionTopic(config.GetActionsPath(), strAction);
}

void CHelpHandler::ShowActionHelp(const CString& strAction)
{
    // Tested before any topic is built, so an unknown action gets a message and the viewer is not
    // called. The name must match in letter case too.
    if (!scribwell::FindActionTemplate(strAction)) {
        CString strText;
        strText.Format(kNoTopicFormat, strAction.GetString());
        GetUserInterface().MessageBox(strText, kErrorCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    (void)ShowTopic(GetConfiguredActionTopic(strAction));
}

bool ShowHelpTopic(const CString& strTopic)
{
    return CHelpHandler::GetInstance().ShowTopic(strTopic);
}

bool ShowHelpTopicByName(const CString& strName)
{
    return CHelpHandler::GetInstance().ShowTopicByName(strName);
}
