#pragma once
// The spelling check of an edit field: the checker set up from the preferences (their dictionaries, else
// the system's; the author's own word list receives added words, a first run starting it as a copy of the
// program's), then the field's unknown words gone through with the author one by one.

class CDirectoryManager;
class CPreferences;
class CSpellChecker;
class wxTextCtrl;

class CTextSpellCheck {
public:
    /// pPrefs may be null: the system's dictionary and the checker's own options. False when no main
    /// dictionary could be opened.
    [[nodiscard]] static bool SetUp(CSpellChecker& checker, const CPreferences* pPrefs, const CDirectoryManager& dirs);
    /// Asks about each unknown word of the field from its start, changing the field's text as the author
    /// says; false when the author stopped before the end.
    static bool CheckField(wxTextCtrl& field, CSpellChecker& checker);
};
