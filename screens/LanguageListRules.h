#pragma once
// The rules of the project's language list that need no window: which known languages can still be
// added, when a language can become the default, what a browsed message file adds, and whether the list
// can be left.

#include "platform/mfc/String.h"

#include <vector>

class CObList;
class CTSYLanguageMap;

class CLanguageListRules {
public:
    static constexpr const char* kNoLanguage = "You must include at least one language module in your setup.";
    static constexpr const char* kNoSingleDefault = "You must set one language as the default language.";

    /// The known languages that no project language is yet, in the known order.
    static std::vector<const CTSYLanguageMap*> GetAddableLanguages(const CObList& known, const CObList& project);
    /// A language that is not the default and has a message file of its own.
    static bool CanMakeDefault(const CTSYLanguageMap& language);
    /// Only this language carries the default mark afterwards.
    static void MakeDefault(CObList& project, CTSYLanguageMap& language);
    /// Appends the language of a message file, with the file as its message file; false, with the
    /// message box's text and caption, when the file does not read or its language is in the project.
    static bool AddFromMessageFile(const CString& strPath, CObList& project, CString& strError, CString& strCaption);
    /// Empty when the list can be left; else the reason.
    static CString GetLeaveError(const CObList& project);
};
