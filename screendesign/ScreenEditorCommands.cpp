#include "screendesign/ScreenEditorCommands.h"

#include "screens/CtrlTypes.h"

#include <iterator>

namespace {

struct SInsertName {
    int nCommand;
    const char* pszName;
    int nType;
};

// In command order; a type of 0 inserts nothing.
constexpr SInsertName kInsertNames[] = {
    {ID_INSERT_BITMAP, "Bitmap", 0},
    {ID_INSERT_CHECK_BOX, "CheckBox", CTRL_TYPE_CHECK_BOX},
    {ID_INSERT_COMBO_BOX, "ComboBox", CTRL_TYPE_COMBO_BOX},
    {ID_INSERT_DIRECTORY_COMBO, "DirectoryCombo", 0},
    {ID_INSERT_DIRECTORY_LIST, "DirectoryList", 0},
    {ID_INSERT_EDIT, "Edit", CTRL_TYPE_EDIT_FIELD},
    {ID_INSERT_GROUP_BOX, "GroupBox", CTRL_TYPE_GROUP_BOX},
    {ID_INSERT_ICON, "Icon", 0},
    {ID_INSERT_LINE, "Line", 0},
    {ID_INSERT_LIST_BOX, "ListBox", CTRL_TYPE_LIST_BOX},
    {ID_INSERT_LIST_VIEW, "ListView", 0},
    {ID_INSERT_MASKED_EDIT, "MaskedEdit", 0},
    {ID_INSERT_PATH_EDIT, "PathEdit", 0},
    {ID_INSERT_PROGRESS_BAR, "ProgressBar", CTRL_TYPE_PROGRESS_BAR},
    {ID_INSERT_PUSH_BUTTON, "PushButton", CTRL_TYPE_BUTTON},
    {ID_INSERT_RADIO_BUTTON_GROUP, "RadioButtonGroup", 0},
    {ID_INSERT_RADIO_BUTTON, "RadioButton", CTRL_TYPE_RADIO_BUTTON},
    {ID_INSERT_SCROLLABLE_TEXT, "ScrollableText", CTRL_TYPE_SCROLLING_TEXT},
    {ID_INSERT_SELECTION_TREE, "SelectionTree", CTRL_TYPE_SELECT_PACKAGES},
    {ID_INSERT_TEXT, "Text", CTRL_TYPE_STATIC_TEXT},
    {ID_INSERT_VOLUME_COST_LIST, "VolumeCostList", 0},
    {ID_INSERT_VOLUME_SELECT_COMBO, "VolumeSelectCombo", 0},
};
static_assert(std::size(kInsertNames) == kLastInsertCommand - kFirstInsertCommand + 1);

const SInsertName* FindCommand(int nCommand)
{
    return CScreenEditorCommands::IsInsertCommand(nCommand) ? &kInsertNames[nCommand - kFirstInsertCommand] : nullptr;
}

}  // namespace

const char* CScreenEditorCommands::GetInsertTypeName(int nCommand)
{
    const SInsertName* pEntry = FindCommand(nCommand);
    return pEntry ? pEntry->pszName : nullptr;
}

int CScreenEditorCommands::GetInsertType(int nCommand)
{
    const SInsertName* pEntry = FindCommand(nCommand);
    return pEntry ? pEntry->nType : 0;
}

int CtrlTypeFromName(const CString& strName)
{
    for (const SInsertName& entry : kInsertNames)
        if (strName == entry.pszName)
            return entry.nType;
    return 0;
}
