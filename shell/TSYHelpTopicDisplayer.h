#pragma once
// The program's help: HTML pages opened in the desktop's browser. The topic map "_help_map.xml" names the
// page of each upper-case topic id:
//   <TSYHelpMap><Topic><ID>LANGUAGES</ID><Page>languages.html</Page></Topic>...</TSYHelpMap>
// A page is relative to the folder of the help file and may end in "#anchor".

#include "platform/mfc/String.h"

#include <functional>
#include <map>
#include <optional>

class CTSYHelpTopicDisplayer {
public:
    static constexpr const char* kRootElement = "TSYHelpMap";
    static constexpr const char* kHelpCaption = "Help";

    /// Opens a file or "file://" address; returns the shell-execute code (above 32 on success).
    using COpener = std::function<INT_PTR(const CString& strTarget)>;

    /// Opens through the desktop's handler.
    CTSYHelpTopicDisplayer();

    /// Shows the help of a plug-in's action through its plug-in: nullopt when the action is none of a
    /// plug-in's, else whether the plug-in showed it.
    using CPluginHelp = std::function<std::optional<bool>(const CString& strAction)>;

    /// Replaces the opener (tests).
    void SetOpener(COpener opener) { m_Opener = std::move(opener); }

    /// Keeps the help file's name and path and loads the topic map; a missing or unreadable map is said
    /// once through the user interface and leaves no topics (FALSE).
    [[nodiscard]] BOOL LoadTopicMap(const CString& strMapFile, const CString& strHelpFileName,
                                    const CString& strHelpFilePath);
    /// Shows the topic's page (the id compared exactly); 0 for an unknown id, which shows nothing. A page
    /// whose file is missing or that cannot be opened is said through the user interface (FALSE).
    BOOL DisplayTopic(const CString& strTopicId);
    /// Opens the help file itself; FALSE (said) when it is missing or cannot be opened.
    BOOL DisplayContents();
    /// The help of an action: a plug-in action's help is shown by its plug-in (asked through pluginHelp,
    /// which may be empty), a built-in action's page is the topic of its name. Says "Help could not be
    /// displayed for that topic." when there is none.
    BOOL ShowActionHelp(const CString& strAction, const CPluginHelp& pluginHelp);

    /// The page mapped to the id, "" when unknown.
    CString GetTopicPage(const CString& strTopicId) const;
    int GetTopicCount() const { return static_cast<int>(m_Topics.size()); }

private:
    BOOL OpenHelpPath(const CString& strFile, const CString& strAnchor);

    std::map<CString, CString> m_Topics;
    CString m_strHelpFileName;
    CString m_strHelpFilePath;
    COpener m_Opener;
};
