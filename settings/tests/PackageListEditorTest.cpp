#include "settings/PackageListEditor.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/FilePackageMap.h"
#include "project/FilePackageMapManager.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class PackageListEditorTest : public ::testing::Test {
protected:
    PackageListEditorTest()
    {
        for (const char* pszName : {"English", "French"}) {
            auto* pLanguage = new CTSYLanguageMap;
            pLanguage->m_Name = pszName;
            pLanguage->m_Primary = m_Languages.IsEmpty() ? 9 : 12;
            pLanguage->m_Default = m_Languages.IsEmpty();
            m_Languages.AddTail(pLanguage);
        }
        for (const char* pszName : {"a.txt", "b.txt", "c.txt"}) {
            auto* pFile = new CSetupFileData;
            pFile->m_FileName = pszName;
            m_Archive.AddTail(pFile);
        }
        m_pEditor =
            std::make_unique<CPackageListEditor>(m_Packages, m_Archive, m_External, m_Membership, m_Languages, m_Known,
                                                 static_cast<const CTSYLanguageMap*>(m_Languages.GetHead()));
    }
    ~PackageListEditorTest() override
    {
        DeleteAllObjects(m_Packages);
        DeleteAllObjects(m_Archive);
        DeleteAllObjects(m_Languages);
    }

    CPackageListEditor& Editor() { return *m_pEditor; }
    CSetupFileData& File(int n) { return *static_cast<CSetupFileData*>(m_Archive.GetAt(m_Archive.FindIndex(n))); }
    CTSYPackage* AddPackage(const char* pszId)
    {
        CTSYPackage* pPackage = Editor().CreatePackage();
        pPackage->m_ID = pszId;
        Editor().AppendPackage(pPackage);
        return pPackage;
    }
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto* pPackage : ObjectsOf<const CTSYPackage>(m_Packages))
            ids.push_back(pPackage->m_ID.Str());
        return ids;
    }
    /// The files the working assignments put in the package.
    std::set<std::string> FilesOf(const char* pszId) const
    {
        std::set<std::string> names;
        const CObList& entries = m_Membership.GetEntries();
        for (const auto* pEntry : ObjectsOf<const CFilePackageMap>(entries)) {
            if (pEntry->m_Packages.Find(pszId))
                names.insert(pEntry->m_pFile->m_FileName.Str());
        }
        return names;
    }
    void Assign(int nFile, const char* pszId) { File(nFile).m_Packages.AddTail(pszId); }
    void BuildMembership()
    {
        m_Membership.RemoveAll();
        ASSERT_TRUE(m_Membership.Build(m_Archive, m_External));
    }

    CObList m_Languages;
    CTSYLanguageMapManager m_Known;
    CObList m_Archive;
    CObList m_External;
    CObList m_Packages;
    CFilePackageMapManager m_Membership;
    std::unique_ptr<CPackageListEditor> m_pEditor;  // made once the languages are there
};

}  // namespace

