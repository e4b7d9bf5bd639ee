#pragma once
// The help pages of the actions, written from the action templates themselves: one page per action
// ("Program_Reference/Actions/<name>.htm" below the help folder: its call, description, arguments and
// return value) and the list of every action linking to them. Texts stay in the code page of the
// templates, which the pages declare.

#include "platform/mfc/String.h"

class CActionTemplate;
class CObList;

class CActionHelpPage {
public:
    /// The folder of the action pages below the help folder.
    static constexpr const char* kFolder = "Program_Reference/Actions";
    /// The list of every action, in the help folder.
    static constexpr const char* kIndexPage = "actions.html";

    /// The page's path below the help folder: "Program_Reference/Actions/File.Copy.htm".
    static CString GetPagePath(const CString& strAction);
    /// The page of one action.
    static CString WritePage(const CActionTemplate& action);
    /// The list of the templates (of CActionTemplate) in their order, each linking to its page.
    static CString WriteIndex(const CObList& templates);
};
