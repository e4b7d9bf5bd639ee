/*
 * Checks the HTML help written for action templates: one page per action and an index that links
 * to the pages. The tests build their templates by reading XML, so texts pass through XML decoding
 * and then HTML escaping. They search the output for telling fragments instead of comparing whole
 * pages, which leaves the rest of the layout free to change.
 */
#include "scripting/ActionHelpPage.h"

#include "common/XMLDocument.h"
#include "platform/mfc/ObList.h"
#include "scripting/ActionTemplate.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kAction = "<Action><Name>File.Find</Name>"
                                "<Description>Finds files like \"*.txt\" &amp; &lt;more&gt;.</Description>"
                                "<ReturnValueType>table</ReturnValueType><Arguments>"
                                "<Arg><Name>Folder</Name><Description>Where to look.</Description><Type>string</Type>"
                                "<Default/><Required>1</Required></Arg>"
                                "<Arg><Name>Recurse</Name><Description>Also below.</Description><Type>boolean</Type>"
                                "<Default>false</Default><Required>0</Required></Arg>"
                                "</Arguments></Action>";

// The result comes back through a parameter because the ASSERT macros need a function returning
// void. A failed one leaves only this helper; the calling test goes on with whatever was read so
// far.
void Read(CActionTemplate& action, const char* pszXml)
{
    CXMLDocument doc;
    ASSERT_TRUE(doc.SetDocumentTextSz(pszXml));
    ASSERT_TRUE(doc.FindNextElement("Action"));
    ASSERT_TRUE(action.ReadXML(doc));
}

}  // namespace

TEST(ActionHelpPageTest, APageGivesTheCallItsArgumentsAndWhatItReturnsEscaped)
{
    CActionTemplate action;
    Read(action, kAction);
    const CString strPage = CActionHelpPage::WritePage(action);
    // The quotes around *.txt are plain in the XML and the ampersand is an entity there, yet both
    // must be escaped in the page. Folder has an empty default, so no sentence about it follows,
    // while Recurse names its default. The link climbs two folders because the page lies in
    // Program_Reference/Actions.
    for (const char* pszPart : {"<h1>File.Find</h1>", "<code>File.Find(Folder, Recurse)</code>",
                                "Finds files like &quot;*.txt&quot; &amp; &lt;more&gt;.",
                                "<code>Folder</code> (string, required)</dt>\n<dd>Where to look.</dd>",
                                "<code>Recurse</code> (boolean, optional)</dt>\n<dd>Also below. The default is "
                                "<code>false</code>.</dd>",
                                "<h2>Returns</h2>\n<p>A table.</p>", "<a href=\"../../actions.html\">"}) {
        SCOPED_TRACE(pszPart);
        EXPECT_NE(strPage.Find(pszPart), -1);
    }
    EXPECT_EQ(CActionHelpPage::GetPagePath("File.Find"), "Program_Reference/Actions/File.Find.htm");
}

TEST(ActionHelpPageTest, AnActionWithoutArgumentsOrValueSaysSo)
{
    CActionTemplate action;
    // With neither Arguments nor a return type, the page must use its fixed sentences and leave
    // out the Returns heading entirely.
    Read(action, "<Action><Name>Screen.Next</Name><Description>Next.</Description></Action>");
    const CString strPage = CActionHelpPage::WritePage(action);
    EXPECT_NE(strPage.Find("<code>Screen.Next()</code>"), -1);
    EXPECT_NE(strPage.Find("It takes no arguments."), -1);
    EXPECT_NE(strPage.Find("It returns nothing."), -1);
    EXPECT_EQ(strPage.Find("<h2>Returns</h2>"), -1);
}

TEST(ActionHelpPageTest, TheListLinksEveryActionToItsPageInOrder)
{
    CActionTemplate first;
    CActionTemplate second;
    // The names are in reverse alphabetical order on purpose of the check below: the index has to
    // follow the list and not sort it.
    Read(first, "<Action><Name>B.Second</Name><Description>Two &amp; more.</Description></Action>");
    Read(second, "<Action><Name>A.First</Name><Description>One.</Description></Action>");
    CObList templates;
    templates.AddTail(&first);
    templates.AddTail(&second);
    const CString strIndex = CActionHelpPage::WriteIndex(templates);
    const int nFirst =
        strIndex.Find("<li><a href=\"Program_Reference/Actions/B.Second.htm\">B.Second</a>: Two &amp; more.</li>");
    const int nSecond = strIndex.Find("<li><a href=\"Program_Reference/Actions/A.First.htm\">A.First</a>: One.</li>");
    // This check is needed beside the next one, which would also pass if the first link were
    // missing and nFirst were -1.
    EXPECT_NE(nFirst, -1);
    EXPECT_GT(nSecond, nFirst);
    // The list holds the addresses of local objects, so it is emptied without deleting them.
    templates.RemoveAll();
}
