/*
 * Keeps the numbered items of a screen kind in m_Items and carries them through archive, XML and
 * language tables. A derived kind supplies the slot count and XML names through m_Spec, the texts
 * of a number through GetItemMessages and the control cleanup through RestoreItemControls. Each
 * override here runs the navigation base first, so the slots follow the base's data.
 */
#include "screens/TSYScreenItemsBase.h"

#include "screens/KindControls.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CTSYScreenItemsBase, CTSYScreenNavigateBtnsBase)

CTSYScreenItemsBase::CTSYScreenItemsBase(const SKindItemsSpec& spec) : m_Items(spec.nSlots), m_Spec(spec) {}

void CTSYScreenItemsBase::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    m_Items.Serialize(ar);
}

void CTSYScreenItemsBase::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_Items.Reset();
}

BOOL CTSYScreenItemsBase::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    m_Items.ReadXML(doc, m_Spec.pszCountName, m_Spec.pszItemPattern);
    return TRUE;
}

BOOL CTSYScreenItemsBase::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    m_Items.WriteXML(doc, m_Spec.pszCountName, m_Spec.pszItemPattern);
    return TRUE;
}

void CTSYScreenItemsBase::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, m_Spec.pszTopText);
    SetTableMessage(table, kKindBottomTextMessage, "");
    // Goes through every slot, used or not, so that an item added later finds its texts in the
    // table.
    for (int n = 0; n < m_Items.GetSlotCount(); ++n)
        for (const SKindItemMessage& message : GetItemMessages(n))
            SetTableMessage(table, message.strID, message.strDefault);
}

void CTSYScreenItemsBase::RemoveUnusedMessageIDs()
{
    CTSYScreenNavigateBtnsBase::RemoveUnusedMessageIDs();
    for (int n = 0; n < m_Items.GetSlotCount(); ++n) {
        if (m_Items.IsUsed(n))
            continue;
        for (const SKindItemMessage& message : GetItemMessages(n))
            RemoveMessageID(message.strID);
    }
}

void CTSYScreenItemsBase::AddItemMessageIDs()
{
    CTSYScreenNavigateBtnsBase::AddItemMessageIDs();
    for (int n = 0; n < m_Items.GetSlotCount(); ++n)
        for (const SKindItemMessage& message : GetItemMessages(n))
            AddMessageID(message.strID, message.strDefault);
}

void CTSYScreenItemsBase::RemoveItemIndex(int nNumber)
{
    // The hook runs only for a number in use, and before Remove, so it still finds the slot taken;
    // an unused number changes nothing.
    if (!m_Items.IsUsed(nNumber))
        return;
    RestoreItemControls(nNumber);
    m_Items.Remove(nNumber);
}
