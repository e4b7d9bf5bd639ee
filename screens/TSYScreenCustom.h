#pragma once
// The Custom screen (kind 170): controls of any type placed freely in the control area. Beside the control
// list it keeps one placement record per placed control (its ID, its rectangle and, for a package-tree
// control, that control's package tree); the order of the records is the tab order of the placed controls.
// The navigation buttons are placed by the button row, not by records.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), then the placement records
// as an object list (count, then each CCustomCtrlInfo with its class tag).
// XML: "CustomCtrlList" among the kind elements, always written, one "CustomCtrlInfo" per record.

#include "screens/TSYScreenNavigateBtnsBase.h"

#include "common/XMLDocument.h"

class CCustomCtrlInfo;
class CVLTreeNode;

class CTSYScreenCustom : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenCustom)
public:
    /// Runs ResetToDefaults.
    CTSYScreenCustom();
    /// Deletes the placement records.
    ~CTSYScreenCustom() override;

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, no placement records, and the control-ID constants loaded anew (a file that
    /// cannot be read leaves them empty).
    void ResetToDefaults() override;
    /// The base's, then the placement records are deleted.
    void Clear() override;
    /// Gives each placed control, in record order, its tab order from 1, its texts and its record's
    /// rectangle (moving a visible window). A control whose id no table holds shows its default text,
    /// which every table then gets.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// The navigation texts, then the default text of every placed control (overwriting).
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    /// Replaces the records by those of "CustomCtrlList"; reading stops at a record that cannot be read.
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;
    /// Nothing: a Custom screen keeps every message id in its saved tables.
    void RemoveUnusedMessageIDs() override;
    /// The default text of every placed control where a table lacks its id.
    void AddItemMessageIDs() override;
    void OnCtrlRectChanged(CTSYCtrlBase* pCtrl) override { UpdateCtrlInfo(pCtrl); }

    /// A control with ID 0 gets the first ID from its type's first ID upward that no control holds; its
    /// message ids go into the tables, a record with its ID and rectangle is appended, the control is
    /// appended to the control list (which then owns it) and its script constants to the constant list.
    /// A null control is refused.
    void AddControl(CTSYCtrlBase* pCtrl);
    /// Its message ids leave the tables, its first record and its constants are deleted; the caller takes
    /// the control out of the control list. A null control is refused.
    void RemoveControl(CTSYCtrlBase* pCtrl);
    /// Copies the control's rectangle into its record; nothing for null or a control without one.
    void UpdateCtrlInfo(CTSYCtrlBase* pCtrl);

    /// The first record with that ID, or null.
    CCustomCtrlInfo* FindCtrlInfo(int nID) const;
    /// The root of the package tree kept for the control, or null.
    CVLTreeNode* GetCtrlPackageTree(int nID) const;
    /// Keeps the root as the control's tree without freeing the old one (free it first).
    void SetCtrlPackageTree(int nID, CVLTreeNode* pRoot);
    void FreeCtrlPackageTree(int nID);

    /// The control's record to the start, one place up, one place down or to the end (the tab order).
    void MoveCtrlInfoToStart(int nID);
    void MoveCtrlInfoPrev(int nID);
    void MoveCtrlInfoNext(int nID);
    void MoveCtrlInfoToEnd(int nID);

    /// The placement records (CCustomCtrlInfo, owned), in tab order.
    const CObList& GetCtrlInfoList() const { return m_CtrlInfos; }
    const CXMLDocument& GetCtrlIDConstants() const { return m_CtrlIDs; }

private:
    void DeleteCtrlInfos();
    POSITION FindCtrlInfoPosition(int nID) const;
    void AddControlConstants(const CTSYCtrlBase& ctrl);
    void RemoveControlConstants(int nID);

    CObList m_CtrlInfos;
    CXMLDocument m_CtrlIDs;
};
