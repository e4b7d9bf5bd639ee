#pragma once
// The known languages: read from the language map file "language_map.xml" (root "TSY70LanguageMap", one
// "Language" per language, in file order) and bound to the message files of the Languages folder that
// hold their stock texts. File order is the order in which matching tries them.

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CTSYLanguageMap;

/// The error texts of LoadLanguageMap.
inline constexpr const char* kLanguageMapFileNotFound = "File not found";
inline constexpr const char* kLanguageMapInvalidXML = "Invalid XML file";
inline constexpr const char* kLanguageMapInvalidFile = "Invalid language map file";

class CTSYLanguageMapManager {
public:
    CTSYLanguageMapManager() = default;
    CTSYLanguageMapManager(const CTSYLanguageMapManager&) = delete;
    CTSYLanguageMapManager& operator=(const CTSYLanguageMapManager&) = delete;
    /// Deletes the known languages.
    virtual ~CTSYLanguageMapManager();

    /// Replaces the known languages by those of the file; entries without "Name" or "Primary" are skipped.
    /// False with the error text set (and the old list kept) when the file is missing, is not well-formed
    /// XML or has no "TSY70LanguageMap" root.
    [[nodiscard]] BOOL LoadLanguageMap(const CString& strPath);
    /// Sets the MsgFile of each known language that a message file of the folder (not its subfolders)
    /// holds; when several files hold one language, the last one read wins. Other files are skipped.
    void FindLanguageFiles(const CString& strFolder);
    /// The first known language with that Primary whose secondary ids hold every requested one; a known
    /// language without secondary ids matches only a request without any. Null when none.
    CTSYLanguageMap* FindLanguage(int nPrimary, const CByteArray& secondary) const;

    /// The last load's error text; empty when it succeeded.
    const CString& GetErrorText() const { return m_strError; }

    CObList m_Languages;  // CTSYLanguageMap, owned, in file order

private:
    BOOL Fail(const char* pszError);

    CString m_strError;
};
