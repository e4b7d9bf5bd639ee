/*
 * Runs a screen on which controls of different types are placed freely. Each placed control lives
 * in the inherited control list and has a record in m_CtrlInfos; the two are joined only by the
 * control's ID. AddControl fills both, while the layout and message methods walk the records, look
 * up each control and skip a record whose control is gone. The record's rectangle and place in the
 * list decide where the control goes and its tab number, so edits reach the screen through the
 * record and the next Layout. m_CtrlIDs is loaded on reset and searched when a control is added,
 * to find the script constants for its ID.
 */
#include "screens/TSYScreenCustom.h"

#include "screens/CustomCtrlInfo.h"
#include "screens/KindControls.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/ScreenKindSettings.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlRadioButton.h"

#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"

IMPLEMENT_SERIAL(CTSYScreenCustom, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

// Every radio button of a Custom screen belongs to the one ID range of its type.
constexpr int kFirstRadioID = 604;
constexpr int kLastRadioID = 635;
// Only a starting value: ReadKindXML deletes the record when reading fails, so such a record does
// not enter the list.
constexpr int kUnreadID = -99;  // a record being read

}  // namespace

CTSYScreenCustom::CTSYScreenCustom()
{
    CTSYScreenCustom::ResetToDefaults();
}

CTSYScreenCustom::~CTSYScreenCustom()
{
    // An object list does not delete the objects it points to, so the records must be freed here.
    DeleteCtrlInfos();
}

void CTSYScreenCustom::DeleteCtrlInfos()
{
    // Each record is unlinked before it is deleted, so the list never holds a pointer to a freed
    // record.
    while (!m_CtrlInfos.IsEmpty())
        delete static_cast<CCustomCtrlInfo*>(m_CtrlInfos.RemoveHead());
}

void CTSYScreenCustom::Serialize(CArchive& ar)
{
    // Loading clears the screen first, records included.
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    // An MFC object list appends what it loads; without the clearing above, old records would stay
    // in front of the loaded ones.
    m_CtrlInfos.Serialize(ar);
}

void CTSYScreenCustom::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    DeleteCtrlInfos();
    m_ScreenKind = SCREEN_KIND_CUSTOM;
    (void)m_CtrlIDs.SetDocumentText("");
    const IScreenKindSettings* pSettings = GetScreenKindSettings();
    // Without a settings object the path is empty, the load is skipped and the text set above
    // stays.
    const CString strPath = pSettings ? pSettings->GetCtrlIDsFilePath() : CString();
    if (!strPath.IsEmpty() && !m_CtrlIDs.LoadFile(strPath))
        (void)m_CtrlIDs.SetDocumentText("");
}

void CTSYScreenCustom::Clear()
{
    CTSYScreenNavigateBtnsBase::Clear();
    // m_CtrlIDs is left alone, so the constants remain available for controls added after a Clear.
    DeleteCtrlInfos();
}

void CTSYScreenCustom::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    int nTabOrder = 1;
    for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(m_CtrlInfos)) {
        CTSYCtrlBase* pCtrl = FindControlByID(pInfo->m_nID);
        // A record without a control uses up no tab number: with the second of three controls
        // missing, the others get 1 and 2.
        if (!pCtrl)
            continue;
        pCtrl->m_TabOrder = nTabOrder++;
        pCtrl->UpdateTexts(m_LanguageManager);
        // The record's rectangle wins over the control's own. A control that was moved must have
        // passed through UpdateCtrlInfo before this, or it jumps back.
        pCtrl->SetRect(pInfo->m_Rect, ptOrigin);
        CString strID, strDefault;
        if (pCtrl->GetMessageIDAndDefault(strID, strDefault)) {
            CString strText = GetExpandedMessageText(strID);
            // Getting the id itself back counts as "not found", so an entry whose text equals its
            // id is treated as missing too.
            if (strText == strID) {
                AddMessageID(strID, strDefault);
                strText = strDefault;
            }
            pCtrl->SetText(strText);
        }
        if (auto* pRadio = dynamic_cast<CTSYCtrlRadioButton*>(pCtrl)) {
            pRadio->m_StartID = kFirstRadioID;
            pRadio->m_EndID = kLastRadioID;
        }
    }
}

void CTSYScreenCustom::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(m_CtrlInfos)) {
        const CTSYCtrlBase* pCtrl = FindControlByID(pInfo->m_nID);
        CString strID, strDefault;
        if (pCtrl && pCtrl->GetMessageIDAndDefault(strID, strDefault))
            SetTableMessage(table, strID, strDefault);
    }
}

