#pragma once
// The languages step of the new-project wizard without its window: the check list of the known languages
// (a row ends in " *" when the language's message file is installed), the answer list that follows the
// check marks, the default-language list, and the checks of Next in their order.

#include "platform/mfc/String.h"

#include <vector>

class CObList;
class CTSYLanguageMap;

/// One row of the check list: a known language and its check mark.
struct SWizardLanguageRow {
    const CTSYLanguageMap* pKnown = nullptr;
    bool bChecked = false;
};

class CWizardLanguageChoice {
public:
    static constexpr const char* kNoLanguageText = "You must check at least one language.";
    static constexpr const char* kNoLanguageFileText =
        "You must select at least one language that has a language file installed.\r\n"
        "These languages are denoted with an asterix (*)";
    static constexpr const char* kNoDefaultText = "Select a default language.";
    static constexpr const char* kDefaultWithoutFileText =
        "Your default language does not have a language file installed.\r\n"
        "Choose one of your selected languages that has an asterix (*)\r\n"
        "beside it as your default language instead.";

    /// Whether the language's message file is named and exists.
    static bool HasLanguageFile(const CTSYLanguageMap& language);
    /// The name, with " *" when the message file is installed.
    static CString GetRowText(const CTSYLanguageMap& known);
    /// One row per known language, in the order of their texts; a row is checked when the answer list
    /// holds its language.
    static std::vector<SWizardLanguageRow> MakeRows(const CObList& knownLanguages, const CObList& languages);
    /// A checked row whose language the list lacks adds a copy of it; an unchecked row removes the list's
    /// first entry of its language.
    static void SyncCheckedLanguages(const std::vector<SWizardLanguageRow>& rows, CObList& languages);
    /// The entries of the list in the order of their names, and the row to select (-1: none). With no
    /// entry marked default the first row's entry becomes the default.
    static std::vector<CTSYLanguageMap*> MakeDefaultRows(CObList& languages, int& nSelected);
    /// The entry becomes the only default of the list.
    static void SetDefault(CObList& languages, const CTSYLanguageMap* pEntry);
    /// The text that keeps the user on the page, empty when Next may go on. The checks read the marks of
    /// the rows; bDefaultSelected says whether a row of the default list is selected and pDefault is its
    /// entry (null: a row without one).
    static CString CheckNext(const std::vector<SWizardLanguageRow>& rows, bool bDefaultSelected,
                             const CTSYLanguageMap* pDefault);
};
