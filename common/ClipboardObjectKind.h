#pragma once
// How one kind of list object crosses the clipboard: the format it travels under and its own XML reader
// and writer. CClipboardRecordKind serves every record with WriteXML/ReadXML and a default constructor;
// a kind whose objects are made by a factory (screens) implements the interface itself.

#include "common/ClipboardFormat.h"
#include "platform/mfc/Object.h"

#include <memory>

class CXMLDocument;

class IClipboardObjectKind {
public:
    virtual ~IClipboardObjectKind() = default;

    virtual EClipboardFormat GetFormat() const = 0;
    /// Adds the object's element as a child of the current element; FALSE when it wrote nothing.
    virtual BOOL WriteObject(const CObject& object, CXMLDocument& doc) const = 0;
    /// A new object read from the element at the child cursor; null when the reader rejects it.
    virtual std::unique_ptr<CObject> ReadObject(CXMLDocument& doc) const = 0;
};

template <typename TRecord>
class CClipboardRecordKind : public IClipboardObjectKind {
public:
    explicit CClipboardRecordKind(EClipboardFormat nFormat) : m_nFormat(nFormat) {}

    EClipboardFormat GetFormat() const override { return m_nFormat; }

    BOOL WriteObject(const CObject& object, CXMLDocument& doc) const override
    {
        const auto* pRecord = dynamic_cast<const TRecord*>(&object);
        return pRecord && pRecord->WriteXML(doc);
    }

    std::unique_ptr<CObject> ReadObject(CXMLDocument& doc) const override
    {
        auto pRecord = std::make_unique<TRecord>();
        if (!pRecord->ReadXML(doc))
            return nullptr;
        return pRecord;
    }

private:
    EClipboardFormat m_nFormat;
};
