#include "screens/CtrlTypes.h"

#include <array>
#include <cstring>

namespace {

struct SCtrlTypeRow {
    int nType;
    const char* pszName;
    const char* pszDisplayName;
    int nFirstID;
    int nWidth;
    int nHeight;
    const char* pszMessageID;
    const char* pszConstant;
};

constexpr std::array<SCtrlTypeRow, 12> kCtrlTypes = {{
    {CTRL_TYPE_BUTTON, "Button", "Button", 121, 90, 25, "IDS_CTRL_BUTTON_%02d", "CTRL_BUTTON_%02d"},
    {CTRL_TYPE_STATIC_TEXT, "StaticText", "Text", 211, 175, 50, "IDS_CTRL_STATICTEXT_LABEL_%02d",
     "CTRL_STATICTEXT_LABEL_%02d"},
    {CTRL_TYPE_SCROLLING_TEXT, "ScrollingText", "Scrollable Text", 400, 200, 200, "IDS_CTRL_SCROLLTEXT_BODY_%02d",
     "CTRL_SCROLLTEXT_BODY_%02d"},
    {CTRL_TYPE_COMBO_BOX, "ComboBox", "Combo Box", 502, 90, 21, "IDS_CTRL_COMBOBOX_%02d_DEFAULT", "CTRL_COMBOBOX_%02d"},
    {CTRL_TYPE_RADIO_BUTTON, "RadioButton", "Radio Button", 604, 90, 18, "IDS_CTRL_RADIO_BUTTON_%02d",
     "CTRL_RADIO_BUTTON_%02d"},
    {CTRL_TYPE_EDIT_FIELD, "EditField", "Edit", 821, 150, 20, "IDS_CTRL_EDIT_%02d", "CTRL_EDIT_%02d"},
    {CTRL_TYPE_PROGRESS_BAR, "ProgressBar", "Progress Bar", 900, 175, 16, "IDS_CTRL_PROGRESS_BAR_%02d",
     "CTRL_PROGRESS_BAR_%02d"},
    {CTRL_TYPE_SELECT_PACKAGES, "SelectPackages", "Select Package Tree", 1000, 200, 200,
     "IDS_CTRL_SELECT_PACKAGE_TREE_%02d", "CTRL_SELECT_PACKAGE_TREE_%02d"},
    {CTRL_TYPE_CATEGORY, "Category", "", kNoCtrlItem, 50, 16, "", ""},
    {CTRL_TYPE_CHECK_BOX, "CheckBox", "Check Box", 1300, 90, 18, "IDS_CTRL_CHECK_BOX_%02d", "CTRL_CHECK_BOX_%02d"},
    // The list box's id is written "LISTBOX", its constant "LIST_BOX".
    {CTRL_TYPE_LIST_BOX, "ListBox", "List Box", 1400, 200, 200, "IDS_CTRL_LISTBOX_%02d", "CTRL_LIST_BOX_%02d"},
    {CTRL_TYPE_GROUP_BOX, "GroupBox", "Group Box", 1600, 100, 100, "IDS_CTRL_GROUP_BOX_%02d", "CTRL_GROUP_BOX_%02d"},
}};

constexpr SCtrlTypeRow kUnknownType = {0, "NOT_FOUND", "", kNoCtrlItem, 50, 16, "", ""};

const SCtrlTypeRow& FindRow(int nType)
{
    for (const SCtrlTypeRow& row : kCtrlTypes)
        if (row.nType == nType)
            return row;
    return kUnknownType;
}

}  // namespace

const char* GetCtrlTypeName(int nType)
{
    return FindRow(nType).pszName;
}

const char* GetCtrlTypeDisplayName(int nType)
{
    return FindRow(nType).pszDisplayName;
}

int GetCtrlTypeFirstID(int nType)
{
    return FindRow(nType).nFirstID;
}

CSize GetCtrlTypeDefaultSize(int nType)
{
    const SCtrlTypeRow& row = FindRow(nType);
    return CSize(row.nWidth, row.nHeight);
}

int GetCtrlItemNumber(int nType, int nID)
{
    const int nFirstID = GetCtrlTypeFirstID(nType);
    return nFirstID == kNoCtrlItem ? kNoCtrlItem : nID - nFirstID + 1;
}

int GetCtrlIDFromItemNumber(int nType, int nItemNumber)
{
    const int nFirstID = GetCtrlTypeFirstID(nType);
    return nFirstID == kNoCtrlItem ? kNoCtrlItem : nFirstID + nItemNumber - 1;
}

const char* GetCtrlTypeMessageIDPattern(int nType)
{
    return FindRow(nType).pszMessageID;
}

const char* GetCtrlTypeConstantPattern(int nType)
{
    return FindRow(nType).pszConstant;
}

CString FormatCtrlPattern(const char* pszPattern, int nItemNumber)
{
    CString strResult(pszPattern);
    if (strResult.IsEmpty() || strResult.Find('%') < 0 || nItemNumber == kNoCtrlItem)
        return strResult;
    strResult.Format(pszPattern, nItemNumber);
    return strResult;
}

CString GetCtrlTypeDefaultText(int nType, int nID)
{
    CString strText;
    switch (nType) {
    case CTRL_TYPE_BUTTON:
        strText.Format("Button %.2d", GetCtrlItemNumber(nType, nID));
        break;
    case CTRL_TYPE_RADIO_BUTTON:
    case CTRL_TYPE_CHECK_BOX:
        strText.Format("Option %.2d", GetCtrlItemNumber(nType, nID));
        break;
    case CTRL_TYPE_STATIC_TEXT:
        strText = "Your text goes here.";
        break;
    case CTRL_TYPE_SCROLLING_TEXT:
        strText = "Insert your text here...";
        break;
    case CTRL_TYPE_GROUP_BOX:
        strText = "GroupBox";
        break;
    default:
        break;
    }
    return strText;
}
