#pragma once
// A table of user-interface messages kept in an INI-style language file. The header section
// "TSY60Language" holds "ID" = "Tessaly 8.0 Language File"; every other section holds messages as
// id = text, with line breaks written as \n and tabs as \t. Texts keep those escapes in the table.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

/// The results of LoadFile and SaveFile.
enum EMsgDataResult : int {
    MSGDATA_OK = 0,
    MSGDATA_FAILED = 1,
};

inline constexpr const char* kMsgDataHeaderSection = "TSY60Language";
inline constexpr const char* kMsgDataHeaderKey = "ID";
/// The header's value: the format with the program version.
inline constexpr const char* kMsgDataHeaderFormat = "Tessaly %s Language File";
inline constexpr const char* kMsgDataProgramVersion = "8.0";
/// What GetMessageText returns for an id the table lacks.
inline constexpr const char* kMsgDataBadMsgID = "Bad MsgID";

class CMsgDataTable {
public:
    CMsgDataTable() = default;
    CMsgDataTable(const CMsgDataTable&) = delete;
    CMsgDataTable& operator=(const CMsgDataTable&) = delete;
    ~CMsgDataTable();

    /// Appends a new message; MSGDATA_OK, or MSGDATA_FAILED when none could be made.
    int AddMessage(int nNumber, const CString& strMsgID, const CString& strSection, const CString& strText);
    /// Removes and deletes every message.
    void RemoveAll();
    /// Replaces the table by every message of the file's sections other than the header (each numbered 1).
    /// MSGDATA_FAILED, with a message box and the table unchanged, when the path is empty, the file cannot
    /// be read or its sections cannot be listed.
    [[nodiscard]] int LoadFile(const CString& strPath);
    /// Writes the header and every message in table order into the file (other entries of the file stay),
    /// through a temporary file renamed over it: MSGDATA_FAILED, the file untouched, when a write fails.
    [[nodiscard]] int SaveFile(const CString& strPath) const;
    /// The text of the first message whose id equals this one without regard to case; kMsgDataBadMsgID
    /// when there is none.
    CString GetMessageText(const CString& strMsgID) const;

    const CObList& GetMessages() const { return m_Messages; }

private:
    int Fail(const char* pszMessage) const;
    BOOL WriteEntries(const CString& strPath) const;

    CObList m_Messages;  // CMsgData, owned
};
