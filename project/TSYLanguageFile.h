#pragma once
// One message table: its language and its messages in the order they were read or added. The list may
// hold an id twice; every lookup takes the first. A message file on disk holds one table.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading); the language (CTSYLanguageMap
//   form, inline); the messages as an object list (count, then each CTSYMessageID with its class tag).
// XML form: "TSY70Messages" with "Language" and "Messages", whose children are the messages in order:
//   element name = message id, text = message text.

#include "project/TSYLanguageMap.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CTSYMessageID;
class CXMLDocument;

class CTSYLanguageFile : public CObject {
    DECLARE_SERIAL(CTSYLanguageFile)
public:
    CTSYLanguageFile() = default;
    CTSYLanguageFile(const CTSYLanguageFile&) = delete;
    CTSYLanguageFile& operator=(const CTSYLanguageFile&) = delete;
    /// Deletes the messages.
    ~CTSYLanguageFile() override;

    /// Loading deletes the old messages first and accepts only messages in the list.
    void Serialize(CArchive& ar) override;
    /// With bAsRoot "TSY70Messages" becomes the root of the (empty) document, otherwise a child of the
    /// current element. False when a message could not be written (its id is no XML name); the others are.
    BOOL WriteXML(CXMLDocument& doc, BOOL bAsRoot) const;
    /// Reads the "TSY70Messages" at the child cursor, or the current element when that is one. Needs
    /// "Language" and "Messages"; only then are the language and the old messages replaced by those read
    /// (every child of "Messages", whatever its name). On failure the table and the cursor stay as they were;
    /// otherwise the element is left (the child cursor stands on it).
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    /// Reads a message file into the table: false for a null table, a missing or malformed file, or one
    /// without a readable "TSY70Messages". *pnUnconverted gets the characters of the file that the code
    /// page cannot hold, which became "?".
    [[nodiscard]] static BOOL ReadFromFile(const CString& strPath, CTSYLanguageFile* pTable,
                                           int* pnUnconverted = nullptr);

    /// The first message with exactly this id (bytes, case-sensitive), or null.
    CTSYMessageID* FindMessage(const CString& strID) const;
    /// Appends a new message.
    CTSYMessageID* AddMessage(const CString& strID, const CString& strText);
    /// Deletes every message.
    void RemoveAllMessages();

    CTSYLanguageMap m_Language;
    CObList m_Messages;  // CTSYMessageID, owned
};
