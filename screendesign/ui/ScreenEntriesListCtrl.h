#pragma once
// The list of a list screen's entries on its settings page (buttons, check boxes, combo boxes, edit
// fields, radio buttons): one row per entry, the cells as the kind words them with the texts of the
// screen's current language, and clicks, keys and double clicks passed on to the page.

#include "common/ui/ManagerListCtrl.h"

class CScreenEntryKind;
class CStaticLanguageManager;

class CScreenEntriesListCtrl : public CManagerListCtrl {
public:
    CScreenEntriesListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);

    /// The screen's accessor the texts come from; without one the text cells are empty.
    void SetLanguageManager(const CStaticLanguageManager* pLanguages) { m_pLanguages = pLanguages; }

    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override { SendSelectionChangedToParent(); }
    void OnItemDoubleClicked(int nRow, CObject* pObject) override { SendEditItemToParent(nRow, pObject); }

private:
    const CScreenEntryKind& m_Kind;
    const CStaticLanguageManager* m_pLanguages = nullptr;
};
