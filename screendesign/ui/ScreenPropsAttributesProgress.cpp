#include "screendesign/ui/ScreenPropsAttributesProgress.h"

#include "screendesign/ScreenKindBindings.h"
#include "screendesign/ScreenKindTopics.h"
#include "screens/ScreenKinds.h"

namespace {

enum { ID_CANCEL_LABEL = 1494 };

}  // namespace

CScreenPropsAttributesProgress::CScreenPropsAttributesProgress(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen,
                                                               const CStringList* pStageNames)
    : CScreenPropsAttributesPage(pBook, doc, screen, pStageNames, GetHelpTopicOf(screen.m_ScreenKind),
                                 CScreenKindBindings::AttributesProgress())
{
    SetId(IDD);
    CreateControls();
}

const char* CScreenPropsAttributesProgress::GetHelpTopicOf(int nScreenKind)
{
    if (nScreenKind != SCREEN_KIND_PROGRESS_BARS && nScreenKind != SCREEN_KIND_SCROLLING_TEXT_PROGRESS)
        return nullptr;
    return FindScreenKindTopics(nScreenKind)->pszAttributes;
}

void CScreenPropsAttributesProgress::AddButtonRows(wxWindow* pParent, wxSizer* pGrid)
{
    AddButtonRow(pParent, pGrid, ID_CANCEL_LABEL, "&Cancel:", ATTR_CANCEL, ATTR_CANCEL_ENABLED, ATTR_CANCEL_VISIBLE);
}
