#include "screendesign/ui/ScreenPropsAttributesNavBtns.h"

#include "screendesign/ScreenKindBindings.h"
#include "screendesign/ScreenKindTopics.h"
#include "screens/ScreenKinds.h"

namespace {

enum { ID_NEXT_LABEL = 1492, ID_BACK_LABEL = 1493, ID_CANCEL_LABEL = 1494, ID_HELP_LABEL = 1598 };

}  // namespace

CScreenPropsAttributesNavBtns::CScreenPropsAttributesNavBtns(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen,
                                                             const CStringList* pStageNames)
    : CScreenPropsAttributesPage(pBook, doc, screen, pStageNames, GetHelpTopicOf(screen.m_ScreenKind),
                                 CScreenKindBindings::AttributesNavBtns())
{
    SetId(IDD);
    CreateControls();
}

const char* CScreenPropsAttributesNavBtns::GetHelpTopicOf(int nScreenKind)
{
    if (nScreenKind == SCREEN_KIND_PROGRESS_BARS || nScreenKind == SCREEN_KIND_SCROLLING_TEXT_PROGRESS)
        return nullptr;
    const SScreenKindTopics* pTopics = FindScreenKindTopics(nScreenKind);
    return pTopics ? pTopics->pszAttributes : nullptr;
}

void CScreenPropsAttributesNavBtns::AddButtonRows(wxWindow* pParent, wxSizer* pGrid)
{
    AddButtonRow(pParent, pGrid, ID_NEXT_LABEL, "&Next:", ATTR_NEXT, ATTR_NEXT_ENABLED, ATTR_NEXT_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_BACK_LABEL, "&Back:", ATTR_BACK, ATTR_BACK_ENABLED, ATTR_BACK_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_CANCEL_LABEL, "&Cancel:", ATTR_CANCEL, ATTR_CANCEL_ENABLED, ATTR_CANCEL_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_HELP_LABEL, "He&lp:", ATTR_HELP, ATTR_HELP_ENABLED, ATTR_HELP_VISIBLE);
}
