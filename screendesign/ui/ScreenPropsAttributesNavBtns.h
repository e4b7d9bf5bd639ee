#pragma once
// The attributes page of every screen kind with the four navigation buttons Next, Back, Cancel and Help.

#include "screendesign/ui/ScreenPropsAttributesPage.h"

class CScreenPropsAttributesNavBtns : public CScreenPropsAttributesPage {
public:
    enum { IDD = 106 };

    CScreenPropsAttributesNavBtns(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen,
                                  const CStringList* pStageNames);

    /// The kind's topic; null for a kind without one.
    static const char* GetHelpTopicOf(int nScreenKind);

private:
    void AddButtonRows(wxWindow* pParent, wxSizer* pGrid) override;
};
