#pragma once
// One package: a named group of files the end user may choose to install or leave out, with its display
// texts ("IDS_PACKAGE_NAME", "IDS_PACKAGE_DESCRIPTION") in one message table per project language. File
// entries name their packages by id.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "project/StaticLanguageManager.h"

class CXMLDocument;
class CSessionVariableManager;
class CTSYLanguageMapManager;

class CTSYPackage : public CObject {
    DECLARE_SERIAL(CTSYPackage)
public:
    static constexpr const char* kNameMessageId = "IDS_PACKAGE_NAME";
    static constexpr const char* kDescriptionMessageId = "IDS_PACKAGE_DESCRIPTION";

    /// "New Package", selected and enabled, no extra space, no language tables.
    CTSYPackage();
    CTSYPackage(const CTSYPackage&) = delete;
    CTSYPackage& operator=(const CTSYPackage&) = delete;
    ~CTSYPackage() override;

    /// Version 1, ID, Install, Enabled, AddSpace, the size as decimal text, the tables (replaced on load).
    void Serialize(CArchive& ar) override;
    /// Appends "Package" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Package" at the child cursor; FALSE when it is another element or has no "ID". The tables
    /// are replaced by those of the file that read.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    /// Expands the id and the text of every message of every table.
    void ExpandSessionVariables(const CSessionVariableManager& vars);
    /// Gives the package one table per project language: a table found for a language takes its default
    /// flag; a missing one is made from the default table's texts (or the default texts). Tables that serve
    /// no project language are removed when the known languages do not know them; the tables of the
    /// project's languages are always kept, with their texts.
    void SyncLanguages(const CObList& projectLanguages, const CTSYLanguageMapManager& knownLanguages);
    void RemoveAllLanguages();

    /// Sets the two display texts to "New Package" and "Package description...".
    static void SetDefaultTexts(CObList& messages);
    /// Sets the first message of that id (compared exactly), appending it when there is none.
    static void SetMessageText(CObList& messages, const CString& strId, const CString& strText);

    CString m_ID = "New Package";
    std::int32_t m_Install = 1;
    std::int32_t m_Enabled = 1;
    std::int32_t m_AddSpace = 0;  // KB
    CObList m_Languages;  // of CTSYLanguageFile, owned
    ULONGLONG m_Size = 0;  // computed by the build
    CStaticLanguageManager m_LanguageAccess;

private:
    void ReadLanguagesXML(CXMLDocument& doc);
    void AddTableFor(const CObject& projectLanguage);
};
