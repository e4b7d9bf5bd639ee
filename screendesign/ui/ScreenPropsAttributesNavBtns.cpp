#include "screendesign/ui/ScreenPropsAttributesNavBtns.h"

#include "screendesign/ScreenKindBindings.h"

namespace {

enum { ID_NEXT_LABEL = 1492, ID_BACK_LABEL = 1493, ID_CANCEL_LABEL = 1494, ID_HELP_LABEL = 1598 };

struct SKindTopic {
    int nKind;
    const char* pszTopic;
};

constexpr SKindTopic kTopics[] = {
    {100, "STATIC_TEXT_ATTRIBUTES"},
    {105, "SCROLLING_TEXT_ATTRIBUTES"},
    {110, "SELECT_INSTALL_FOLDER_ATTRIBUTES"},
    {115, "SELECT_SHORTCUT_FOLDER_ATTRIBUTES"},
    {120, "EDIT_FIELD_ATTRIBUTES"},
    {125, "LICENSE_AGREEMENT_ATTRIBUTES"},
    {135, "RADIO_BUTTONS_ATTRIBUTES"},
    {140, "COMBO_BOXES_ATTRIBUTES"},
    {145, "SELECT_PACKAGES_ATTRIBUTES"},
    {150, "CHECK_BOXES_ATTRIBUTES"},
    {160, "LIST_BOX_ATTRIBUTES"},
    {165, "BUTTONS_ATTRIBUTES"},
    {170, "CUSTOM_ATTRIBUTES"},
};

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
    for (const SKindTopic& entry : kTopics)
        if (entry.nKind == nScreenKind)
            return entry.pszTopic;
    return nullptr;
}

void CScreenPropsAttributesNavBtns::AddButtonRows(wxWindow* pParent, wxSizer* pGrid)
{
    AddButtonRow(pParent, pGrid, ID_NEXT_LABEL, "&Next:", ATTR_NEXT, ATTR_NEXT_ENABLED, ATTR_NEXT_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_BACK_LABEL, "&Back:", ATTR_BACK, ATTR_BACK_ENABLED, ATTR_BACK_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_CANCEL_LABEL, "&Cancel:", ATTR_CANCEL, ATTR_CANCEL_ENABLED, ATTR_CANCEL_VISIBLE);
    AddButtonRow(pParent, pGrid, ID_HELP_LABEL, "He&lp:", ATTR_HELP, ATTR_HELP_ENABLED, ATTR_HELP_VISIBLE);
}
