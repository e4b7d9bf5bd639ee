#include "project/MainWindowSettings.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

TEST(MainWindowSettingsTest, DefaultsWriteTheirColoursInHex)
{
    CMainWindowSettings settings;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(settings.WriteXML(*pDoc));
    const CString& strText = pDoc->GetDocumentText();
    EXPECT_NE(strText.Find("<SolidBackColor format=\"hex\">008080</SolidBackColor>"), -1);
    EXPECT_NE(strText.Find("<GradientBackColor format=\"hex\">b4c2e3</GradientBackColor>"), -1);
    EXPECT_NE(strText.Find("<GradientForeColor format=\"hex\">5971b6</GradientForeColor>"), -1);
    EXPECT_NE(strText.Find("<HeadingFont>\r\n<FontData>"), -1);
    EXPECT_EQ(settings.m_HeadingFont.m_Height, -37);
    EXPECT_EQ(settings.m_SubHeadingFont.m_Weight, 700);
    EXPECT_EQ(settings.m_FooterFont.m_Italic, 0);
    EXPECT_EQ(settings.m_Footer, "%Copyright%. All rights reserved. %CompanyURL%");
}

TEST(MainWindowSettingsTest, XmlAndBinaryRoundTripsKeepEveryField)
{
    CMainWindowSettings source;
    source.m_ShowBackGroundWindow = 1;
    source.m_WindowStyle = 2;
    source.m_WindowAppearance = WINDOW_APPEARANCE_IMAGE;
    source.m_SolidBackColor = 0x123456;
    source.m_ImageFile = "%AppFolder%\\bg.png";
    source.m_AlwaysOnTop = 1;
    source.m_Footer3d = 1;
    source.m_SubHeading3d = 0;
    source.m_FooterAlign = TEXT_ALIGN_RIGHT;
    source.m_SubHeadingFont.m_Height = -20;
    source.m_Headline3DColor = 0x010203;

    CMainWindowSettings viaXml;
    ASSERT_TRUE(XmlRoundTrip(source, viaXml, "MainWindowSettings"));
    EXPECT_EQ(viaXml.m_Footer3d, 1);
    EXPECT_EQ(viaXml.m_SubHeading3d, 0);
    EXPECT_EQ(StoreBytes(viaXml), StoreBytes(source));

    CMainWindowSettings viaBinary;
    ASSERT_TRUE(BinaryCopy(source, viaBinary));
    EXPECT_EQ(StoreBytes(viaBinary), StoreBytes(source));
    EXPECT_EQ(viaBinary.m_SubHeadingFont.m_Height, -20);
}

TEST(MainWindowSettingsTest, ReaderTakesDecimalColoursAndKeepsWhatIsMissing)
{
    auto pDoc = ParseUnderRoot("<MainWindowSettings><SolidBackColor format=\"dec\">8421376</SolidBackColor>"
                               "<Headline>H</Headline></MainWindowSettings>");
    CMainWindowSettings settings;
    settings.m_FooterFont.m_Height = -99;
    settings.m_SolidBackColor = 0;
    ASSERT_TRUE(settings.ReadXML(*pDoc));
    EXPECT_EQ(settings.m_SolidBackColor, 0x808000u);
    EXPECT_EQ(settings.m_Headline, "H");
    EXPECT_EQ(settings.m_FooterFont.m_Height, -99);
    EXPECT_EQ(settings.m_SubHeading, "v%ProductVer%");

    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(settings.ReadXML(*pNone));
}

TEST(MainWindowSettingsTest, ExpansionReplacesTheTextsAndFiles)
{
    CSessionVariableManager vars;
    vars.SetValue("%ProductName%", "App", 1);
    vars.SetValue("%AppFolder%", "C:\\App", 2);
    CMainWindowSettings settings;
    settings.m_ImageFile = "%AppFolder%\\bg.png";
    settings.m_CustomIcon = "%AppFolder%\\i.ico";
    settings.ExpandSessionVariables(vars);
    EXPECT_EQ(settings.m_Headline, "App");
    EXPECT_EQ(settings.m_ImageFile, "C:\\App\\bg.png");
    EXPECT_EQ(settings.m_CustomIcon, "C:\\App\\i.ico");
}
