#pragma once
// A screen's (or package's) view of its message tables: which table is current, how a language is
// matched to a table, the fallback to the default table, and reading and writing texts in the current
// table. It owns neither the list nor the tables.

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/String.h"

class CObList;
class CTSYLanguageFile;
class ILanguageNotifier;

/// What SelectLanguage reports when neither the language nor a default table is there.
inline constexpr const char* kErrorFindingLanguage = "Error finding language.";

class CStaticLanguageManager {
public:
    CStaticLanguageManager() = default;
    CStaticLanguageManager(const CStaticLanguageManager&) = delete;
    CStaticLanguageManager& operator=(const CStaticLanguageManager&) = delete;

    /// Binds the accessor to a list of CTSYLanguageFile (null unbinds). No table is current afterwards:
    /// the old current table may belong to another list or be gone.
    void SetLanguageFiles(const CObList* pLanguageFiles);
    const CObList* GetLanguageFiles() const { return m_pLanguageFiles; }
    /// The notifier of SelectLanguage's failure (null: the program's, GetLanguageNotifier; the caller keeps
    /// it).
    void SetNotifier(ILanguageNotifier* pNotifier) { m_pNotifier = pNotifier; }
    ILanguageNotifier* GetNotifier() const { return m_pNotifier; }

    /// The first bound table with that Primary whose language has no secondary ids, or holds every
    /// requested one (an empty request matches every variant); null when none or nothing is bound.
    CTSYLanguageFile* FindLanguageFile(int nPrimary, const CByteArray& secondary) const;
    /// The first bound table whose language is the default; null when none.
    CTSYLanguageFile* GetDefaultLanguageFile() const;
    /// Makes the language's table current, else the default table, and returns it. Without either it
    /// notifies kErrorFindingLanguage, keeps the current table and returns null.
    CTSYLanguageFile* SelectLanguage(int nPrimary, const CByteArray& secondary);

    CTSYLanguageFile* GetCurrentLanguageFile() const { return m_pCurrent; }
    bool HasCurrentLanguage() const { return m_pCurrent != nullptr; }
    /// Makes this table current when it is one of the bound list's; otherwise (and for null) none is.
    void SetCurrentLanguageFile(CTSYLanguageFile* pTable);

    /// The current table's text of the first message with exactly this id; the id itself when the
    /// message is missing or no table is current.
    CString GetMessageText(const CString& strID) const;
    /// Sets the text of the first message with exactly this id in the current table, appending the
    /// message when missing; nothing without a current table.
    void SetMessageText(const CString& strID, const CString& strText);

private:
    const CObList* m_pLanguageFiles = nullptr;  // not owned
    CTSYLanguageFile* m_pCurrent = nullptr;  // not owned
    ILanguageNotifier* m_pNotifier = nullptr;
};
