/*
 * Lays out the list box settings and exchanges sorting, multiple selection and the kind of list
 * with m_Props. The items are one multi-line text that the base exchanges with the language
 * tables, so ExchangeValues leaves them out.
 */
#include "screendesign/ui/CustCtrlListBoxPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

CCustCtrlListBoxPropDlg::CCustCtrlListBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Items (one per line):", MakeTextField(ID_ITEMS, true)), wxSizerFlags(1).Expand());
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(MakeCheck(ID_SORTED, "S&orted"), wxSizerFlags().Border(wxRIGHT, 20));
    pChecks->Add(MakeCheck(ID_MULTI_SELECT, "&Multiple selection"));
    pContent->Add(pChecks, wxSizerFlags().Border(wxTOP));
    pContent->Add(MakeRadios("Kind", {{ID_LIST, "Li&st box"}, {ID_CHECK_LIST, "C&heck list box"}}, wxHORIZONTAL),
                  wxSizerFlags().Expand().Border(wxTOP));
    FinishLayout(pContent);
}

void CCustCtrlListBoxPropDlg::ExchangeValues(bool bSave)
{
    ExchangeCheck(bSave, ID_SORTED, m_Props.m_Sorted);
    ExchangeCheck(bSave, ID_MULTI_SELECT, m_Props.m_MultiSelect);
    // ID_LIST is stored as 0 and ID_CHECK_LIST as 1, by their place in the list.
    ExchangeRadio(bSave, {ID_LIST, ID_CHECK_LIST}, m_Props.m_ListType);
}
