#pragma once
// The script editor's help: pages of the help that the directory manager names (by default the program
// data's "Help/index.html"), a topic being a page below the help file's folder, opened with the desktop's
// handler. An action's topic is "/Program_Reference/Actions/<name>.htm", or the configured ActionsPath
// folder in place of "Program_Reference/Actions".

#include "platform/mfc/String.h"
#include "scripting/ActionHelpPage.h"

#include <functional>
#include <utility>
#include <vector>

/// What the help is asked to show: the topic's page and the help window's name.
struct SHelpRequest {
    CString strPage;
    CString strWindowName;
};

class CHelpHandler {
public:
    static constexpr const char* kDefaultWindowName = "Scribwell Help";
    static constexpr const char* kDefaultActionsPath = CActionHelpPage::kFolder;
    static constexpr const char* kNoTopicFormat = "The action \"%s\" does not have a help topic";
    static constexpr const char* kErrorCaption = "Scribwell Error";
    static constexpr const char* kNotShownText = "The help could not be shown.\r\n";

    using CViewer = std::function<void(const SHelpRequest& request)>;

    /// Shows pages with the desktop's handler; one it cannot show is said in a box.
    CHelpHandler();
    virtual ~CHelpHandler() = default;

    static CHelpHandler& GetInstance();
    static void DeleteInstance();

    /// Replaces the viewer (tests).
    void SetViewer(CViewer viewer) { m_Viewer = std::move(viewer); }

    /// Keeps the help file's path and name and empties the named topics.
    bool SetHelpFile(const CString& strHelpFilePath);
    /// Shows the topic ("/folder/page.htm") in the window the configuration's HelpTitle names.
    bool ShowTopic(const CString& strTopic);
    /// Shows the topic of the first named topic of exactly that name; false, nothing shown, when none is.
    bool ShowTopicByName(const CString& strName);
    /// The action's help page; an action the library does not know is said in a box instead.
    void ShowActionHelp(const CString& strAction);

    /// The topic of an action under the configured ActionsPath ("" for the default), "/" trimmed off it.
    static CString GetActionTopic(const CString& strActionsPath, const CString& strAction);
    /// The topic of an action under the ActionsPath of the program's configuration file, read afresh.
    static CString GetConfiguredActionTopic(const CString& strAction);
    /// The file that shows the topic: the topic below the help file's folder.
    CString GetTopicPage(const CString& strTopic) const;
    const CString& GetHelpFileName() const { return m_strHelpFileName; }

private:
    std::vector<std::pair<CString, CString>> m_NamedTopics;  // name, topic; the program adds none
    CString m_strHelpFileName;
    CString m_strHelpFilePath;
    CViewer m_Viewer;
};

/// The program's handler's ShowTopic and ShowTopicByName.
bool ShowHelpTopic(const CString& strTopic);
bool ShowHelpTopicByName(const CString& strName);
