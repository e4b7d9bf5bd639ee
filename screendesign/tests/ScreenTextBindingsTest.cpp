#include "screendesign/ScreenTextBindings.h"

#include "project/TSYLanguageMap.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/tests/ScreenFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBody = 1084;
constexpr int kAgree = 1730;
constexpr int kSpecify = 1543;
constexpr int kHtml = 1540;
constexpr int kChecked = 1728;
constexpr int kMissing = 1999;

constexpr SScreenMessageBinding kMessages[] = {
    {kBody, "IDS_CTRL_SCROLLTEXT_BODY"},
    {kAgree, "IDS_CTRL_RADIOBTN_AGREE"},
};
constexpr SScreenNumberBinding kNumbers[] = {
    {kSpecify, 400, &CtrlField<CTSYCtrlScrollingText, &CTSYCtrlScrollingText::m_SpecifyType>},
    {kHtml, 400, &CtrlField<CTSYCtrlScrollingText, &CTSYCtrlScrollingText::m_IsHTML>},
    {kChecked, 0, &KindNumber<CTSYScreenLicenseAgreement, &CTSYScreenLicenseAgreement::m_Checked>},
    {kMissing, 4711, &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Visible>},
};
constexpr SScreenTextBinding kTexts[] = {
    {1018, &KindText<CTSYScreenBase, &CTSYScreenBase::m_Name>},
};

class ScreenTextBindingsTest : public ScreenFixtureT<CTSYScreenLicenseAgreement> {
protected:
    void SetUp() override
    {
        ScreenFixtureT::SetUp();
        m_pGerman = MakeTable(7, FALSE);
        m_Screen.GetLanguageFiles().AddTail(m_pGerman);
        CTSYScreenBase::SetTableMessage(*m_pTable, "IDS_CTRL_SCROLLTEXT_BODY", "Read this");
        CTSYScreenBase::SetTableMessage(*m_pGerman, "IDS_CTRL_SCROLLTEXT_BODY", "Lies das");
        m_English.m_Primary = 9;
        m_German.m_Primary = 7;
    }
    CScreenTextBindings m_Bindings{kMessages, kNumbers, kTexts};
    CTSYLanguageFile* m_pGerman = nullptr;  // owned by the screen
    CTSYLanguageMap m_English;
    CTSYLanguageMap m_German;
};

}  // namespace

TEST_F(ScreenTextBindingsTest, EachTextBoxShowsAndStoresItsMessageInTheSelectedLanguageOnly)
{
    SScreenPageValues values;
    ASSERT_TRUE(m_Bindings.ExchangeMessages(false, m_Screen, &m_German, values));
    EXPECT_EQ(values.texts[kBody], "Lies das");
    const std::string strEnglishAgree = Text("IDS_CTRL_RADIOBTN_AGREE");
    EXPECT_EQ(values.texts[kAgree], "IDS_CTRL_RADIOBTN_AGREE");  // the German table lacks it

    values.texts[kBody] = "Bitte lesen";
    values.texts[kAgree] = "Ja";
    ASSERT_TRUE(m_Bindings.ExchangeMessages(true, m_Screen, &m_German, values));
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_SCROLLTEXT_BODY"), "Bitte lesen");
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_RADIOBTN_AGREE"), "Ja");
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_BODY"), "Read this");
    EXPECT_EQ(Text("IDS_CTRL_RADIOBTN_AGREE"), strEnglishAgree);

    ASSERT_TRUE(m_Bindings.ExchangeMessages(false, m_Screen, &m_English, values));
    EXPECT_EQ(values.texts[kBody], "Read this");
}

TEST_F(ScreenTextBindingsTest, AMessageTheTableLacksShowsItsIdAndSavingAddsIt)
{
    SScreenPageValues values;
    ASSERT_TRUE(m_Bindings.ExchangeMessages(false, m_Screen, &m_German, values));
    EXPECT_EQ(values.texts[kAgree], "IDS_CTRL_RADIOBTN_AGREE");
    ASSERT_TRUE(m_Bindings.ExchangeMessages(true, m_Screen, &m_German, values));
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_RADIOBTN_AGREE"), "IDS_CTRL_RADIOBTN_AGREE");
}

