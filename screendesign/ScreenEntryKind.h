#pragma once
// What one kind of entry-list screen (buttons, check boxes, combo boxes, edit fields, radio buttons) gives
// the shared entry-list rules: its parameters (the most entries, the clipboard format, the message-id
// patterns that travel with a paste, tool tips and help) and how its entry record is
// made, numbered, read from and written into the screen's controls of its number, put into XML and shown
// in a cell. Entry number n names the controls "first ID + n" and the message ids "pattern of n + 1".

#include "common/ClipboardFormat.h"
#include "platform/mfc/String.h"

#include <array>
#include <memory>
#include <vector>

class CObject;
class CStaticLanguageManager;
class CTSYScreenItemsBase;
class CXMLDocument;

/// The tool tips of Add, Remove, Edit, Move up and Move down, in that order.
using EntryToolTips = std::array<const char*, 5>;

struct SEntryListParams {
    int nMaxCount;
    EClipboardFormat nFormat;  // the clipboard root and the entry's element
    const char* pszConstantPattern;  // the "ID" column, of n + 1
    std::vector<const char*> pastePatterns;  // the message ids whose texts a paste copies
    const char* pszHelpTopic;
    EntryToolTips toolTips;
};

class CScreenEntryKind {
public:
    virtual ~CScreenEntryKind() = default;

    virtual const SEntryListParams& GetParams() const = 0;
    /// A record as its class constructs it.
    virtual std::unique_ptr<CObject> NewEntry() const = 0;
    virtual int GetNumber(const CObject& entry) const = 0;
    /// Gives the entry the number and the message ids built from it.
    virtual void Renumber(CObject& entry, int nNumber) const = 0;
    /// The entry of a number from the screen's controls of it (with all its message ids); null when a
    /// control the kind needs is missing.
    virtual std::unique_ptr<CObject> LoadEntry(CTSYScreenItemsBase& screen, int nNumber) const = 0;
    /// Writes the entry's fields into the controls of its number, when they exist.
    virtual void SaveEntry(CTSYScreenItemsBase& screen, const CObject& entry) const = 0;
    /// Sets Enabled and Visible on, as a new entry starts.
    virtual void MakeShown(CObject& entry) const = 0;
    virtual BOOL WriteXML(const CObject& entry, CXMLDocument& doc) const = 0;
    /// Reads the element at the child cursor; false when the record does not read it.
    virtual BOOL ReadXML(CObject& entry, CXMLDocument& doc) const = 0;
    /// The "Label" cell, and the third column's; empty for another name.
    virtual CString GetOwnCellText(const CObject& entry, const CString& strColumn,
                                   const CStaticLanguageManager* pLanguages) const = 0;

    /// The cell of a column: "ID" is the script constant, the others the kind's; texts of ids in the
    /// accessor's current table (the id where the table lacks it), empty without an accessor.
    CString GetCellText(const CObject& entry, const CString& strColumn, const CStaticLanguageManager* pLanguages) const;
    /// The script constant of the entry's control.
    CString GetConstantName(int nNumber) const;

protected:
    /// The accessor's text of the id; empty without one.
    static CString GetText(const CStaticLanguageManager* pLanguages, const CString& strID);
};

/// The record-typed side of a kind: every entry record has m_ID, m_Enabled, m_Visible and its own XML.
template <typename TRecord>
class CScreenEntryKindT : public CScreenEntryKind {
public:
    std::unique_ptr<CObject> NewEntry() const override { return std::make_unique<TRecord>(); }
    int GetNumber(const CObject& entry) const override { return Record(entry).m_ID; }
    void Renumber(CObject& entry, int nNumber) const override { RenumberRecord(Record(entry), nNumber); }
    std::unique_ptr<CObject> LoadEntry(CTSYScreenItemsBase& screen, int nNumber) const override
    {
        auto pRecord = std::make_unique<TRecord>();
        if (!LoadRecord(screen, nNumber, *pRecord))
            return nullptr;
        return pRecord;
    }
    void SaveEntry(CTSYScreenItemsBase& screen, const CObject& entry) const override
    {
        SaveRecord(screen, Record(entry));
    }
    void MakeShown(CObject& entry) const override
    {
        Record(entry).m_Enabled = 1;
        Record(entry).m_Visible = 1;
    }
    BOOL WriteXML(const CObject& entry, CXMLDocument& doc) const override { return Record(entry).WriteXML(doc); }
    BOOL ReadXML(CObject& entry, CXMLDocument& doc) const override { return Record(entry).ReadXML(doc); }
    CString GetOwnCellText(const CObject& entry, const CString& strColumn,
                           const CStaticLanguageManager* pLanguages) const override
    {
        return GetRecordCellText(Record(entry), strColumn, pLanguages);
    }

protected:
    virtual void RenumberRecord(TRecord& record, int nNumber) const = 0;
    /// Fills the record from the controls of the number (its number and ids included); false when one
    /// it needs is missing.
    virtual bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, TRecord& record) const = 0;
    virtual void SaveRecord(CTSYScreenItemsBase& screen, const TRecord& record) const = 0;
    virtual CString GetRecordCellText(const TRecord& record, const CString& strColumn,
                                      const CStaticLanguageManager* pLanguages) const = 0;

private:
    static TRecord& Record(CObject& entry) { return static_cast<TRecord&>(entry); }
    static const TRecord& Record(const CObject& entry) { return static_cast<const TRecord&>(entry); }
};
