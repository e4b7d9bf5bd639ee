/*
 * Lists the document's languages once, on construction, with pointers to the document's entries as
 * client data. The document's current language is a separate object, so it is matched to an entry
 * by its ids, not by address. Choosing goes the other way: NotifyData calls ApplySelectedLanguage,
 * so fetching the data for a notification also writes the selection into the document.
 */
#include "document/ui/LanguageSelectorComboBox.h"

#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageMap.h"

wxDEFINE_EVENT(WM_LANGSEL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(WM_LANGSEL_DROPDOWN, wxCommandEvent);

CLanguageSelectorComboBox::CLanguageSelectorComboBox(wxWindow* pParent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long nStyle)
    : CNotifyingComboBox(pParent, id, pos, size, nStyle, WM_LANGSEL_CHANGED, WM_LANGSEL_DROPDOWN)
{
    FillLanguages();
}

void CLanguageSelectorComboBox::FillLanguages()
{
    if (!g_pDesignDoc)
        return;
    // Stays 0 when no language is flagged as default; if several are, the last one wins.
    int nDefault = 0;
    const CObList& languages = g_pDesignDoc->m_Parts.m_Languages;
    for (auto* pLanguage : ObjectsOf<CTSYLanguageMap>(languages)) {
        const int nIndex = Append(ToWx(pLanguage->m_Name), pLanguage);
        if (pLanguage->m_Default)
            nDefault = nIndex;
    }
    const CTSYLanguageMap& current = g_pDesignDoc->m_CurrentLanguage;
    // A primary id of -1 means that no current language has been chosen yet.
    if (current.m_Primary != -1)
        SelectLanguageById(current.m_Primary, current.m_Secondary);
    else if (GetCount() > 0)
        SetSelection(nDefault);
}

CTSYLanguageMap* CLanguageSelectorComboBox::GetEntryLanguage(unsigned nIndex) const
{
    return static_cast<CTSYLanguageMap*>(GetClientData(nIndex));
}

int CLanguageSelectorComboBox::SelectLanguageById(int nPrimary, const CByteArray& secondary)
{
    if (GetCount() == 0)
        return 0;
    int nFound = 0;
    for (unsigned n = 0; n < GetCount(); ++n) {
        const CTSYLanguageMap* pLanguage = GetEntryLanguage(n);
        if (pLanguage && pLanguage->m_Primary == nPrimary && pLanguage->HasSecondaryIds(secondary)) {
            nFound = static_cast<int>(n);
            break;
        }
    }
    // A result of 0 can mean a match in the first entry or no match at all.
    SetSelection(nFound);
    return nFound;
}

CTSYLanguageMap* CLanguageSelectorComboBox::ApplySelectedLanguage()
{
    const int nSelection = GetSelection();
    if (nSelection == wxNOT_FOUND)
        return nullptr;
    CTSYLanguageMap* pLanguage = GetEntryLanguage(static_cast<unsigned>(nSelection));
    if (pLanguage && g_pDesignDoc)
        g_pDesignDoc->m_CurrentLanguage = *pLanguage;
    return pLanguage;
}
