#pragma once
// A message from a control (or the canvas) to its screen: who sent it, what happened, and named details.
// The sender creates it, hands it to the screen's OnCtrlMessage and deletes it afterwards.

#include "screens/ScreenCtrlMsgDetail.h"

#include <deque>

/// Message numbers of control messages.
enum ECtrlMsgID : int {
    CTRLMSG_CLICK = 110,
    CTRLMSG_TEXT_CHANGED = 115,
    CTRLMSG_SELECTION_CHANGED = 130,
    CTRLMSG_TREE_CHECK_CHANGED = 135,
    CTRLMSG_BROWSER_BEFORE_NAVIGATE = 140,
    CTRLMSG_BROWSER_DOCUMENT_COMPLETE = 145,
    CTRLMSG_TIMER = 150,  // sent by the canvas with control ID 0
    CTRLMSG_SCROLLED = 155,
    CTRLMSG_SCROLLED_TO_END = 160,
};

class CScreenCtrlMsg {
public:
    CScreenCtrlMsg(int nCtrlID, int nMsgID) : m_nCtrlID(nCtrlID), m_nMsgID(nMsgID) {}

    /// Adds a detail at the front: senders add in reverse of the order the script sees.
    void AddDetail(int nKind, const CString& strName, const CString& strValue);
    void AddBooleanDetail(const CString& strName, bool bValue);
    void AddNumberDetail(const CString& strName, LONGLONG nValue);

    const std::deque<CScreenCtrlMsgDetail>& GetDetails() const { return m_Details; }

    /// The Lua lines that give the event script its arguments:
    /// "local e_CtrlID=%d; local e_MsgID=%d; local e_Details={name = value; ...};" ("=nil;" without details).
    CString FormatLuaPreamble() const;

    int m_nCtrlID;
    int m_nMsgID;
    BOOL m_bHandled = FALSE;

private:
    std::deque<CScreenCtrlMsgDetail> m_Details;
};
