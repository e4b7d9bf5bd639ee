/*
 * Moves the values of one control into a plain object for its property dialog and back again. The
 * control's type picks a dialog kind through GetDialogOf, and that kind picks a row of the table
 * in FindSpec, which answers the questions about resource numbers, help topic and text fields.
 * VisitFields pairs each value with the control's field once, and the constructor and
 * ApplyToControl run it in opposite directions. The texts themselves are not held here, except an
 * edit field's mask and placeholder.
 */
#include "screendesign/CustCtrlProps.h"

#include "screens/CtrlTypes.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"

#include "common/VLTextFile.h"

namespace {

// A pattern takes the control's item number: with number 3, IDS_CTRL_CHECK_BOX_%02d becomes
// IDS_CTRL_CHECK_BOX_03.
struct SFieldSpec {
    int nFieldId;
    const char* pszPattern;  // null: the control's own message id
};

struct SDialogSpec {
    int nDialog;
    int nDialogId;
    const char* pszHelpTopic;
    int nVisibleId;
    int nEnabledId;
    std::vector<SFieldSpec> fields;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. A kind without a row gets the first one, with zero ids, an empty topic and no
// fields; CUSTDLG_NONE must therefore stay at index 0.
const SDialogSpec& FindSpec(int nDialog)
{
    static const SDialogSpec kSpecs[] = {
        {CUSTDLG_NONE, 0, "", 0, 0, {}},
        {CUSTDLG_BUTTON, 1449, "CUSTOM_BUTTON_PROPERTIES", 1364, 1363, {{1891, nullptr}}},
        {CUSTDLG_STATIC_TEXT,
         1451,
         "CUSTOM_STATIC_TEXT_PROPERTIES",
         1364,
         0,
         {{1891, "IDS_CTRL_STATICTEXT_LABEL_%02d"}}},
        {CUSTDLG_SCROLLING_TEXT,
         1455,
         "CUSTOM_SCROLLABLE_TEXT_PROPERTIES",
         1364,
         1363,
         {{1084, "IDS_CTRL_SCROLLTEXT_BODY_%02d"}, {1545, "IDS_CTRL_SCROLLTEXT_FILE_%02d"}}},
        {CUSTDLG_COMBO_BOX,
         1452,
         "CUSTOM_COMBO_BOX_PROPERTIES",
         1013,
         1012,
         {{1677, "IDS_CTRL_COMBOBOX_%.2d_DEFAULT"}, {1795, "IDS_CTRL_COMBOBOX_%02d_ITEMS"}}},
        {CUSTDLG_EDIT_FIELD,
         1453,
         "CUSTOM_EDIT_FIELD_PROPERTIES",
         1013,
         1012,
         {{1677, "IDS_CTRL_EDIT_%.2d"},
          {1682, "IDS_CTRL_EDIT_MASK_%.2d"},
          {1683, "IDS_CTRL_EDIT_MASK_PLACE_HOLDER_%.2d"}}},
        {CUSTDLG_PROGRESS_BAR,
         1456,
         "CUSTOM_PROGRESS_BAR_PROPERTIES",
         1364,
         1363,
         {{1891, "IDS_CTRL_PROGRESS_BAR_%02d"}}},
        {CUSTDLG_PACKAGE_TREE, 1459, "CUSTOM_SELECT_PACKAGES_PROPERTIES", 0, 0, {}},
        {CUSTDLG_CHECK_BOX, 1458, "CUSTOM_CHECK_BOX_PROPERTIES", 1013, 1012, {{1873, "IDS_CTRL_CHECK_BOX_%02d"}}},
        {CUSTDLG_LIST_BOX, 1450, "CUSTOM_LIST_BOX_PROPERTIES", 1013, 1012, {{1795, "IDS_CTRL_LISTBOX_%02d"}}},
    };
    for (const SDialogSpec& spec : kSpecs)
        if (spec.nDialog == nDialog)
            return spec;
    return kSpecs[0];
}

}  // namespace

// At most one branch runs, so a control of none of these classes exchanges just Visible and
// Enabled. A new plain value needs one line here to be both read and written.
template <typename TFn>
void CCustCtrlProps::VisitFields(CTSYCtrlBase& ctrl, TFn fn)
{
    fn(m_Visible, ctrl.m_Visible);
    fn(m_Enabled, ctrl.m_Enabled);
    if (auto* pText = dynamic_cast<CTSYCtrlStaticText*>(&ctrl)) {
        fn(m_IsHeading, pText->m_IsHeading);
    } else if (auto* pScrolling = dynamic_cast<CTSYCtrlScrollingText*>(&ctrl)) {
        fn(m_IsHTML, pScrolling->m_IsHTML);
        fn(m_SpecifyType, pScrolling->m_SpecifyType);
    } else if (auto* pCombo = dynamic_cast<CTSYCtrlComboBox*>(&ctrl)) {
        fn(m_ComboType, pCombo->m_ComboType);
        fn(m_Sorted, pCombo->m_Sorted);
        fn(m_Variable, pCombo->m_Variable);
        fn(m_Lines, pCombo->m_Lines);
    } else if (auto* pEdit = dynamic_cast<CTSYCtrlEditField*>(&ctrl)) {
        fn(m_Variable, pEdit->m_Variable);
        fn(m_Mode, pEdit->m_Mode);
        fn(m_TextAlign, pEdit->m_TextAlign);
    } else if (auto* pBar = dynamic_cast<CTSYCtrlProgressBar*>(&ctrl)) {
        fn(m_Style, pBar->m_Style);
        fn(m_XPStyleBars, pBar->m_XPStyleBars);
    } else if (auto* pCheck = dynamic_cast<CTSYCtrlCheckBox*>(&ctrl)) {
        fn(m_Variable, pCheck->m_Variable);
    } else if (auto* pList = dynamic_cast<CTSYCtrlListBox*>(&ctrl)) {
        fn(m_Sorted, pList->m_Sorted);
        fn(m_MultiSelect, pList->m_MultiSelect);
        fn(m_ListType, pList->m_ListType);
    }
}

CCustCtrlProps::CCustCtrlProps(CTSYCtrlBase& ctrl) : m_nType(ctrl.GetType())
{
    VisitFields(ctrl, [](auto& value, const auto& field) { value = field; });
    // The checked state stays out of VisitFields because writing it back is a call to SetChecked,
    // not an assignment.
    if (const auto* pCheck = dynamic_cast<const CTSYCtrlCheckBox*>(&ctrl))
        m_Checked = pCheck->m_Checked;
    if (const auto* pEdit = dynamic_cast<const CTSYCtrlEditField*>(&ctrl)) {
        m_strMask = pEdit->GetMask();
        m_strPlaceholder = pEdit->GetPlaceholder();
    }
    // GetDialog reads m_nType, which the initializer list has already set. The fields keep the
    // order of the table row.
    for (const SFieldSpec& field : FindSpec(GetDialog()).fields)
        m_TextFields.push_back(
            {field.nFieldId,
             field.pszPattern ? FormatCtrlPattern(field.pszPattern, ctrl.GetItemNumber()) : ctrl.GetMessageID()});
}

// Pass the control the object was read from, or one of the same type: values its type did not load
// still hold their defaults and would overwrite another type's fields.
void CCustCtrlProps::ApplyToControl(CTSYCtrlBase& ctrl)
{
    VisitFields(ctrl, [](const auto& value, auto& field) { field = value; });
    if (auto* pCheck = dynamic_cast<CTSYCtrlCheckBox*>(&ctrl))
        pCheck->SetChecked(m_Checked);
    else if (auto* pEdit = dynamic_cast<CTSYCtrlEditField*>(&ctrl))
        pEdit->SetMaskTexts(m_strMask, m_strPlaceholder);
}

// Several types can share a dialog; GetTitle and GetHelpTopic go back to the type itself to tell
// them apart.
int CCustCtrlProps::GetDialogOf(int nType)
{
    switch (nType) {
    case CTRL_TYPE_BUTTON:
    case CTRL_TYPE_RADIO_BUTTON:
    case CTRL_TYPE_GROUP_BOX:
        return CUSTDLG_BUTTON;
    case CTRL_TYPE_STATIC_TEXT:
        return CUSTDLG_STATIC_TEXT;
    case CTRL_TYPE_SCROLLING_TEXT:
        return CUSTDLG_SCROLLING_TEXT;
    case CTRL_TYPE_COMBO_BOX:
        return CUSTDLG_COMBO_BOX;
    case CTRL_TYPE_EDIT_FIELD:
        return CUSTDLG_EDIT_FIELD;
    case CTRL_TYPE_PROGRESS_BAR:
        return CUSTDLG_PROGRESS_BAR;
    case CTRL_TYPE_SELECT_PACKAGES:
        return CUSTDLG_PACKAGE_TREE;
    case CTRL_TYPE_CHECK_BOX:
        return CUSTDLG_CHECK_BOX;
    case CTRL_TYPE_LIST_BOX:
        return CUSTDLG_LIST_BOX;
    default:
        return CUSTDLG_NONE;
    }
}

CString CCustCtrlProps::GetTitle() const
{
    return CString(GetCtrlTypeDisplayName(m_nType)) + " Properties";
}

const char* CCustCtrlProps::GetHelpTopic() const
{
    // Radio buttons and group boxes share the push button's table row, so their topics must be
    // picked before the lookup.
    if (m_nType == CTRL_TYPE_RADIO_BUTTON)
        return "CUSTOM_RADIO_BUTTON_PROPERTIES";
    if (m_nType == CTRL_TYPE_GROUP_BOX)
        return "CUSTOM_GROUP_BOX_PROPERTIES";
    return FindSpec(GetDialog()).pszHelpTopic;
}

int CCustCtrlProps::GetDialogId() const
{
    return FindSpec(GetDialog()).nDialogId;
}

int CCustCtrlProps::GetVisibleId() const
{
    return FindSpec(GetDialog()).nVisibleId;
}

int CCustCtrlProps::GetEnabledId() const
{
    return FindSpec(GetDialog()).nEnabledId;
}

CString CCustCtrlProps::GetTextFileFilter(int nIsHTML)
{
    static constexpr const char* kHTML = "HTML Files (*.htm;*.html)|*.htm;*.html|";
    static constexpr const char* kText = "Text Files (*.txt;*.text)|*.txt;*.text|";
    static constexpr const char* kAll = "All Files (*.*)|*.*||";
    // The pair placed first is the one the file dialog starts with; kAll comes last because it
    // carries the double bar that ends the list. The value 1 gives HTML, text, all; any other
    // gives text, HTML, all.
    return nIsHTML == 1 ? CString(kHTML) + kText + kAll : CString(kText) + kHTML + kAll;
}

CString CCustCtrlProps::FormatImportError(int nResult, const CString& strPath)
{
    // This wording serves each result without a branch below. Every format takes exactly one %s,
    // the path.
    const char* pszFormat = "Error: The specified file: '%s' could not be read.";
    if (nResult == TEXT_FILE_NOT_FOUND)
        pszFormat = "Error: The specified file: '%s' could not be found.";
    else if (nResult == TEXT_FILE_CANNOT_OPEN)
        pszFormat = "Error: The specified file: '%s' could not be opened.";
    else if (nResult == TEXT_FILE_TOO_LARGE)
        pszFormat = "Error: The specified file: '%s' is to large to read.";
    CString strMessage;
    strMessage.Format(pszFormat, static_cast<const char*>(strPath));
    return strMessage;
}