TEST_F(PackageListEditorTest, NewPackagesTakeTheFirstFreeIdOfTheSeriesAndATablePerLanguage)
{
    EXPECT_EQ(CPackageListEditor::MakeNewId(m_Packages), CString("Package01"));
    AddPackage("Package01");
    AddPackage("Package02");
    CTSYPackage* pNew = Editor().CreatePackage();
    EXPECT_EQ(pNew->m_ID, CString("Package03"));
    EXPECT_EQ(pNew->m_Languages.GetCount(), 2);
    EXPECT_EQ(pNew->m_LanguageAccess.GetMessageText(CTSYPackage::kNameMessageId), CString("New Package"));
    delete pNew;
    // A duplicate counts from Package01 too, not from its source's id.
    DeleteAllObjects(m_Packages);
    AddPackage("Package01");
    CTSYPackage* pSetup = AddPackage("Setup");
    CTSYPackage* pCopy = Editor().DuplicatePackage(*pSetup, true);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_ID, CString("Package02"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Package01", "Setup", "Package02"}));
}

TEST_F(PackageListEditorTest, PastedPackagesKeepTheirIdWhenFreeElseGetACounter)
{
    CTSYPackage* pSetup = AddPackage("Setup");
    pSetup->m_LanguageAccess.SetMessageText(CTSYPackage::kNameMessageId, "Main program");
    const CString strText = CPackageListEditor::GetClipboardText(*pSetup);
    EXPECT_EQ(strText.Find("<TSY7_CB_PACKAGES>"), 0) << strText.Str();
    ASSERT_EQ(Editor().PastePackages(strText, nullptr, false).size(), 1u);
    ASSERT_EQ(Editor().PastePackages(strText, pSetup, false).size(), 1u);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Setup [2]", "Setup", "Setup [1]"}));
    const auto* pPasted = static_cast<const CTSYPackage*>(m_Packages.GetTail());
    EXPECT_EQ(pPasted->m_LanguageAccess.GetMessageText(CTSYPackage::kNameMessageId), CString("Main program"));
    EXPECT_TRUE(Editor().PastePackages("<NotPackages/>", nullptr, false).empty());
    EXPECT_TRUE(Editor().PastePackages("no xml at all", nullptr, false).empty());
    EXPECT_EQ(m_Packages.GetCount(), 3);
}

TEST_F(PackageListEditorTest, DuplicatingAndPastingCarryTheFilesWhenTracked)
{
    CTSYPackage* pDocs = AddPackage("Docs");
    Assign(0, "Docs");
    Assign(2, "Docs");
    BuildMembership();
    Editor().ClearUndo();
    Editor().CheckPoint();
    CTSYPackage* pCopy = Editor().DuplicatePackage(*pDocs, true);
    EXPECT_EQ(FilesOf(pCopy->m_ID), (std::set<std::string>{"a.txt", "c.txt"}));
    const auto pasted = Editor().PastePackages(CPackageListEditor::GetClipboardText(*pDocs), nullptr, true);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0].strClipboardId, CString("Docs"));
    EXPECT_EQ(pasted[0].pPackage->m_ID, CString("Docs [1]"));
    EXPECT_EQ(FilesOf("Docs [1]"), (std::set<std::string>{"a.txt", "c.txt"}));
    Editor().RenamePackage("Docs", "Manuals");
    EXPECT_EQ(FilesOf("Manuals"), (std::set<std::string>{"a.txt", "c.txt"}));
    m_Membership.Apply();
    EXPECT_TRUE(File(0).m_Packages.Find("Manuals") != nullptr);
    EXPECT_TRUE(File(1).m_Packages.IsEmpty());
}

TEST_F(PackageListEditorTest, AnUndoBringsBackAPackageTogetherWithItsFiles)
{
    CTSYPackage* pDocs = AddPackage("Docs");
    AddPackage("Tools");
    Assign(0, "Docs");
    Assign(1, "Docs");
    Assign(1, "Tools");
    BuildMembership();
    Editor().ClearUndo();
    Editor().CheckPoint();

    Editor().RemovePackage(pDocs);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Tools"}));
    EXPECT_TRUE(FilesOf("Docs").empty());
    ASSERT_TRUE(Editor().CanUndo());
    ASSERT_TRUE(Editor().Undo());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Docs", "Tools"}));
    EXPECT_EQ(FilesOf("Docs"), (std::set<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(FilesOf("Tools"), (std::set<std::string>{"b.txt"}));

    // Undoing a duplicate leaves no file in the package that went.
    CTSYPackage* pCopy = Editor().DuplicatePackage(*static_cast<CTSYPackage*>(m_Packages.GetHead()), true);
    const CString strCopy = pCopy->m_ID;
    EXPECT_EQ(FilesOf(strCopy), (std::set<std::string>{"a.txt", "b.txt"}));
    ASSERT_TRUE(Editor().Undo());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Docs", "Tools"}));
    EXPECT_TRUE(FilesOf(strCopy).empty());
    ASSERT_TRUE(Editor().CanRedo());
    ASSERT_TRUE(Editor().Redo());
    EXPECT_EQ(FilesOf(strCopy), (std::set<std::string>{"a.txt", "b.txt"}));
    m_Membership.Apply();
    EXPECT_NE(File(0).m_Packages.Find(strCopy), nullptr);
}
