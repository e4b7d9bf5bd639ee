/*
 * Creates screens by kind number and runs the kinds of one table through the same checks, with the
 * class name traced so a failure shows its row. Tests that need language tables first sync the
 * screen with a small list of project languages, because the messages live in one table per
 * language. The XML and binary tests write a screen, read it into a second one and write that
 * again; equal output covers fields that have no expectation of their own.
 */
#include "screens/ScreenFactory.h"

#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYProgressScreenBase.h"
#include "screens/TSYScreenNavigateBtnsBase.h"
#include "screens/tests/KindFixture.h"

#include "common/VLEvent.h"
#include "platform/mfc/ObList.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One expected result: the number given to the factory, the runtime class it must produce, and
// whether that class derives from the progress base. The tests treat the progress base and the
// navigate-buttons base as exclusive, so one flag answers for both.
struct SKindRow {
    UINT nKind;
    const char* pszClass;
    bool bProgress;
};

// The numbers run from 100 to 170 in steps of 5, so 101 lies between two kinds and 175 just past
// the last. The loops below see a new kind only once it has a row here.
constexpr SKindRow kKinds[] = {
    {100, "CTSYScreenStaticText", false},    {105, "CTSYScreenScrollingText", false},
    {110, "CTSYScreenInstallFolder", false}, {115, "CTSYScreenSelectShortcutFolder", false},
    {120, "CTSYScreenEditFields", false},    {125, "CTSYScreenLicenseAgreement", false},
    {130, "CTSYScreenProgressBars", true},   {135, "CTSYScreenRadioButtons", false},
    {140, "CTSYScreenComboBoxes", false},    {145, "CTSYScreenSelectPackages", false},
    {150, "CTSYScreenCheckBoxes", false},    {155, "CTSYScreenScrollingTextProgress", true},
    {160, "CTSYScreenListBox", false},       {165, "CTSYScreenButtons", false},
    {170, "CTSYScreenCustom", false},
};

// The project languages: English (default) and German.
class CProjectLanguages {
public:
    // The order matters to the tests: English becomes the head of the list and German the tail.
    CProjectLanguages()
    {
        Add("English", 9, TRUE);
        Add("German", 7, FALSE);
    }
    // The list holds plain object pointers and does not delete them, so each entry is removed and
    // deleted here.
    ~CProjectLanguages()
    {
        while (!m_List.IsEmpty())
            delete static_cast<CTSYLanguageMap*>(m_List.RemoveHead());
    }
    void Add(const char* pszName, int nPrimary, BOOL bDefault)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        pLanguage->m_Default = bDefault;
        m_List.AddTail(pLanguage);
    }
    // Needs a non-empty list. With the two languages of the constructor it deletes German; a
    // screen's tables follow only at the next SyncLanguages.
    void DropLast() { delete static_cast<CTSYLanguageMap*>(m_List.RemoveTail()); }
    CObList m_List;
};

// Takes ownership of the factory's raw pointer, so each loop pass deletes its screen. A number
// without a kind gives an empty pointer.
std::unique_ptr<CTSYScreenBase> Create(UINT nKind)
{
    return std::unique_ptr<CTSYScreenBase>(CreateScreenByType(nKind));
}

}  // namespace

TEST(ScreenFactoryTest, NumbersBetweenTheKindsGiveNoScreen)
{
    // Covers a number below the first kind, gaps, numbers past the last kind and the largest UINT,
    // which is -1 when taken as an int.
    for (UINT nKind : {0u, 99u, 101u, 175u, 200u, 0xFFFFFFFFu})
        EXPECT_EQ(CreateScreenByType(nKind), nullptr) << nKind;
}

TEST(ScreenFactoryTest, EveryKindIsCreatedWithItsClassAndItsDefaults)
{
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        const auto pScreen = Create(row.nKind);
        ASSERT_NE(pScreen, nullptr);
        EXPECT_STREQ(pScreen->GetRuntimeClass()->m_lpszClassName, row.pszClass);
        EXPECT_EQ(pScreen->m_ScreenKind, static_cast<int>(row.nKind));
        EXPECT_STREQ(pScreen->GetKindName(), GetScreenKindName(static_cast<int>(row.nKind)));
        EXPECT_EQ(pScreen->IsKindOf(RUNTIME_CLASS(CTSYProgressScreenBase)), row.bProgress);
        EXPECT_EQ(pScreen->IsKindOf(RUNTIME_CLASS(CTSYScreenNavigateBtnsBase)), !row.bProgress);
        EXPECT_NE(pScreen->FindControlByID(102), nullptr);  // every kind has Cancel
        EXPECT_NE(pScreen->FindEvent("On Ctrl Message"), nullptr);
        EXPECT_EQ(pScreen->m_BannerStyle, BANNER_TOP);
    }
}