TEST_F(ScreenTextBindingsTest, WithoutALanguageOrATableNoTextIsExchanged)
{
    SScreenPageValues values;
    values.texts[kBody] = "typed";
    EXPECT_FALSE(m_Bindings.ExchangeMessages(true, m_Screen, nullptr, values));
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_BODY"), "Read this");
    m_pTable->m_Language.m_Default = FALSE;
    CTSYLanguageMap french;
    french.m_Primary = 12;
    EXPECT_FALSE(m_Bindings.ExchangeMessages(true, m_Screen, &french, values));
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_BODY"), "Read this");
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_SCROLLTEXT_BODY"), "Lies das");
}

TEST_F(ScreenTextBindingsTest, FieldsOfControlsAndOfTheKindRoundTripAndAMissingControlIsLeftAlone)
{
    auto* pText = static_cast<CTSYCtrlScrollingText*>(m_Screen.FindControlByID(400));
    ASSERT_NE(pText, nullptr);
    pText->m_SpecifyType = 0;
    pText->m_IsHTML = 1;
    m_Screen.m_Checked = 1;
    m_Screen.m_Name = "License";
    SScreenPageValues values;
    m_Bindings.ExchangeFields(false, m_Screen, values);
    EXPECT_EQ(values.numbers[kSpecify], 0);
    EXPECT_EQ(values.numbers[kHtml], 1);
    EXPECT_EQ(values.numbers[kChecked], 1);
    EXPECT_EQ(values.texts[1018], "License");
    EXPECT_EQ(values.numbers.count(kMissing), 0u);

    values.numbers = {{kSpecify, 1}, {kHtml, 0}, {kChecked, 0}, {kMissing, 0}};
    values.texts[1018] = "Terms";
    m_Bindings.ExchangeFields(true, m_Screen, values);
    EXPECT_EQ(pText->m_SpecifyType, 1);
    EXPECT_EQ(pText->m_IsHTML, 0);
    EXPECT_EQ(m_Screen.m_Checked, 0);
    EXPECT_EQ(m_Screen.m_Name, "Terms");
}

TEST(ScreenTextBindingsFields, ALoadTakesTheLastFoundFieldAndASaveOnlyFieldIsOnlyWritten)
{
    CRecordingScreen screen;
    auto* pFirst = new CTSYCtrlBase;
    pFirst->m_ID = 600;
    pFirst->m_Visible = FALSE;
    auto* pSecond = new CTSYCtrlBase;
    pSecond->m_ID = 601;
    pSecond->m_Visible = TRUE;
    pSecond->m_Enabled = FALSE;
    screen.GetControlList().AddTail(pFirst);
    screen.GetControlList().AddTail(pSecond);
    static constexpr SScreenNumberBinding kBoth[] = {
        {1012, 600, &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Visible>},
        {1012, 600, &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Enabled>, SScreenNumberBinding::SAVE_ONLY},
        {1012, 601, &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Visible>},
        {1012, 601, &CtrlField<CTSYCtrlBase, &CTSYCtrlBase::m_Enabled>, SScreenNumberBinding::SAVE_ONLY},
    };
    const CScreenTextBindings bindings({}, kBoth);
    SScreenPageValues values;
    bindings.ExchangeFields(false, screen, values);
    EXPECT_EQ(values.numbers[1012], 1);
    values.numbers[1012] = 0;
    bindings.ExchangeFields(true, screen, values);
    for (const CTSYCtrlBase* pCtrl : {pFirst, pSecond}) {
        EXPECT_EQ(pCtrl->m_Visible, FALSE);
        EXPECT_EQ(pCtrl->m_Enabled, FALSE);
    }
}
