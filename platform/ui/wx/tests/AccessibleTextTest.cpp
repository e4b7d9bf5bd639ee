// A window of wx's own drawing exposed as a text: the desktop reads its text by characters, its length and
// its caret as the window says them now; the other windows keep the toolkit's own accessibles, and a
// destroyed window's accessible, still held by the desktop, reads as empty.

#include "platform/ui/wx/AccessibleText.h"

#include "platform/ui/wx/tests/support/AccessibleReading.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class AccessibleTextTest : public testing::Test {
protected:
    AccessibleTextTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "accessible", wxPoint(40, 40), wxSize(320, 200));
        m_pDrawn = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
        m_pPlain = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 100), wxSize(200, 60));
        m_pFrame->Show();
        ExposeAccessibleText(*m_pDrawn, {[this] { return m_text; }, [this] { return m_nCaret; }});
    }
    ~AccessibleTextTest() override
    {
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pDrawn = nullptr;
    wxPanel* m_pPlain = nullptr;
    std::string m_text = "-- Gr\u00fc\u00dfe\r\nx = 1";  // two characters of two bytes each
    int m_nCaret = 3;
};

}  // namespace

TEST_F(AccessibleTextTest, TheDesktopReadsTheWindowsTextByCharacters)
{
    const SAccessibleReading reading = ReadAccessible(*m_pDrawn);
    EXPECT_EQ(reading.strRole, "text");
    ASSERT_TRUE(reading.bText);
    EXPECT_TRUE(reading.bMultiLine);
    EXPECT_EQ(reading.text, m_text);
    EXPECT_EQ(reading.nCharacters, 15);
    EXPECT_EQ(reading.nCaret, 3);

    struct {
        int nFirst;
        int nLast;
        const char* pszText;
    } const rows[] = {
        {3, 7, "Gr\u00fc\u00df"},  // counted in characters, not bytes
        {12, -1, "= 1"},  // -1 is the end
        {12, 99, "= 1"},  // so is a count past it
        {0, 2, "--"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nFirst);
        EXPECT_EQ(ReadAccessibleRange(*m_pDrawn, row.nFirst, row.nLast), row.pszText);
    }
}

TEST_F(AccessibleTextTest, TheTextAndCaretAreAskedForEachTime)
{
    m_text = "print(1)";
    m_nCaret = 8;
    const SAccessibleReading reading = ReadAccessible(*m_pDrawn);
    EXPECT_EQ(reading.text, "print(1)");
    EXPECT_EQ(reading.nCharacters, 8);
    EXPECT_EQ(reading.nCaret, 8);
}

TEST_F(AccessibleTextTest, OtherWindowsKeepTheToolkitsAccessibles)
{
    const SAccessibleReading plain = ReadAccessible(*m_pPlain);
    EXPECT_FALSE(plain.bText);
    EXPECT_NE(plain.strRole, "text");
    auto* pButton = new wxButton(m_pFrame, wxID_ANY, "&Next >", wxPoint(210, 10));
    const SAccessibleReading button = ReadAccessible(*pButton);
    EXPECT_EQ(button.strRole, "push button");
}

TEST_F(AccessibleTextTest, AnAccessibleHeldPastItsWindowReadsAsEmpty)
{
    AtkObject* pAccessible = gtk_widget_get_accessible(m_pDrawn->m_wxwindow);
    g_object_ref(pAccessible);  // as the desktop holds it
    m_pDrawn->Destroy();
    ASSERT_TRUE(ATK_IS_TEXT(pAccessible));
    gchar* pText = atk_text_get_text(ATK_TEXT(pAccessible), 0, -1);
    EXPECT_STREQ(pText, "");
    g_free(pText);
    EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(pAccessible)), 0);
    EXPECT_EQ(atk_text_get_caret_offset(ATK_TEXT(pAccessible)), 0);
    g_object_unref(pAccessible);
}
