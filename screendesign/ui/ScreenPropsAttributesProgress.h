#pragma once
// The attributes page of the progress screen kinds, which have only a Cancel button.

#include "screendesign/ui/ScreenPropsAttributesPage.h"

class CScreenPropsAttributesProgress : public CScreenPropsAttributesPage {
public:
    enum { IDD = 1379 };

    CScreenPropsAttributesProgress(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen,
                                   const CStringList* pStageNames);

    /// The kind's topic; null for a kind without one.
    static const char* GetHelpTopicOf(int nScreenKind);

private:
    void AddButtonRows(wxWindow* pParent, wxSizer* pGrid) override;
};
