/*
 * Describes in constant tables how the fields of a settings page map to a screen, with one set of
 * tables per kind of screen. Message rows pair a field with a message id, number rows pair it with
 * a control number and the member to use, and text rows pair it with a string member of the screen
 * itself. The functions at the end only hand the right tables to CScreenTextBindings and keep no
 * state. A new field needs a row here; a function changes only when its kind gains or loses a
 * whole table.
 */
#include "screendesign/ScreenKindBindings.h"

#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenInstallFolder.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/TSYScreenSelectShortcutFolder.h"

namespace {

// Visible and Enabled are members of the control base class, so these two accessors fit controls
// of different classes, such as text 300, button 110 and list box 1400.
constexpr auto kVisible = &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Visible>;
constexpr auto kEnabled = &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Enabled>;
// These two name members of the scrolling text class, so a row using them must give the number of
// such a control; here that is kScrollingText in each case.
constexpr auto kIsHTML = &CtrlField<CTSYCtrlScrollingText, &CTSYCtrlScrollingText::m_IsHTML>;
constexpr auto kSpecifyType = &CtrlField<CTSYCtrlScrollingText, &CTSYCtrlScrollingText::m_SpecifyType>;
// The bar accessors belong with progress bar controls, which the tables below number 900 and 901.
constexpr auto kBarStyle = &CtrlField<CTSYCtrlProgressBar, &CTSYCtrlProgressBar::m_Style>;
constexpr auto kXPStyle = &CtrlField<CTSYCtrlProgressBar, &CTSYCtrlProgressBar::m_XPStyleBars>;
// The name is a member of the screen base class, so one accessor serves both attribute pages
// whatever the screen's own class.
constexpr auto kName = &KindText<CTSYScreenBase, &CTSYScreenBase::m_Name>;
// Shared by the scrolling text and license tables, which must address the same control number.
constexpr int kScrollingText = 400;

constexpr SScreenMessageBinding kStaticTextMessages[] = {
    {STATIC_BODY, "IDS_CTRL_STATICTEXT_BODY"},
    {STATIC_HEADING, "IDS_CTRL_HEADINGTEXT_BODY"},
};
// Only the heading can be hidden from this page; the body has a message row but no number row.
constexpr SScreenNumberBinding kStaticTextNumbers[] = {{STATIC_SHOW_HEADING, 300, kVisible}};

constexpr SScreenMessageBinding kScrollingTextMessages[] = {
    {SCROLL_BODY, "IDS_CTRL_SCROLLTEXT_BODY"},
    {SCROLL_FILE, "IDS_CTRL_SCROLLTEXT_FILE"},
};
// Both rows address one control and differ in the member: the first field goes with m_IsHTML, the
// second with m_SpecifyType.
constexpr SScreenNumberBinding kScrollingTextNumbers[] = {
    {SCROLL_PLAIN, kScrollingText, kIsHTML},
    {SCROLL_FROM_FILE, kScrollingText, kSpecifyType},
};

// Carries the two scrolling text rows again plus the texts of the two radio buttons, so a change
// to the shared rows has to be made in both tables.
constexpr SScreenMessageBinding kLicenseMessages[] = {
    {SCROLL_BODY, "IDS_CTRL_SCROLLTEXT_BODY"},
    {LICENSE_AGREE, "IDS_CTRL_RADIOBTN_AGREE"},
    {LICENSE_DISAGREE, "IDS_CTRL_RADIOBTN_DISAGREE"},
    {SCROLL_FILE, "IDS_CTRL_SCROLLTEXT_FILE"},
};
// The last row has control number 0 because its value is a member of the license screen and not of
// a control; KindNumber takes the screen class where CtrlField takes a control class.
constexpr SScreenNumberBinding kLicenseNumbers[] = {
    {SCROLL_PLAIN, kScrollingText, kIsHTML},
    {SCROLL_FROM_FILE, kScrollingText, kSpecifyType},
    {LICENSE_START_AGREE, 0, &KindNumber<CTSYScreenLicenseAgreement, &CTSYScreenLicenseAgreement::m_Checked>},
};

// The list box table repeats these two rows and adds a third, so the ids must stay the same in
// both.
constexpr SScreenMessageBinding kInstructionsMessages[] = {
    {TOP_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"},
    {BOTTOM_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS"},
};

constexpr SScreenMessageBinding kInstallFolderMessages[] = {
    {FOLDER_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"},
    {FOLDER_PROMPT, "IDS_CTRL_STATICTEXT_LABEL_01"},
    {FOLDER_DEFAULT, "IDS_CTRL_EDIT_FOLDER"},
    {FOLDER_BROWSE_TEXT, "IDS_CTRL_BUTTON_BROWSE"},
    {FOLDER_REQUIRED, "IDS_CTRL_STATICTEXT_SPACEREQUIRED"},
    {FOLDER_AVAILABLE, "IDS_CTRL_STATICTEXT_SPACEAVAILABLE"},
};
// Control 110 appears twice because its enabled and visible flags are separate fields. Note the
// order of the last two: the required space is 208 and the available space 207, the reverse of the
// row order.
constexpr SScreenNumberBinding kInstallFolderNumbers[] = {
    {FOLDER_EDIT_ENABLED, 801, kEnabled},   {FOLDER_BROWSE_ENABLED, 110, kEnabled},
    {FOLDER_BROWSE_VISIBLE, 110, kVisible}, {FOLDER_SHOW_REQUIRED, 208, kVisible},
    {FOLDER_SHOW_AVAILABLE, 207, kVisible},
};
// The variable name is neither a message nor part of a control, so it is bound to the screen's own
// member and needs a screen of exactly this family.
constexpr SScreenTextBinding kInstallFolderTexts[] = {
    {FOLDER_VARIABLE, &KindText<CTSYScreenInstallFolder, &CTSYScreenInstallFolder::m_Variable>},
};

constexpr SScreenMessageBinding kShortcutFolderMessages[] = {
    {SHORTCUT_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"},
    {SHORTCUT_PROMPT, "IDS_CTRL_STATICTEXT_LABEL_01"},
    {SHORTCUT_PER_USER, "IDS_CTRL_RADIOBTN_PERUSER"},
    {SHORTCUT_ALL_USERS, "IDS_CTRL_RADIOBTN_ALLUSERS"},
    {SHORTCUT_DEFAULT, "IDS_CTRL_COMBOBOX_SHORTCUTFOLDERS"},
};
// The one check box stands for both radio buttons: it shows them and enables them, and it reads the
// last one found.
constexpr SScreenNumberBinding kShortcutFolderNumbers[] = {
    {SHORTCUT_ENABLED, 501, kEnabled},
    {SHORTCUT_SHOW_CHOICE, 600, kVisible},
    {SHORTCUT_SHOW_CHOICE, 600, kEnabled, SScreenNumberBinding::SAVE_ONLY},
    {SHORTCUT_SHOW_CHOICE, 601, kVisible},
    {SHORTCUT_SHOW_CHOICE, 601, kEnabled, SScreenNumberBinding::SAVE_ONLY},
};
// Bound like the install folder's variable, but the member belongs to the shortcut folder screen
// and has another name.
constexpr SScreenTextBinding kShortcutFolderTexts[] = {
    {SHORTCUT_VARIABLE, &KindText<CTSYScreenSelectShortcutFolder, &CTSYScreenSelectShortcutFolder::m_NameVariable>},
};

constexpr SScreenMessageBinding kListBoxMessages[] = {
    {TOP_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"},
    {BOTTOM_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS"},
    {LIST_ITEMS, "IDS_CTRL_LISTBOX"},
};
constexpr int kListBox = 1400;
// Five fields share one control. Enabled and visible go through the base class accessors, while
// sorting, list type and multiple selection need the list box class.
constexpr SScreenNumberBinding kListBoxNumbers[] = {
    {LIST_ENABLED, kListBox, kEnabled},
    {LIST_SORTED, kListBox, &CtrlField<CTSYCtrlListBox, &CTSYCtrlListBox::m_Sorted>},
    {LIST_VISIBLE, kListBox, kVisible},
    {LIST_PLAIN, kListBox, &CtrlField<CTSYCtrlListBox, &CTSYCtrlListBox::m_ListType>},
    {LIST_MULTI_SELECT, kListBox, &CtrlField<CTSYCtrlListBox, &CTSYCtrlListBox::m_MultiSelect>},
};

// The bars have message rows like the labels, so each bar has a text as well as the flags in the
// next table.
constexpr SScreenMessageBinding kProgressBarsMessages[] = {
    {BARS_INSTRUCTIONS, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"},
    {BARS_LABEL_1, "IDS_CTRL_STATICTEXT_LABEL_01"},
    {BARS_LABEL_2, "IDS_CTRL_STATICTEXT_LABEL_02"},
    {BARS_BAR_1, "IDS_CTRL_PROGRESS_BAR_01"},
    {BARS_LABEL_3, "IDS_CTRL_STATICTEXT_LABEL_03"},
    {BARS_LABEL_4, "IDS_CTRL_STATICTEXT_LABEL_04"},
    {BARS_BAR_2, "IDS_CTRL_PROGRESS_BAR_02"},
};
// Labels 211 to 214 have a visible flag only. Each bar has three rows: 900 and 901 occur once each
// for visible, style and XP style. A row moved to another control must keep an accessor that fits
// its class, since kBarStyle on a label would name a member the label does not have.
constexpr SScreenNumberBinding kProgressBarsNumbers[] = {
    {BARS_SHOW_LABEL_1, 211, kVisible},     {BARS_SHOW_LABEL_2, 212, kVisible},     {BARS_SHOW_BAR_1, 900, kVisible},
    {BARS_SHOW_LABEL_3, 213, kVisible},     {BARS_SHOW_LABEL_4, 214, kVisible},     {BARS_SHOW_BAR_2, 901, kVisible},
    {BARS_BAR_1_SEGMENTED, 900, kBarStyle}, {BARS_BAR_2_SEGMENTED, 901, kBarStyle}, {BARS_BAR_1_XP, 900, kXPStyle},
    {BARS_BAR_2_XP, 901, kXPStyle},
};

constexpr SScreenMessageBinding kNavBtnsMessages[] = {
    {ATTR_WINDOW_TITLE, "IDS_WINDOW_TITLE"}, {ATTR_NEXT, "IDS_CTRL_BUTTON_NEXT"}, {ATTR_BACK, "IDS_CTRL_BUTTON_BACK"},
    {ATTR_CANCEL, "IDS_CTRL_BUTTON_CANCEL"}, {ATTR_HELP, "IDS_CTRL_BUTTON_HELP"}, {ATTR_HEADER, "IDS_HEADER_TEXT"},
    {ATTR_SUBHEADER, "IDS_SUBHEADER_TEXT"},
};
// Each of the four buttons takes two rows, enabled and visible, and its caption is in the message
// table above; a further button would need all three.
constexpr SScreenNumberBinding kNavBtnsNumbers[] = {
    {ATTR_NEXT_ENABLED, CTRL_ID_NEXT, kEnabled},     {ATTR_NEXT_VISIBLE, CTRL_ID_NEXT, kVisible},
    {ATTR_BACK_ENABLED, CTRL_ID_BACK, kEnabled},     {ATTR_BACK_VISIBLE, CTRL_ID_BACK, kVisible},
    {ATTR_CANCEL_ENABLED, CTRL_ID_CANCEL, kEnabled}, {ATTR_CANCEL_VISIBLE, CTRL_ID_CANCEL, kVisible},
    {ATTR_HELP_ENABLED, CTRL_ID_HELP, kEnabled},     {ATTR_HELP_VISIBLE, CTRL_ID_HELP, kVisible},
};
// Used by both attribute pages, so a row added here appears on the progress page too.
constexpr SScreenTextBinding kAttributesTexts[] = {{ATTR_SCREEN_ID, kName}};

// The attributes of a progress screen offer Cancel as the only button, so the rows for Next, Back
// and Help are absent here and in the number table below.
constexpr SScreenMessageBinding kProgressAttributesMessages[] = {
    {ATTR_WINDOW_TITLE, "IDS_WINDOW_TITLE"},
    {ATTR_CANCEL, "IDS_CTRL_BUTTON_CANCEL"},
    {ATTR_HEADER, "IDS_HEADER_TEXT"},
    {ATTR_SUBHEADER, "IDS_SUBHEADER_TEXT"},
};
constexpr SScreenNumberBinding kProgressAttributesNumbers[] = {
    {ATTR_CANCEL_ENABLED, CTRL_ID_CANCEL, kEnabled},
    {ATTR_CANCEL_VISIBLE, CTRL_ID_CANCEL, kVisible},
};

}  // namespace

CScreenTextBindings CScreenKindBindings::StaticText()
{
    // The tables have static storage, so they outlive the returned object; a table local to the
    // function would not.
    return CScreenTextBindings(kStaticTextMessages, kStaticTextNumbers);
}

CScreenTextBindings CScreenKindBindings::ScrollingText()
{
    return CScreenTextBindings(kScrollingTextMessages, kScrollingTextNumbers);
}

CScreenTextBindings CScreenKindBindings::LicenseAgreement()
{
    return CScreenTextBindings(kLicenseMessages, kLicenseNumbers);
}

CScreenTextBindings CScreenKindBindings::ScrollingTextProgress()
{
    // This kind passes messages alone, as its page binds no control flags and no screen members.
    return CScreenTextBindings(kInstructionsMessages);
}

CScreenTextBindings CScreenKindBindings::InstallFolder()
{
    // The tables go in the fixed order messages, numbers, texts.
    return CScreenTextBindings(kInstallFolderMessages, kInstallFolderNumbers, kInstallFolderTexts);
}

CScreenTextBindings CScreenKindBindings::ShortcutFolder()
{
    return CScreenTextBindings(kShortcutFolderMessages, kShortcutFolderNumbers, kShortcutFolderTexts);
}

CScreenTextBindings CScreenKindBindings::ListBox()
{
    return CScreenTextBindings(kListBoxMessages, kListBoxNumbers);
}

CScreenTextBindings CScreenKindBindings::ProgressBars()
{
    return CScreenTextBindings(kProgressBarsMessages, kProgressBarsNumbers);
}

CScreenTextBindings CScreenKindBindings::AttributesNavBtns()
{
    // The screen's name comes in through the shared text table, while messages and numbers are
    // this page's own.
    return CScreenTextBindings(kNavBtnsMessages, kNavBtnsNumbers, kAttributesTexts);
}

CScreenTextBindings CScreenKindBindings::AttributesProgress()
{
    // Takes the shorter Cancel-only tables but the same text table as the page with navigation
    // buttons.
    return CScreenTextBindings(kProgressAttributesMessages, kProgressAttributesNumbers, kAttributesTexts);
}
