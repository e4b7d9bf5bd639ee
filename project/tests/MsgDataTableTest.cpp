#include "project/MsgDataTable.h"

#include "project/MsgData.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

const CMsgData* MessageAt(const CMsgDataTable& table, int nIndex)
{
    return static_cast<const CMsgData*>(table.GetMessages().GetAt(table.GetMessages().FindIndex(nIndex)));
}

class MsgDataTableTest : public ::testing::Test {
protected:
    CTempTree m_tree;
    CRecordingUserInterface m_ui;
    CMsgDataTable m_table;
};

}  // namespace

TEST(MsgDataTest, NewMessageIsANoticeNumberedZero)
{
    const CMsgData message;
    EXPECT_EQ(message.m_nNumber, 0);
    EXPECT_TRUE(message.m_strMsgID.IsEmpty());
    EXPECT_EQ(message.m_strSection, "Notice");
    EXPECT_TRUE(message.m_strText.IsEmpty());
}

TEST(MsgDataTest, BinaryFormIsNumberThenIdSectionAndText)
{
    CMsgData message;
    message.m_nNumber = 1;
    message.m_strMsgID = "ID1";
    message.m_strSection = "Err";
    message.m_strText = "Hi";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(message, ar));
    }
    const std::vector<BYTE> expected = {1, 0, 0, 0, 3, 'I', 'D', '1', 3, 'E', 'r', 'r', 2, 'H', 'i'};
    ASSERT_EQ(file.GetLength(), expected.size());
    EXPECT_EQ(std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + expected.size()), expected);

    file.SeekToBegin();
    CMsgData copy;
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(copy, ar));
    EXPECT_EQ(copy.m_nNumber, 1);
    EXPECT_EQ(copy.m_strMsgID, "ID1");
    EXPECT_EQ(copy.m_strSection, "Err");
    EXPECT_EQ(copy.m_strText, "Hi");
}

