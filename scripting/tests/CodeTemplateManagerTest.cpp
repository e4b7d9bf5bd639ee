/*
 * Checks the loading of code templates from XML, the numbering of their menu commands and their
 * insertion into a text buffer. The manager reads a file into a list that Describe flattens into
 * one string per template, and later finds templates by command id. Insertion is tested on
 * templates built directly in memory, without a file. The last test loads the template file from
 * the source tree, so editing that file can require a change here.
 */
#include "scripting/CodeTemplateManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "scripting/CodeTemplate.h"
#include "scripting/TextEditorBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class CodeTemplateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = std::filesystem::path(::testing::TempDir()) /
            ("codetpl_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    CString Write(const std::string& text) const
    {
        // The path is the same for each call, so a second Write in a test replaces the first file.
        const std::filesystem::path path = m_Dir / "_code_templates.xml";
        std::ofstream(path, std::ios::binary) << text;
        return CString(path.string());
    }

    std::filesystem::path m_Dir;
};

// Gives one row per template in list order, as name|wrap or plain|top|bottom|id, so that a single
// comparison covers the fields, the order and the count.
std::vector<std::string> Describe(const CCodeTemplateManager& manager)
{
    std::vector<std::string> rows;
    for (const auto* p : ObjectsOf<const CCodeTemplate>(manager.GetTemplates())) {
        rows.push_back(p->m_strName.Str() + "|" + (p->m_bWrap ? "wrap" : "plain") + "|" + p->m_strTop.Str() + "|" +
                       p->m_strBottom.Str() + "|" + std::to_string(p->m_nCommandId));
    }
    return rows;
}

CCodeTemplate MakeTemplate(bool bWrap, const char* pszTop, const char* pszBottom)
{
    CCodeTemplate codeTemplate;
    codeTemplate.m_bWrap = bWrap;
    codeTemplate.m_strTop = pszTop;
    codeTemplate.m_strBottom = pszBottom;
    return codeTemplate;
}

}  // namespace

TEST_F(CodeTemplateManagerTest, IncompleteTemplatesAreSkippedAndIdsCountTheKeptOnes)
{
    CCodeTemplateManager manager;
    // The entry without a top and the one without a name are dropped, as is the element that is no
    // Template. Ids start at 20000 and advance only for kept entries: "Capital" is the fourth
    // Template but gets 20001. Its type "Wrap" leaves it plain, because the type is matched with
    // regard to case.
    manager.LoadFile(
        Write("<?xml version=\"1.0\"?>\n<VLCodeTemplates>"
              "<Template><Name>No top</Name><Bottom>x</Bottom></Template>"
              "<Other><Name>ignored</Name><Top>t</Top></Other>"
              "<Template><Top>if a then</Top><Bottom>end</Bottom><Type>wrap</Type><Name>If</Name></Template>"
              "<Template><Top>t</Top></Template>"
              "<Template><Name>Capital</Name><Type>Wrap</Type><Top>x = 1</Top><Bottom>y</Bottom></Template>"
              "</VLCodeTemplates>"));
    EXPECT_EQ(Describe(manager),
              (std::vector<std::string>{"If|wrap|if a then|end|20000", "Capital|plain|x = 1|y|20001"}));

    // Replaces the ids given on loading: the second template now answers to 667, and the lookup of
    // 20000 gives null.
    manager.AssignMenuItemIds();
    EXPECT_EQ(manager.FindByCommandId(667)->m_strName, "Capital");
    EXPECT_EQ(manager.FindByCommandId(20000), nullptr);
}

