#pragma once
// The data of one package-tree node: a category (type 0, nCtrlID its number) or a package (type 1, CtrlID
// its package ID), with its initial check and expand state. Only the six stored fields travel in files.
//
// Binary form: int32 version 1 (ignored when loading), int32 type, int32 nCtrlID, CtrlID (archive string),
// int32 Install, int32 Enabled, int32 Expanded.
// XML form: "pck_data" with "type", "nCtrlID", "CtrlID", "Install", "Enabled", "Expanded" in this order.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;
class CTSYPackage;

enum EPackageTreeNodeType : int {
    PACKAGE_NODE_NONE = -1,
    PACKAGE_NODE_CATEGORY = 0,
    PACKAGE_NODE_PACKAGE = 1,
};

class CPackageTreeData : public CObject {
    DECLARE_DYNAMIC(CPackageTreeData)
public:
    CPackageTreeData() = default;
    CPackageTreeData(const CPackageTreeData&) = default;
    CPackageTreeData& operator=(const CPackageTreeData&) = default;

    void Serialize(CArchive& ar) override;
    /// Appends "pck_data" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Rewinds the child cursor, finds "pck_data" and reads its children (missing ones keep their values);
    /// FALSE when there is no "pck_data".
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_type = PACKAGE_NODE_NONE;
    std::int32_t m_nCtrlID = 0;
    CString m_CtrlID;
    std::int32_t m_Install = 1;
    std::int32_t m_Enabled = 1;
    std::int32_t m_Expanded = 0;

    // Not stored: what a tree window shows for the node.
    CString m_strName;
    CString m_strDescription;
    int m_nStateImage = 0;  // check state 1 to 6 (0 before the window sets it)
    const CTSYPackage* m_pPackage = nullptr;
};
