#pragma once
// The placement record of one control of a Custom screen: its control ID, its rectangle and the package
// tree a package-tree control keeps there.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, int32 left, top,
// right, bottom, then the package tree (CPackageTree form).
// XML form: "CustomCtrlInfo" with the attributes "Left", "Top", "Width", "Height", "ID" in this order and
// the package tree inside it.

#include "screens/PackageTree.h"

#include "platform/mfc/Object.h"
#include "platform/mfc/Rect.h"

class CXMLDocument;

class CCustomCtrlInfo : public CObject {
    DECLARE_SERIAL(CCustomCtrlInfo)
public:
    CCustomCtrlInfo() = default;
    CCustomCtrlInfo(int nID, const CRect& rect) : m_nID(nID), m_Rect(rect) {}

    void Serialize(CArchive& ar) override;
    /// Appends "CustomCtrlInfo" as a child of the current element with the tree inside; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "CustomCtrlInfo" at the child cursor, else the next one after it; FALSE when none.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    int m_nID = 0;
    CRect m_Rect;
    CPackageTree m_PackageTree;
};
