#include "screens/ControlFactory.h"

#include "screens/TSYCtrlBase.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ControlFactoryTest, EachControlTypeGivesItsClassAndOtherNumbersNothing)
{
    struct {
        int nType;
        const char* pszClass;
    } const rows[] = {
        {1, "CTSYCtrlButton"},
        {2, "CTSYCtrlStaticText"},
        {3, "CTSYCtrlScrollingText"},
        {4, "CTSYCtrlComboBox"},
        {5, "CTSYCtrlRadioButton"},
        {6, "CTSYCtrlEditField"},
        {7, "CTSYCtrlProgressBar"},
        {8, "CTSYCtrlSelectPackageTree"},
        {10, "CTSYCtrlCheckBox"},
        {11, "CTSYCtrlListBox"},
        {12, "CTSYCtrlGroupBox"},
        {0, nullptr},
        {9, nullptr},
        {13, nullptr},
        {-1, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        std::unique_ptr<CTSYCtrlBase> pCtrl(CreateControlByType(row.nType));
        if (!row.pszClass) {
            EXPECT_EQ(pCtrl, nullptr);
            continue;
        }
        ASSERT_NE(pCtrl, nullptr);
        EXPECT_STREQ(pCtrl->GetRuntimeClass()->m_lpszClassName, row.pszClass);
        EXPECT_EQ(pCtrl->GetType(), row.nType);
    }
}
