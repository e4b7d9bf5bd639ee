/*
 * Writes module description files into a temporary folder and checks what
 * CTSY7RuntimeModuleManager and CTSY7RTMData read from them. The fixture creates the folder before
 * each test and removes it with its contents afterwards. LoadFolder fills the manager's list,
 * which FindModule then searches by name, while LoadFromFile fills a single record.
 */
#include "project/TSY7RuntimeModuleManager.h"

#include "platform/ui/RecordingUserInterface.h"
#include "project/TSY7RTMData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class CModuleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("rtm_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::string& strName, const std::string& strText)
    {
        // Binary mode writes the text unchanged, and the temporary stream closes the file before
        // Write returns.
        std::ofstream(m_folder / strName, std::ios::binary) << strText;
    }
    CString Folder() const { return CString(m_folder.string()); }

    std::filesystem::path m_folder;
};

}  // namespace

TEST_F(CModuleFolder, LoadsEveryDescriptionFileAndSkipsOthers)
{
    // Two of the six files load: a.xml and c.XML, as the extension is matched without regard to
    // case. The others have a wrong root, another extension, broken XML or lie in a subfolder.
    // None of them makes LoadFolder fail.
    Write("a.xml",
          "<TSY70RTMODULE><Name>Visual Runtime</Name><Size>12 MB</Size><Filename>vr.dat</Filename>"
          "<InfoFile>vr.txt</InfoFile><Description>d</Description></TSY70RTMODULE>");
    Write("b.xml", "<OtherRoot><Name>No</Name></OtherRoot>");
    Write("c.XML", "<TSY70RTMODULE><Name>visual runtime</Name></TSY70RTMODULE>");
    Write("d.txt", "<TSY70RTMODULE><Name>Text</Name></TSY70RTMODULE>");
    Write("e.xml", "<TSY70RTMODULE><Name>broken");
    Write("sub/f.xml", "<TSY70RTMODULE><Name>Nested</Name></TSY70RTMODULE>");

    CTSY7RuntimeModuleManager manager;
    ASSERT_TRUE(manager.LoadFolder(Folder() + "//"));
    ASSERT_EQ(manager.GetModules().GetCount(), 2);
    const CTSY7RTMData* pFound = manager.FindModule("VISUAL RUNTIME");
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->m_Name, "visual runtime");  // the later of two equal names
    auto* pFirst = static_cast<const CTSY7RTMData*>(manager.GetModules().GetHead());
    EXPECT_EQ(pFirst->m_Size, "12 MB");
    EXPECT_EQ(pFirst->m_InfoFile, "vr.txt");
    EXPECT_EQ(pFirst->m_Path.Right(5), "a.xml");
    EXPECT_EQ(manager.FindModule("Nested"), nullptr);

    CTSY7RTMData copy;
    copy.CopyFrom(*pFirst);
    EXPECT_EQ(copy.m_Filename, "vr.dat");
    EXPECT_EQ(copy.m_Path, pFirst->m_Path);
}

TEST_F(CModuleFolder, MissingFolderIsReportedOnce)
{
    // The manager is never handed this object; constructing it is enough for message boxes to land
    // in Boxes(), so it has to exist before LoadFolder runs.
    CRecordingUserInterface ui;
    CTSY7RuntimeModuleManager manager;
    const CString strMissing = Folder() + "/none";
    EXPECT_FALSE(manager.LoadFolder(strMissing + "/"));
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].strText, "Invalid Runtime Modules folder: " + strMissing);
    EXPECT_EQ(ui.Boxes()[0].strCaption, "Error");
    EXPECT_TRUE(manager.GetModules().IsEmpty());
}

TEST_F(CModuleFolder, DescriptionFileThatCannotBeReadFails)
{
    CTSY7RTMData data;
    // An element missing from the file leaves its field alone, so a record that is loaded twice
    // can carry values over from the first file.
    data.m_Name = "kept";
    EXPECT_FALSE(data.LoadFromFile(Folder() + "/missing.xml"));
    Write("partial.xml", "<TSY70RTMODULE><Description>only</Description></TSY70RTMODULE>");
    ASSERT_TRUE(data.LoadFromFile(Folder() + "/partial.xml"));
    EXPECT_EQ(data.m_Name, "kept");
    EXPECT_EQ(data.m_Description, "only");
}
