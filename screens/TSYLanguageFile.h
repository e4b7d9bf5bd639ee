#pragma once
// One message table: its language and its messages, in the order they were read or added (an id may occur
// twice; lookups take the first).

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "screens/TSYLanguageMap.h"

class CXMLDocument;

class CTSYLanguageFile : public CObject {
    DECLARE_SERIAL(CTSYLanguageFile)
public:
    CTSYLanguageFile() = default;
    CTSYLanguageFile(const CTSYLanguageFile&) = delete;
    CTSYLanguageFile& operator=(const CTSYLanguageFile&) = delete;
    ~CTSYLanguageFile() override;

    void RemoveAllMessages();

    /// Version 1, the language, the messages as an object list (replaced on load).
    void Serialize(CArchive& ar) override;
    /// "TSY70Messages" with "Language" and "Messages" (one child per message: name = id, text = text), as
    /// the root of an empty document or as a child of the current element.
    BOOL WriteXML(CXMLDocument& doc, BOOL bAsRoot) const;
    /// Reads "TSY70Messages" at the child cursor or the current element; the old messages go only once
    /// "Language" and "Messages" were both found. FALSE (cursor and messages as they were) otherwise.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CTSYLanguageMap m_Language;
    CObList m_Messages;  // of CTSYMessageID, owned
};
