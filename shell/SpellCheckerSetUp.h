#pragma once
// A spelling checker set up from the preferences, and its settings written back to them: the main
// dictionaries of the preferences' list (the program's own dictionary is the system's American English
// one; when none opens, that one silently), the custom dictionaries with the active one (the author's own
// word list when the list names none, a first run starting it as a copy of the program's), and the six
// options. Failures to open a listed dictionary are said in a box captioned with its path.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

class CDirectoryManager;
class CPreferences;
class CSpellChecker;

class CSpellCheckerSetUp {
public:
    static constexpr const char* kMainMissing = "Specified dictionary file does not exist.";
    static constexpr const char* kMainInvalid = "Specified dictionary file is not a valid LEX dictionary.";
    static constexpr const char* kCustomMissing = "Specified custom dictionary file does not exist.";
    static constexpr const char* kCustomInvalid = "Specified custom dictionary file is not a valid LEX dictionary.";

    /// The whole set-up from the preferences as their file holds them now (they are read again first),
    /// every failure said. False when no main dictionary is open afterwards.
    [[nodiscard]] static bool SetUp(CSpellChecker& checker, CPreferences& prefs, const CDirectoryManager& dirs);
    /// Opens every dictionary of the preferences' list (none without preferences), failures said when
    /// bReport; then, when none is open, the system's. False when none is open afterwards.
    [[nodiscard]] static bool OpenMainDictionaries(CSpellChecker& checker, const CPreferences* pPrefs,
                                                   const CDirectoryManager& dirs, bool bReport);
    static void ApplyOptions(CSpellChecker& checker, const CPreferences& prefs);
    /// The author's own word list, started as a copy of the program's when it does not exist yet (it may
    /// still not exist: the first added word makes it).
    static CString StartOwnCustomDictionary(const CDirectoryManager& dirs);
    /// The checker's dictionaries, active custom dictionary and options into the preferences, then saved.
    [[nodiscard]] static BOOL SaveSettings(const CSpellChecker& checker, CPreferences& prefs);
};
