#include "settings/PackageTextsFile.h"

#include "common/ObjectListFunctions.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "project/TSYPackage.h"
#include "shell/AppProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PackageTextsFileTest : public ::testing::Test {
protected:
    PackageTextsFileTest() : m_Profile(m_Tree.Path("AppData.ini"))
    {
        AddLanguage("English", 9, true);
        AddLanguage("French", 12, false);
        m_Package.m_ID = "Package01";
        m_Package.SyncLanguages(m_Languages, m_Known);
        SetText(0, "Program files", "The program itself.");
        SetText(1, "Fichiers du programme", "Le programme.");
    }
    ~PackageTextsFileTest() override { DeleteAllObjects(m_Languages); }

    void AddLanguage(const char* pszName, int nPrimary, bool bDefault)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        pLanguage->m_Default = bDefault;
        m_Languages.AddTail(pLanguage);
    }
    CTSYLanguageFile& Table(int n)
    {
        return *static_cast<CTSYLanguageFile*>(m_Package.m_Languages.GetAt(m_Package.m_Languages.FindIndex(n)));
    }
    void SetText(int nTable, const char* pszName, const char* pszDescription)
    {
        m_Package.m_LanguageAccess.SetCurrentLanguageFile(&Table(nTable));
        m_Package.m_LanguageAccess.SetMessageText(CTSYPackage::kNameMessageId, pszName);
        m_Package.m_LanguageAccess.SetMessageText(CTSYPackage::kDescriptionMessageId, pszDescription);
    }
    CString Text(int nTable, const char* pszId)
    {
        m_Package.m_LanguageAccess.SetCurrentLanguageFile(&Table(nTable));
        return m_Package.m_LanguageAccess.GetMessageText(pszId);
    }

    CTempTree m_Tree;
    CRecordingUserInterface m_UI;
    CAppProfile m_Profile;
    CObList m_Languages;
    CTSYLanguageMapManager m_Known;
    CTSYPackage m_Package;
};

}  // namespace

TEST_F(PackageTextsFileTest, TheExportedFileHoldsThePackageIdAndTheLanguagesMessages)
{
    EXPECT_EQ(CPackageTextsFile::GetFileName(m_Package, Table(0)), CString("Package01_English.xml"));
    EXPECT_EQ(CPackageTextsFile::BuildText(m_Package, Table(1)),
              CString("<ExportedPackageData>\r\n<PackageID>Package01</PackageID>\r\n<TSY70Messages>\r\n<Language>\r\n"
                      "<Name>French</Name>\r\n<Default>0</Default>\r\n<Primary>12</Primary>\r\n<Secondary/>\r\n"
                      "</Language>\r\n<Messages>\r\n<IDS_PACKAGE_NAME>Fichiers du programme</IDS_PACKAGE_NAME>\r\n"
                      "<IDS_PACKAGE_DESCRIPTION>Le programme.</IDS_PACKAGE_DESCRIPTION>\r\n</Messages>\r\n"
                      "</TSY70Messages>\r\n</ExportedPackageData>\r\n"));
}

TEST_F(PackageTextsFileTest, ExportWritesInTheRememberedFolderAndAnImportBringsTheTextsBack)
{
    EXPECT_EQ(CPackageTextsFile::GetExportFolder(m_Profile, m_Tree.Path("Projects/")),
              m_Tree.Path("Projects/Exported Package Strings"));
    const CString strPath = m_Tree.Path("Projects/Exported Package Strings/Package01_French.xml");
    m_UI.QueueFiles({strPath});
    ASSERT_TRUE(CPackageTextsFile::Export(m_Package, 1, m_Profile, m_Tree.Path("Projects")));
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strTitle, CString("Export French Strings"));
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialName, CString("Package01_French.xml"));
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialFolder, m_Tree.Path("Projects/Exported Package Strings"));
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages exported successfully."));
    EXPECT_EQ(CPackageTextsFile::GetExportFolder(m_Profile, "/elsewhere"),
              m_Tree.Path("Projects/Exported Package Strings"));

    // Exporting again replaces the file, read-only or not.
    std::filesystem::permissions(strPath.Str(), std::filesystem::perms::owner_read);
    SetText(1, "Programme", "Tout.");
    m_UI.QueueFiles({strPath});
    ASSERT_TRUE(CPackageTextsFile::Export(m_Package, 1, m_Profile, m_Tree.Path("Projects")));
    SetText(1, "changed", "changed");

    ASSERT_TRUE(CPackageTextsFile::ImportFile(m_Package, strPath));
    EXPECT_EQ(Text(1, CTSYPackage::kNameMessageId), CString("Programme"));
    EXPECT_EQ(Text(1, CTSYPackage::kDescriptionMessageId), CString("Tout."));
    EXPECT_EQ(Text(0, CTSYPackage::kNameMessageId), CString("Program files"));
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages imported successfully."));
}

TEST_F(PackageTextsFileTest, AnImportAsksForAnotherPackagesTextsAndRefusesWhatItCannotUse)
{
    const CString strPath = m_Tree.Path("Package01_French.xml");
    ASSERT_TRUE(CPackageTextsFile::Write(m_Package, Table(1), strPath));
    m_Package.m_ID = "Other";
    m_UI.QueueAnswer(IDNO);
    SetText(1, "kept", "kept");
    EXPECT_FALSE(CPackageTextsFile::ImportFile(m_Package, strPath));
    EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Wrong Package ID"));
    EXPECT_EQ(m_UI.Boxes().back().strText,
              CString("The strings that you are importing were originally exported from a different screen package "
                      "ID.  Are you sure that you want to import these strings?"));
    EXPECT_EQ(Text(1, CTSYPackage::kNameMessageId), CString("kept"));

    struct {
        const char* pszCase;
        std::string strText;
        const char* pszBox;
    } const rows[] = {
        {"not xml", "<<<", nullptr},
        {"another root", "<Something/>", "Failed to load language file: "},
        {"no messages", "<ExportedPackageData><PackageID/></ExportedPackageData>", "Invalid language file: "},
        {"unknown language",
         "<ExportedPackageData><TSY70Messages><Language><Name>Klingon</Name><Primary>99</Primary></Language>"
         "<Messages><IDS_PACKAGE_NAME>x</IDS_PACKAGE_NAME></Messages></TSY70Messages></ExportedPackageData>",
         "Cannot import messages. Your project does not include support for: Klingon"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_FALSE(CPackageTextsFile::ImportFile(m_Package, m_Tree.Write("in.xml", row.strText)));
        if (!row.pszBox) {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            continue;
        }
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText.Find(row.pszBox), 0) << m_UI.Boxes().back().strText.Str();
        EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Error"));
    }
    // An empty package id imports without the question.
    ASSERT_TRUE(CPackageTextsFile::ImportFile(
        m_Package,
        m_Tree.Write("in.xml",
                     "<ExportedPackageData><PackageID></PackageID><TSY70Messages><Language><Name>French"
                     "</Name><Primary>12</Primary></Language><Messages><IDS_PACKAGE_NAME>Nouveau"
                     "</IDS_PACKAGE_NAME><IDS_EXTRA>ignored</IDS_EXTRA></Messages></TSY70Messages>"
                     "</ExportedPackageData>")));
    EXPECT_EQ(Text(1, CTSYPackage::kNameMessageId), CString("Nouveau"));
    EXPECT_EQ(Table(1).m_Messages.GetCount(), 2);
}
