#include "common/Undo.h"

#include "platform/mfc/MemFile.h"

#include "platform/mfc/Archive.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An owner whose state is a list of numbers; its form can be made to fail on load.
class CNumbers : public CUndo {
public:
    CNumbers() : CUndo(25, 32768) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << static_cast<int>(m_values.size());
            for (int n : m_values)
                ar << n;
            return;
        }
        if (m_bFailLoading)
            ar.ThrowArchive(CArchiveException::badIndex);
        int nCount = 0;
        ar >> nCount;
        for (int i = 0; i < nCount; ++i) {
            int n = 0;
            ar >> n;
            m_values.push_back(n);
        }
    }
    void DeleteContents() override
    {
        m_values.clear();
        ++m_nDeletes;
    }
    void Change(int n)
    {
        m_values.push_back(n);
        CheckPoint();
    }

    std::vector<int> m_values;
    bool m_bFailLoading = false;
    int m_nDeletes = 0;
};

std::vector<int> Upto(int nLast)
{
    std::vector<int> values;
    for (int i = 1; i <= nLast; ++i)
        values.push_back(i);
    return values;
}

}  // namespace

TEST(UndoTest, TheUndoBaseCannotBeUndone)
{
    CNumbers owner;
    owner.ClearUndo();
    owner.CheckPoint();
    EXPECT_FALSE(owner.CanUndo());
    EXPECT_TRUE(owner.Undo());
    EXPECT_EQ(owner.m_nDeletes, 0);
}

TEST(UndoTest, ThirtyChangesKeepTwentySixSnapshotsAndTwentyFiveStepsBack)
{
    CRecordingUserInterface ui;
    CNumbers owner;
    owner.CheckPoint();
    for (int i = 1; i <= 30; ++i)
        owner.Change(i);
    EXPECT_EQ(owner.GetUndoCount(), 26);
    for (int nStep = 1; nStep <= 25; ++nStep) {
        SCOPED_TRACE(nStep);
        ASSERT_TRUE(owner.CanUndo());
        ASSERT_TRUE(owner.Undo());
        EXPECT_EQ(owner.m_values, Upto(30 - nStep));
    }
    EXPECT_FALSE(owner.CanUndo());
    EXPECT_TRUE(owner.Undo());
    EXPECT_EQ(owner.m_values, Upto(5));
    EXPECT_EQ(owner.GetRedoCount(), 25);
    EXPECT_FALSE(ui.WaitCursor());
}

TEST(UndoTest, UndoThenRedoRestoresTheStateAndANewCheckPointEndsRedo)
{
    CNumbers owner;
    owner.CheckPoint();
    owner.Change(1);
    owner.Change(2);
    ASSERT_TRUE(owner.Undo());
    ASSERT_TRUE(owner.Undo());
    EXPECT_TRUE(owner.m_values.empty());
    ASSERT_TRUE(owner.Redo());
    ASSERT_TRUE(owner.Redo());
    EXPECT_EQ(owner.m_values, Upto(2));
    EXPECT_FALSE(owner.CanRedo());
    ASSERT_TRUE(owner.Undo());
    owner.Change(9);
    EXPECT_FALSE(owner.CanRedo());
    EXPECT_EQ(owner.m_values, (std::vector<int>{1, 9}));
}

TEST(UndoTest, RedoOnAFullUndoListDropsTheOldestFirst)
{
    CNumbers owner;
    owner.CheckPoint();
    for (int i = 1; i <= 30; ++i)
        owner.Change(i);
    ASSERT_TRUE(owner.Undo());
    owner.AddSnapshot(std::make_unique<CMemFile>(32768));  // the list is full again
    ASSERT_EQ(owner.GetUndoCount(), 26);
    ASSERT_TRUE(owner.Redo());
    EXPECT_EQ(owner.GetUndoCount(), 26);
    EXPECT_EQ(owner.m_values, Upto(30));
}

TEST(UndoTest, SuspendedCheckPointsRecordNothing)
{
    CNumbers owner;
    owner.CheckPoint();
    owner.SuspendCheckPoints();
    owner.SuspendCheckPoints();
    owner.Change(1);
    owner.ResumeCheckPoints();
    owner.Change(2);
    EXPECT_EQ(owner.GetUndoCount(), 1);
    owner.ResumeCheckPoints();
    owner.Change(3);
    EXPECT_EQ(owner.GetUndoCount(), 2);
}

TEST(UndoTest, ASnapshotThatFailsToLoadLeavesTheOwnerEmptied)
{
    CNumbers owner;
    owner.CheckPoint();
    owner.Change(1);
    owner.Change(2);
    owner.m_bFailLoading = true;
    EXPECT_FALSE(owner.Undo());
    EXPECT_TRUE(owner.m_values.empty());
    owner.m_bFailLoading = false;
    ASSERT_TRUE(owner.Redo());
    EXPECT_EQ(owner.m_values, Upto(2));
}