TEST_F(CodeTemplateManagerTest, MissingUnreadableOrForeignFilesGiveAnEmptyList)
{
    CCodeTemplateManager manager;
    // Loads one template first, so that the foreign root that follows has to empty a filled list,
    // not merely leave an empty one alone.
    manager.LoadFile(Write("<VLCodeTemplates><Template><Name>a</Name><Top>b</Top></Template></VLCodeTemplates>"));
    ASSERT_EQ(manager.GetTemplates().GetCount(), 1);
    for (const char* pszText : {"<Templates><Template><Name>a</Name><Top>b</Top></Template></Templates>", "<VLCode"}) {
        SCOPED_TRACE(pszText);
        manager.LoadFile(Write(pszText));
        EXPECT_EQ(manager.GetTemplates().GetCount(), 0);
    }
    manager.LoadFile(CString((m_Dir / "missing.xml").string()));
    EXPECT_EQ(manager.GetTemplates().GetCount(), 0);
}

TEST(CodeTemplateTest, InsertionPutsTheTopAboveAndTheBottomBelowTheSelectedLines)
{
    struct {
        const char* pszCase;
        CCodeTemplate tpl;
        SEditorPosition start, end;
        const char* pszResult;
    } const rows[] = {
        {"plain above the first selected line",
         MakeTemplate(false, "-- note", "never"),
         {1, 2},
         {2, 1},
         "a\r\n-- note\r\nbb\r\ncc"},
        {"wrap with an empty selection",
         MakeTemplate(true, "if x then", "end"),
         {1, 1},
         {1, 1},
         "a\r\nif x then\r\nend\r\nbb\r\ncc"},
        {"wrap with an empty bottom", MakeTemplate(true, "do", ""), {0, 0}, {0, 0}, "do\r\n\r\na\r\nbb\r\ncc"},
        {"two-line top, selection ending mid-line",
         MakeTemplate(true, "if x then\r\n  -- y", "end"),
         {0, 0},
         {1, 1},
         "if x then\r\n  -- y\r\na\r\nbb\r\nend\r\ncc"},
        {"selection made backwards", MakeTemplate(true, "do", "end"), {2, 1}, {1, 0}, "a\r\ndo\r\nbb\r\ncc\r\nend"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CTextEditorBuffer buffer("a\r\nbb\r\ncc");
        buffer.SetSelection(row.start, row.end);
        EXPECT_EQ(row.tpl.InsertInto(buffer), std::min(row.start.m_nLine, row.end.m_nLine));
        EXPECT_EQ(buffer.GetText(), row.pszResult);
    }
}

TEST(CodeTemplateTest, CopiesCarryEveryField)
{
    CCodeTemplate source = MakeTemplate(true, "top", "bottom");
    source.m_strName = "Name";
    source.m_nCommandId = 20003;
    CCodeTemplate copy(source);
    CCodeTemplate assigned;
    // Assigned in a separate statement, because an initialisation with "=" would call the copy
    // constructor again and leave the assignment operator untested.
    assigned = source;
    for (const CCodeTemplate* p : {&copy, &assigned}) {
        EXPECT_EQ(p->m_strName, "Name");
        EXPECT_TRUE(p->m_bWrap);
        EXPECT_EQ(p->m_strTop, "top");
        EXPECT_EQ(p->m_strBottom, "bottom");
        EXPECT_EQ(p->m_nCommandId, 20003);
    }
}

TEST(CodeTemplateShippedTest, TheShippedFileLoadsWithMultiLineTexts)
{
    CCodeTemplateManager manager;
    // The macro has to expand to a string literal, since it is joined to the path by literal
    // concatenation.
    manager.LoadFile(TESSALY_SOURCE_DATA_DIR "/Data/_code_templates.xml");
    ASSERT_EQ(manager.GetTemplates().GetCount(), 11);
    const auto* pElse =
        static_cast<const CCodeTemplate*>(manager.GetTemplates().GetAt(manager.GetTemplates().FindIndex(1)));
    EXPECT_TRUE(pElse->m_bWrap);
    // The lines of a loaded text are separated by a bare \n and keep their leading tab, unlike the
    // \r\n in the insertion cases above.
    EXPECT_EQ(pElse->m_strBottom, "else\n\t-- otherwise\nend");
}
