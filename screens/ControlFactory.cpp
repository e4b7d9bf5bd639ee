#include "screens/ControlFactory.h"

#include "screens/CtrlTypes.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlGroupBox.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYCtrlStaticText.h"

CTSYCtrlBase* CreateControlByType(int nType)
{
    switch (nType) {
    case CTRL_TYPE_BUTTON:
        return new CTSYCtrlButton;
    case CTRL_TYPE_STATIC_TEXT:
        return new CTSYCtrlStaticText;
    case CTRL_TYPE_SCROLLING_TEXT:
        return new CTSYCtrlScrollingText;
    case CTRL_TYPE_COMBO_BOX:
        return new CTSYCtrlComboBox;
    case CTRL_TYPE_RADIO_BUTTON:
        return new CTSYCtrlRadioButton;
    case CTRL_TYPE_EDIT_FIELD:
        return new CTSYCtrlEditField;
    case CTRL_TYPE_PROGRESS_BAR:
        return new CTSYCtrlProgressBar;
    case CTRL_TYPE_SELECT_PACKAGES:
        return new CTSYCtrlSelectPackageTree;
    case CTRL_TYPE_CHECK_BOX:
        return new CTSYCtrlCheckBox;
    case CTRL_TYPE_LIST_BOX:
        return new CTSYCtrlListBox;
    case CTRL_TYPE_GROUP_BOX:
        return new CTSYCtrlGroupBox;
    default:
        return nullptr;
    }
}
