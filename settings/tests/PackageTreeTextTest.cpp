#include "settings/PackageTreeText.h"

#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

TEST(PackageTreeTextTest, FileItemsAndTipsNameWhereTheFileComesFromAndGoes)
{
    CSetupFileData file;
    file.m_FileName = "guide.html";
    file.m_Dest = "%AppFolder%\\Docs";
    file.m_Source = "/src/docs/";
    EXPECT_EQ(CPackageTreeText::GetFileItemText(file, false), CString("(Archive) %AppFolder%\\Docs\\guide.html"));
    EXPECT_EQ(CPackageTreeText::GetFileItemText(file, true), CString("(External) %AppFolder%\\Docs\\guide.html"));
    EXPECT_EQ(CPackageTreeText::GetFileTip(file),
              CString("guide.html\nSource: /src/docs/\nDestination: %AppFolder%\\Docs"));
    file.m_FldRef = 1;
    file.m_FileName = "*.txt";
    EXPECT_EQ(CPackageTreeText::GetFileTip(file),
              CString("Folder Reference\nMask: *.txt\nSource: /src/docs/\nDestination: %AppFolder%\\Docs"));
}

TEST(PackageTreeTextTest, APackageTipShowsItsCurrentTexts)
{
    CTSYPackage package;
    package.m_ID = "Docs";
    package.m_Enabled = 0;
    auto* pTable = new CTSYLanguageFile;
    pTable->m_Language.m_Default = TRUE;
    CTSYPackage::SetMessageText(pTable->m_Messages, CTSYPackage::kNameMessageId, "Documentation");
    CTSYPackage::SetMessageText(pTable->m_Messages, CTSYPackage::kDescriptionMessageId, "The manuals.");
    package.m_Languages.AddTail(pTable);
    package.m_LanguageAccess.SetCurrentLanguageFile(pTable);
    EXPECT_EQ(CPackageTreeText::GetPackageTip(package),
              CString("Docs\nDisplay Name: Documentation\nInstall: true\nEnabled: false\nDescription:\nThe manuals."));
}

TEST(PackageTreeTextTest, ATipTooLongForTheBufferEndsInDotsAndFillsItExactly)
{
    struct {
        const char* pszText;
        int nBuffer;
        const char* pszShown;
    } const rows[] = {
        {"short", 16, "short"},
        {"fifteen chars!!", 16, "fifteen chars!!"},  // 15 + the zero fit
        {"sixteen chars!!!", 16, "sixteen char..."},  // cut: 12 + "..." + the zero = 16
        {"a much longer text than the buffer", 10, "a much..."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        const CString strShown = CPackageTreeText::FitToBuffer(row.pszText, row.nBuffer);
        EXPECT_EQ(strShown, CString(row.pszShown));
        EXPECT_LE(strShown.GetLength() + 1, row.nBuffer);
    }
    EXPECT_EQ(CPackageTreeText::FitToBuffer(CString('x', 2000)).GetLength() + 1, CPackageTreeText::kTipBufferSize);
}
