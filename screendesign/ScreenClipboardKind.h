#pragma once
// Screens on the clipboard ("TSY7_CB_SCREENS"): each a "Screen" element with its language tables, made
// again by the factory from its "Type". A child of an unknown kind, or one that does not read, is skipped.

#include "common/ClipboardObjectKind.h"

class CScreenClipboardKind : public IClipboardObjectKind {
public:
    EClipboardFormat GetFormat() const override { return CLIPFMT_SCREENS; }
    BOOL WriteObject(const CObject& object, CXMLDocument& doc) const override;
    std::unique_ptr<CObject> ReadObject(CXMLDocument& doc) const override;
};
