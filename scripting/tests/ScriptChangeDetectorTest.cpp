/*
 * Checks how the change detector compares scripts with their first texts and when it asks before a
 * cancel. Each script is registered with its first text and a function that finds its editor, so
 * the detector follows editors that come and go. Message boxes are answered from the recording
 * user interface's queue.
 */
#include "scripting/ScriptChangeDetector.h"

#include "platform/ui/RecordingUserInterface.h"
#include "scripting/MemoryCodeEditorControl.h"

#include <gtest/gtest.h>

#include <memory>

class ScriptChangeDetectorTest : public ::testing::Test {
protected:
    ScriptChangeDetectorTest()
    {
        m_First.SetAllText("a = 1");
        m_Detector.AddScript("a = 1", [this] { return &m_First; });
        // Looks at m_pSecond at the time of the question, so an editor created or destroyed after
        // registration is noticed; null counts as unchanged.
        m_Detector.AddScript("b = 2", [this]() -> const ICodeEditorControl* { return m_pSecond.get(); });
    }

    CRecordingUserInterface m_Ui;
    CMemoryCodeEditorControl m_First;
    std::unique_ptr<CMemoryCodeEditorControl> m_pSecond;  // its window does not exist yet
    CScriptChangeDetector m_Detector;
};

TEST_F(ScriptChangeDetectorTest, AScriptTypedBackToItsFirstTextIsUnchanged)
{
    EXPECT_FALSE(m_Detector.IsAnyChanged());
    m_First.SetAllText("a = 2");
    EXPECT_TRUE(m_Detector.IsAnyChanged());
    m_First.SetAllText("a = 1");
    EXPECT_FALSE(m_Detector.IsAnyChanged());
    m_First.SetAllText("A = 1");  // bytes compare with regard to case
    EXPECT_TRUE(m_Detector.IsAnyChanged());
}

TEST_F(ScriptChangeDetectorTest, AnEditorThatIsNotThereCountsAsUnchanged)
{
    EXPECT_FALSE(m_Detector.IsAnyChanged());
    m_pSecond = std::make_unique<CMemoryCodeEditorControl>();
    m_pSecond->SetAllText("b = 3");
    EXPECT_TRUE(m_Detector.IsAnyChanged());
    m_pSecond.reset();
    EXPECT_FALSE(m_Detector.IsAnyChanged());
}

TEST_F(ScriptChangeDetectorTest, CancelAsksOnlyWhenOnAndChangedAndGoesOnOnYes)
{
    EXPECT_FALSE(m_Detector.ConfirmCancel(true));  // nothing changed
    m_First.SetAllText("edited");
    EXPECT_FALSE(m_Detector.ConfirmCancel(false));  // the confirmation is off
    EXPECT_TRUE(m_Ui.Boxes().empty());
    // True from ConfirmCancel stops the cancel: No gives true, while Yes, like the two cases
    // without a box above, gives false and lets it go on.
    m_Ui.QueueAnswer(IDNO);
    EXPECT_TRUE(m_Detector.ConfirmCancel(true));
    m_Ui.QueueAnswer(IDYES);
    EXPECT_FALSE(m_Detector.ConfirmCancel(true));
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, CScriptChangeDetector::kConfirmText);
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Confirm");
    EXPECT_EQ(m_Ui.Boxes()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
}
