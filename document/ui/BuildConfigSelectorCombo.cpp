/*
 * Fills a combo box from the global document's build configurations, keeping a pointer to each
 * document object as the entry's client data. Lookups compare those pointers or the names they
 * lead to, then go through SelectEntry, which also notifies the parent. The initial fill selects
 * silently. Since the entries point into the document's list, FillConfigs must run again whenever
 * that list changes.
 */
#include "document/ui/BuildConfigSelectorCombo.h"

#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"

wxDEFINE_EVENT(WM_BUILDCONFIG_SELCHANGED, wxCommandEvent);
wxDEFINE_EVENT(WM_BUILDCONFIG_DROPDOWN, wxCommandEvent);

CBuildConfigSelectorCombo::CBuildConfigSelectorCombo(wxWindow* pParent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long nStyle)
    : CNotifyingComboBox(pParent, id, pos, size, nStyle, WM_BUILDCONFIG_SELCHANGED, WM_BUILDCONFIG_DROPDOWN)
{
    FillConfigs();
}

void CBuildConfigSelectorCombo::FillConfigs()
{
    // Emptying comes before the document check, so without a document no old pointers stay behind.
    Clear();
    if (!g_pDesignDoc)
        return;
    const CObList& configs = g_pDesignDoc->m_Parts.m_BuildConfigs.GetConfigs();
    for (auto* pConfig : ObjectsOf<CBuildConfig>(configs)) {
        Append(ToWx(pConfig->m_Name), pConfig);
    }
    if (GetCount() > 0)
        SetSelection(0);
}

CBuildConfig* CBuildConfigSelectorCombo::GetSelectedConfig() const
{
    const int nSelection = GetSelection();
    return nSelection == wxNOT_FOUND ? nullptr : static_cast<CBuildConfig*>(GetClientData(nSelection));
}

void CBuildConfigSelectorCombo::SelectConfig(const CBuildConfig* pConfig)
{
    if (!pConfig)
        return;
    int nFound = 0;
    for (unsigned n = 0; n < GetCount(); ++n) {
        if (GetClientData(n) == pConfig) {
            nFound = static_cast<int>(n);
            break;
        }
    }
    SelectEntry(nFound);
}

void CBuildConfigSelectorCombo::SelectConfigByName(const CString& strName)
{
    int nFound = 0;
    for (unsigned n = 0; n < GetCount(); ++n)
        if (static_cast<const CBuildConfig*>(GetClientData(n))->m_Name.CompareNoCase(strName) == 0)
            nFound = static_cast<int>(n);
    SelectEntry(nFound);
}

void CBuildConfigSelectorCombo::SelectEntry(int nIndex)
{
    // In an empty list index 0 fails 0 < 0: nothing is selected, but the parent is still notified.
    if (nIndex < static_cast<int>(GetCount()))
        SetSelection(nIndex);
    NotifyParent(WM_BUILDCONFIG_SELCHANGED);
}
