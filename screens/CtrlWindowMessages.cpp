#include "screens/CtrlWindowMessages.h"

#include "project/TSYPackage.h"
#include "screens/PackageTreeData.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenText.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYScreenSelectPackages.h"

#include "common/TextFunctions.h"

void CCtrlWindowMessages::SendClick(CTSYCtrlBase& ctrl)
{
    CScreenCtrlMsg msg(ctrl.GetID(), CTRLMSG_CLICK);
    ctrl.SendCtrlMessage(&msg);
}

void CCtrlWindowMessages::SendChecked(CTSYCtrlBase& ctrl, bool bChecked)
{
    CScreenCtrlMsg msg(ctrl.GetID(), CTRLMSG_CLICK);
    msg.AddBooleanDetail("Checked", bChecked);
    ctrl.SendCtrlMessage(&msg);
}

void CCtrlWindowMessages::SendText(CTSYCtrlBase& ctrl, int nMsgID, const CString& strText)
{
    CScreenCtrlMsg msg(ctrl.GetID(), nMsgID);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "Text", EscapeLuaString(strText));
    ctrl.SendCtrlMessage(&msg);
}

void CCtrlWindowMessages::SendSelectionChanged(CTSYCtrlBase& ctrl)
{
    CScreenCtrlMsg msg(ctrl.GetID(), CTRLMSG_SELECTION_CHANGED);
    ctrl.SendCtrlMessage(&msg);
}

void CCtrlWindowMessages::SendComboSelection(CTSYCtrlBase& ctrl, int nIndex, const CString& strItem)
{
    CScreenCtrlMsg msg(ctrl.GetID(), CTRLMSG_SELECTION_CHANGED);
    msg.AddNumberDetail("CurSel", nIndex < 0 ? -1 : nIndex + 1);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "Text", EscapeLuaString(nIndex < 0 ? CString() : strItem));
    ctrl.SendCtrlMessage(&msg);
}

void CCtrlWindowMessages::SendTreeItem(CTSYCtrlBase& ctrl, const CPackageTreeData& item, int nState, int nMsgID)
{
    const CTSYScreenBase* pScreen = ctrl.GetScreen();
    if (!pScreen)
        return;
    const bool bPackage = item.m_type == PACKAGE_NODE_PACKAGE;
    const auto* pPackages = dynamic_cast<const CTSYScreenSelectPackages*>(pScreen);
    const CString strDescription = bPackage ? item.m_strDescription : ExpandScreenText(item.m_strDescription);
    CScreenCtrlMsg msg(ctrl.GetID(), nMsgID);
    msg.AddNumberDetail("Type", item.m_type);
    msg.AddNumberDetail("nCtrlID", item.m_nCtrlID);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "strCtrlID", EscapeLuaString(item.m_CtrlID));
    msg.AddNumberDetail("State", nState);
    msg.AddNumberDetail("Size", bPackage && item.m_pPackage ? static_cast<LONGLONG>(item.m_pPackage->m_Size) : 0);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "Description", EscapeLuaString(strDescription));
    msg.AddBooleanDetail("Expanded", !bPackage && item.m_Expanded != 0);
    msg.AddBooleanDetail("TotalSizeVisible", pPackages && pPackages->m_TotalSize);
    ctrl.SendCtrlMessage(&msg);
}