TEST(ScreenFactoryTest, EveryKindIsRegisteredForArchivesUnderItsName)
{
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        const CRuntimeClass* pClass = CRuntimeClass::FromName(row.pszClass);
        ASSERT_NE(pClass, nullptr);
        EXPECT_TRUE(pClass->IsVersionable());
        EXPECT_EQ(pClass->GetSchemaNumber(), 1u);
        // The object comes from the runtime class and not from CreateScreenByType, so the class
        // itself has to set its kind number when constructed.
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        EXPECT_EQ(static_cast<CTSYScreenBase*>(pObject.get())->m_ScreenKind, static_cast<int>(row.nKind));
    }
    // These two are looked up by name as well but are not in the kind table, so only their
    // registration and schema are checked.
    for (const char* pszClass : {"CTSYScreenNavigateBtnsBase", "CTSYCtrlSelectPackageTree"}) {
        const CRuntimeClass* pClass = CRuntimeClass::FromName(pszClass);
        ASSERT_NE(pClass, nullptr) << pszClass;
        EXPECT_EQ(pClass->GetSchemaNumber(), 1u);
    }
}

TEST(ScreenFactoryTest, EveryKindReadsBackWhatItWritesInXml)
{
    CProjectLanguages languages;
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        const auto pScreen = Create(row.nKind);
        pScreen->m_Name = "Screen One";
        // A new screen has BANNER_TOP, so only a value other than the default can show that the
        // style was written and read.
        pScreen->m_BannerStyle = BANNER_SIDE;
        // Gives the screen its two language tables; the count of 2 expected after reading
        // therefore has to come from the XML.
        pScreen->SyncLanguages(languages.m_List);
        const std::string strWritten = ScreenXML(*pScreen);
        EXPECT_NE(strWritten.find("<Type>" + std::to_string(row.nKind) + "</Type>"), std::string::npos);
        const auto pRead = ReadBackXML(*pScreen);
        ASSERT_NE(pRead, nullptr);
        EXPECT_STREQ(pRead->m_Name, "Screen One");
        EXPECT_EQ(pRead->GetControlList().GetCount(), pScreen->GetControlList().GetCount());
        EXPECT_EQ(pRead->GetLanguageFiles().GetCount(), 2);
        EXPECT_EQ(ScreenXML(*pRead), strWritten);
    }
}

TEST(ScreenFactoryTest, EveryKindLoadsWhatItStoresInItsBinaryForm)
{
    CProjectLanguages languages;
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        const auto pScreen = Create(row.nKind);
        pScreen->m_Name = "Screen One";
        pScreen->SyncLanguages(languages.m_List);
        const Bytes bytes = StoreBytes([&pScreen](CArchive& ar) { pScreen->Serialize(ar); });
        const auto pRead = ReadBackBinary(*pScreen);
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(pRead->m_ScreenKind, static_cast<int>(row.nKind));
        EXPECT_EQ(pRead->GetControlList().GetCount(), pScreen->GetControlList().GetCount());
        // Comparing the stored bytes also catches a field that is stored but loaded into the wrong
        // place, which the two counts above would miss.
        EXPECT_EQ(StoreBytes([&pRead](CArchive& ar) { pRead->Serialize(ar); }), bytes);
    }
}

TEST(ScreenFactoryTest, EveryKindKeepsOneTableForEachProjectLanguageWithItsDefaultTexts)
{
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        CProjectLanguages languages;
        const auto pScreen = Create(row.nKind);
        pScreen->SyncLanguages(languages.m_List);
        CObList& tables = pScreen->GetLanguageFiles();
        ASSERT_EQ(tables.GetCount(), 2);
        auto* pEnglish = static_cast<CTSYLanguageFile*>(tables.GetHead());
        auto* pGerman = static_cast<CTSYLanguageFile*>(tables.GetTail());
        EXPECT_EQ(TableText(*pGerman, "IDS_CTRL_BUTTON_CANCEL"), "Cancel");
        EXPECT_EQ(pEnglish->m_Messages.GetCount(), pGerman->m_Messages.GetCount());
        EXPECT_TRUE(pEnglish->m_Language.m_Default);

        // The next sync must drop the table whose language has left the project. pGerman is not
        // used after this, and the list is asked again for its head: language 9, English.
        languages.DropLast();
        pScreen->SyncLanguages(languages.m_List);
        ASSERT_EQ(tables.GetCount(), 1);
        EXPECT_EQ(static_cast<CTSYLanguageFile*>(tables.GetHead())->m_Language.m_Primary, 9);
    }
}

TEST(ScreenFactoryTest, EveryKindExpandsConstantsInItsNameScriptsAndTexts)
{
    CProjectLanguages languages;
    CSessionVariableManager constants;
    constants.SetValue("#PRODUCT#", "Widget", 0);
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszClass);
        const auto pScreen = Create(row.nKind);
        pScreen->SyncLanguages(languages.m_List);
        pScreen->m_Name = "#PRODUCT# screen";
        pScreen->FindEvent("On Cancel")->m_Script = "Exit(\"#PRODUCT#\");";
        // The tail is the second table and not the default one, so the check fails if expansion
        // stops at the first table.
        auto* pTable = static_cast<CTSYLanguageFile*>(pScreen->GetLanguageFiles().GetTail());
        CTSYScreenBase::SetTableMessage(*pTable, "IDS_HEADER_TEXT", "About #PRODUCT#");
        pScreen->ExpandConstants(constants);
        EXPECT_STREQ(pScreen->m_Name, "Widget screen");
        EXPECT_STREQ(pScreen->FindEvent("On Cancel")->m_Script, "Exit(\"Widget\");");
        EXPECT_EQ(TableText(*pTable, "IDS_HEADER_TEXT"), "About Widget");
    }
}