TEST_F(MsgDataTableTest, LoadReadsEverySectionButTheHeaderInFileOrder)
{
    const CString strPath = m_tree.Write("lang.ini",
                                         "[TSY60Language]\r\nID=Tessaly 8.0 Language File\r\n"
                                         "[Errors]\r\nE1=First\\nline\r\nE2=Tab\\there\r\n"
                                         "[Notice]\r\nN1=Hello\r\n");
    ASSERT_EQ(m_table.LoadFile(strPath), MSGDATA_OK);
    ASSERT_EQ(m_table.GetMessages().GetCount(), 3);
    const struct {
        const char* pszID;
        const char* pszSection;
        const char* pszText;
    } rows[] = {
        {"E1", "Errors", "First\\nline"},
        {"E2", "Errors", "Tab\\there"},
        {"N1", "Notice", "Hello"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].pszID);
        const CMsgData* pMessage = MessageAt(m_table, i);
        EXPECT_EQ(pMessage->m_nNumber, 1);
        EXPECT_EQ(pMessage->m_strMsgID, rows[i].pszID);
        EXPECT_EQ(pMessage->m_strSection, rows[i].pszSection);
        EXPECT_EQ(pMessage->m_strText, rows[i].pszText);
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(MsgDataTableTest, LookupIgnoresCaseTakesTheFirstAndReportsBadMsgID)
{
    const CString strPath = m_tree.Write("lang.ini", "[A]\r\nMixedCase=from A\r\n[B]\r\nmixedcase=from B\r\n");
    ASSERT_EQ(m_table.LoadFile(strPath), MSGDATA_OK);
    EXPECT_EQ(m_table.GetMessageText("MIXEDCASE"), "from A");
    EXPECT_EQ(m_table.GetMessageText("Missing"), "Bad MsgID");
}

TEST_F(MsgDataTableTest, LoadKeepsEverythingAfterTheFirstEqualsSign)
{
    const CString strPath = m_tree.Write("lang.ini", "[A]\r\nEq=a=b\r\n");
    ASSERT_EQ(m_table.LoadFile(strPath), MSGDATA_OK);
    EXPECT_EQ(m_table.GetMessageText("Eq"), "a=b");
}

TEST_F(MsgDataTableTest, LoadKeepsLongIdsTextsAndSectionsWhole)
{
    const std::string strLongID(300, 'k');
    const std::string strLongText(7000, 't');
    std::string content = "[S]\r\n" + strLongID + "=" + strLongText + "\r\n";
    for (int i = 0; i < 2000; ++i)
        content += "Key" + std::to_string(i) + "=Value number " + std::to_string(i) + "\r\n";
    ASSERT_GT(content.size(), 32000u);
    ASSERT_EQ(m_table.LoadFile(m_tree.Write("lang.ini", content)), MSGDATA_OK);
    EXPECT_EQ(m_table.GetMessages().GetCount(), 2001);
    EXPECT_EQ(m_table.GetMessageText(strLongID.c_str()), strLongText.c_str());
    EXPECT_EQ(m_table.GetMessageText("Key1999"), "Value number 1999");
}

TEST_F(MsgDataTableTest, LoadReplacesTheWholeTableEvenWithAnEmptyFile)
{
    ASSERT_EQ(m_table.AddMessage(0, "Old", "Notice", "old text"), MSGDATA_OK);
    ASSERT_EQ(m_table.LoadFile(m_tree.Write("lang.ini", "[TSY60Language]\r\nID=Tessaly 8.0 Language File\r\n")),
              MSGDATA_OK);
    EXPECT_TRUE(m_table.GetMessages().IsEmpty());
}

TEST_F(MsgDataTableTest, LoadFailuresShowTheirBoxAndKeepTheTable)
{
    ASSERT_EQ(m_table.AddMessage(0, "Old", "Notice", "old text"), MSGDATA_OK);
    const CString strFolder = m_tree.MakeFolder("folder");
    const struct {
        CString strPath;
        const char* pszBox;
    } rows[] = {
        {"", "Filename string is empty."},       {m_tree.Path("missing.ini"), "Filename is not there."},
        {strFolder, "Filename is not there."},   {m_tree.MakeFifo("pipe.ini"), "Filename is not there."},
        {"/dev/zero", "Filename is not there."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        CHangGuard guard(row.strPath.GetString());
        const size_t nBefore = m_ui.Boxes().size();
        EXPECT_EQ(m_table.LoadFile(row.strPath), MSGDATA_FAILED);
        ASSERT_EQ(m_ui.Boxes().size(), nBefore + 1);
        EXPECT_EQ(m_ui.Boxes().back().strText, row.pszBox);
        EXPECT_EQ(m_table.GetMessageText("Old"), "old text");
    }
}

TEST_F(MsgDataTableTest, SaveWritesTheHeaderAndEscapedTextsThatLoadBackWithTheirEscapes)
{
    ASSERT_EQ(m_table.AddMessage(1, "Two", "Errors", "line one\r\nline two\tend"), MSGDATA_OK);
    ASSERT_EQ(m_table.AddMessage(1, "Plain", "Notice", "Hello"), MSGDATA_OK);
    const CString strPath = m_tree.Path("out.ini");
    ASSERT_EQ(m_table.SaveFile(strPath), MSGDATA_OK);
    EXPECT_EQ(m_tree.Read("out.ini"),
              "[TSY60Language]\r\nID=Tessaly 8.0 Language File\r\n\r\n"
              "[Errors]\r\nTwo=line one\\nline two\\tend\r\n\r\n"
              "[Notice]\r\nPlain=Hello\r\n");

    CMsgDataTable loaded;
    ASSERT_EQ(loaded.LoadFile(strPath), MSGDATA_OK);
    EXPECT_EQ(loaded.GetMessageText("Two"), "line one\\nline two\\tend");
    EXPECT_EQ(loaded.GetMessageText("Plain"), "Hello");
}

TEST_F(MsgDataTableTest, SaveKeepsTheFileUntouchedWhenAWriteIsRefused)
{
    const std::string strOld = "[Notice]\r\nKept=old\r\n";
    const CString strPath = m_tree.Write("out.ini", strOld);
    ASSERT_EQ(m_table.AddMessage(1, "Good", "Notice", "fine"), MSGDATA_OK);
    ASSERT_EQ(m_table.AddMessage(1, "Bad", "Notice", "lone\rbreak"), MSGDATA_OK);  // no INI line can hold it
    EXPECT_EQ(m_table.SaveFile(strPath), MSGDATA_FAILED);
    EXPECT_EQ(m_tree.Read("out.ini"), strOld);
}

TEST_F(MsgDataTableTest, SaveKeepsOtherEntriesOfTheFile)
{
    const CString strPath = m_tree.Write("out.ini", "; translated by hand\r\n[Notice]\r\nOther=kept\r\n");
    ASSERT_EQ(m_table.AddMessage(1, "New", "Notice", "added"), MSGDATA_OK);
    ASSERT_EQ(m_table.SaveFile(strPath), MSGDATA_OK);
    CMsgDataTable loaded;
    ASSERT_EQ(loaded.LoadFile(strPath), MSGDATA_OK);
    EXPECT_EQ(loaded.GetMessageText("Other"), "kept");
    EXPECT_EQ(loaded.GetMessageText("New"), "added");
    EXPECT_EQ(m_tree.Read("out.ini").rfind("; translated by hand\r\n", 0), 0u);
}
