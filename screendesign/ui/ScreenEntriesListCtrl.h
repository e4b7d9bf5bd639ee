#pragma once
// The list of a list screen's entries on its settings page (buttons, check boxes, combo boxes, edit
// fields, radio buttons): one row per entry, the cells as the kind words them with the texts of the
// screen's current language, and clicks, keys and double clicks passed on to the page.

#include "common/ui/ManagerListCtrl.h"

#include <initializer_list>

class CScreenEntryKind;
class CStaticLanguageManager;

/// A column of the entry list: its name (header, cell key, profile entry) and default width.
struct SEntryColumn {
    const char* pszName;
    int nWidth;
};

class CScreenEntriesListCtrl : public CManagerListCtrl {
public:
    /// The screen's accessor the texts come from; without one the text cells are empty.
    void SetLanguageManager(const CStaticLanguageManager* pLanguages) { m_pLanguages = pLanguages; }

    CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const override;
    void OnSelectionChanged() override { SendSelectionChangedToParent(); }
    void OnItemDoubleClicked(int nRow, CObject* pObject) override { SendEditItemToParent(nRow, pObject); }

protected:
    /// Each kind's list names its columns and the profile section of their widths.
    CScreenEntriesListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind,
                           std::initializer_list<SEntryColumn> columns, const char* pszProfileSection);

private:
    const CScreenEntryKind& m_Kind;
    const CStaticLanguageManager* m_pLanguages = nullptr;
};