// The empty override keeps the base's version from running.
void CTSYScreenCustom::RemoveUnusedMessageIDs() {}

void CTSYScreenCustom::AddItemMessageIDs()
{
    CTSYScreenNavigateBtnsBase::AddItemMessageIDs();
    for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(m_CtrlInfos)) {
        const CTSYCtrlBase* pCtrl = FindControlByID(pInfo->m_nID);
        CString strID, strDefault;
        if (pCtrl && pCtrl->GetMessageIDAndDefault(strID, strDefault))
            AddMessageID(strID, strDefault);
    }
}

BOOL CTSYScreenCustom::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    // Done before the search, so a document without the list leaves the screen with no records and
    // still counts as read.
    DeleteCtrlInfos();
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("CustomCtrlList") || !doc.EnterElement())
        return TRUE;
    // Each search moves past the record read before it.
    while (doc.FindNextChildElement("CustomCtrlInfo")) {
        auto* pInfo = new CCustomCtrlInfo(kUnreadID, CRect());
        if (!pInfo->ReadXML(doc)) {
            // The record is not in the list yet, so it is freed here. Records read earlier stay
            // and the result is still TRUE: if the second of three fails, only the first is kept.
            delete pInfo;
            break;
        }
        m_CtrlInfos.AddTail(pInfo);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYScreenCustom::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    if (!XmlAddAndEnterElem(doc, "CustomCtrlList"))
        return FALSE;
    for (const auto* pCustomCtrlInfo : ObjectsOf<const CCustomCtrlInfo>(m_CtrlInfos))
        pCustomCtrlInfo->WriteXML(doc);
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYScreenCustom::AddControl(CTSYCtrlBase* pCtrl)
{
    if (!pCtrl)
        return;
    const int nFirstID = pCtrl->GetFirstID();
    // Taken IDs are skipped one by one: with first ID 700 and 700 and 701 in use, the control gets
    // 702. This must come first, because the record and the constants below are stored under the
    // final ID.
    if (pCtrl->GetID() == 0 && nFirstID != kNoCtrlItem) {
        int nID = nFirstID;
        while (FindControlByID(nID))
            ++nID;
        pCtrl->SetID(nID);
    }
    pCtrl->AddMessageIDs(this);
    m_CtrlInfos.AddTail(new CCustomCtrlInfo(pCtrl->GetID(), pCtrl->GetRect()));
    m_Controls.AddTail(pCtrl);
    AddControlConstants(*pCtrl);
}

void CTSYScreenCustom::RemoveControl(CTSYCtrlBase* pCtrl)
{
    if (!pCtrl)
        return;
    pCtrl->RemoveMessageIDs(this);
    if (const POSITION pos = FindCtrlInfoPosition(pCtrl->GetID())) {
        // The record is fetched and deleted while pos is still valid; RemoveAt then frees only the
        // list node.
        delete static_cast<CCustomCtrlInfo*>(m_CtrlInfos.GetAt(pos));
        m_CtrlInfos.RemoveAt(pos);
    }
    RemoveControlConstants(pCtrl->GetID());
}

void CTSYScreenCustom::AddControlConstants(const CTSYCtrlBase& ctrl)
{
    CXMLDocument& doc = m_CtrlIDs;
    // The document keeps its cursor between calls, so each search has to start again from the top.
    doc.ResetPosition();
    if (!doc.FindNextElement("Constants"))
        return;
    doc.ResetChildCursor();
    while (doc.FindNextChildElement("Constant")) {
        if (!doc.EnterElement())
            break;
        CString strName, strValue;
        // The loop does not stop at a match: several names with the same value each give a
        // constant.
        if (XmlReadStringElem(doc, "Name", strName) && XmlReadStringElem(doc, "Value", strValue) &&
            !strName.IsEmpty() && XmlTextToInt(strValue) == ctrl.GetID())
            GetConstantList().AddTail(new CScreenCtrlConstant(GetCtrlTypeName(ctrl.GetType()), strName, ctrl.GetID()));
        XmlLeaveElem(doc);
    }
}

void CTSYScreenCustom::RemoveControlConstants(int nID)
{
    CObList& constants = GetConstantList();
    for (POSITION pos = constants.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the node is removed, since a removed position can no longer
        // be followed. The loop runs to the end because one ID can have several constants.
        const POSITION current = pos;
        auto* pConstant = static_cast<CScreenCtrlConstant*>(constants.GetNext(pos));
        if (pConstant->m_nCtrlID == nID) {
            constants.RemoveAt(current);
            delete pConstant;
        }
    }
}

void CTSYScreenCustom::UpdateCtrlInfo(CTSYCtrlBase* pCtrl)
{
    if (!pCtrl)
        return;
    if (CCustomCtrlInfo* pInfo = FindCtrlInfo(pCtrl->GetID()))
        pInfo->m_Rect = pCtrl->GetRect();
}

POSITION CTSYScreenCustom::FindCtrlInfoPosition(int nID) const
{
    for (POSITION pos = m_CtrlInfos.GetHeadPosition(); pos;) {
        const POSITION current = pos;
        if (static_cast<const CCustomCtrlInfo*>(m_CtrlInfos.GetNext(pos))->m_nID == nID)
            return current;
    }
    return nullptr;
}

CCustomCtrlInfo* CTSYScreenCustom::FindCtrlInfo(int nID) const
{
    const POSITION pos = FindCtrlInfoPosition(nID);
    return pos ? static_cast<CCustomCtrlInfo*>(m_CtrlInfos.GetAt(pos)) : nullptr;
}

CVLTreeNode* CTSYScreenCustom::GetCtrlPackageTree(int nID) const
{
    const CCustomCtrlInfo* pInfo = FindCtrlInfo(nID);
    return pInfo ? pInfo->m_PackageTree.GetRoot() : nullptr;
}

void CTSYScreenCustom::SetCtrlPackageTree(int nID, CVLTreeNode* pRoot)
{
    // Without a record for the ID the root is not stored, and the caller still has to deal with
    // it.
    if (CCustomCtrlInfo* pInfo = FindCtrlInfo(nID))
        pInfo->m_PackageTree.SetRoot(pRoot);
}

void CTSYScreenCustom::FreeCtrlPackageTree(int nID)
{
    if (CCustomCtrlInfo* pInfo = FindCtrlInfo(nID))
        pInfo->m_PackageTree.Clear();
}

void CTSYScreenCustom::MoveCtrlInfoToStart(int nID)
{
    const POSITION pos = FindCtrlInfoPosition(nID);
    if (!pos || pos == m_CtrlInfos.GetHeadPosition())
        return;
    // The same object is linked in again, so pointers to the record stay valid, but its old
    // POSITION does not.
    CObject* pInfo = m_CtrlInfos.GetAt(pos);
    m_CtrlInfos.RemoveAt(pos);
    m_CtrlInfos.AddHead(pInfo);
}

void CTSYScreenCustom::MoveCtrlInfoToEnd(int nID)
{
    const POSITION pos = FindCtrlInfoPosition(nID);
    if (!pos || pos == m_CtrlInfos.GetTailPosition())
        return;
    CObject* pInfo = m_CtrlInfos.GetAt(pos);
    m_CtrlInfos.RemoveAt(pos);
    m_CtrlInfos.AddTail(pInfo);
}

void CTSYScreenCustom::MoveCtrlInfoPrev(int nID)
{
    const POSITION pos = FindCtrlInfoPosition(nID);
    if (!pos || pos == m_CtrlInfos.GetHeadPosition())
        return;
    // The neighbour is taken before RemoveAt makes pos invalid; the head check above ensures there
    // is one. In A B C, moving C finds B and gives A C B.
    POSITION prev = pos;
    m_CtrlInfos.GetPrev(prev);
    CObject* pInfo = m_CtrlInfos.GetAt(pos);
    m_CtrlInfos.RemoveAt(pos);
    m_CtrlInfos.InsertBefore(prev, pInfo);
}

void CTSYScreenCustom::MoveCtrlInfoNext(int nID)
{
    const POSITION pos = FindCtrlInfoPosition(nID);
    if (!pos || pos == m_CtrlInfos.GetTailPosition())
        return;
    // Mirror of MoveCtrlInfoPrev: in A B C, moving A finds B and gives B A C.
    POSITION next = pos;
    m_CtrlInfos.GetNext(next);
    CObject* pInfo = m_CtrlInfos.GetAt(pos);
    m_CtrlInfos.RemoveAt(pos);
    m_CtrlInfos.InsertAfter(next, pInfo);
}
