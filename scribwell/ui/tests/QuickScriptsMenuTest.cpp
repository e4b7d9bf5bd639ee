// The quick-scripts menu of the main frame lists the code templates anew each time it opens.

#include "scribwell/ui/QuickScriptsMenu.h"

#include "platform/mfc/ObList.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scripting/CodeTemplate.h"

#include <gtest/gtest.h>

namespace {

// Turns the menu into one comparable list: a separator becomes "-", and an item gives its label
// without mnemonic or shortcut.
std::vector<wxString> Labels(const wxMenu& menu)
{
    std::vector<wxString> labels;
    for (const wxMenuItem* pItem : menu.GetMenuItems())
        labels.push_back(pItem->IsSeparator() ? wxString("-") : pItem->GetItemLabelText());
    return labels;
}

// The placeholder stands between a plain item and a separator, so a listed template in the wrong
// place shows up in the order of labels.
class QuickScriptsMenuTest : public ::testing::Test {
protected:
    QuickScriptsMenuTest()
    {
        m_Menu.Append(100, "Before");
        m_Menu.Append(ToWxMenuId(ID_SCRIPT_QUICK_SCRIPTS), "Quick Scripts");
        m_Menu.AppendSeparator();
        m_Menu.Append(101, "After");
    }
    // The list holds bare pointers, so the fixture deletes the templates that a test leaves in it.
    ~QuickScriptsMenuTest() override
    {
        while (!m_Templates.IsEmpty())
            delete m_Templates.RemoveHead();
    }
    void Add(const char* pszName)
    {
        auto* pTemplate = new CCodeTemplate;
        pTemplate->m_strName = pszName;
        m_Templates.AddTail(pTemplate);
    }

    wxMenu m_Menu;
    CObList m_Templates;
};

TEST_F(QuickScriptsMenuTest, EachOpeningListsTheTemplatesInThePlaceholdersPlace)
{
    CQuickScriptsMenu quick(m_Menu, &m_Templates);
    // Even an empty list replaces the placeholder: it disappears and nothing takes its place.
    quick.OnPopup();
    EXPECT_EQ(Labels(m_Menu), (std::vector<wxString>{"Before", "-", "After"}));
    EXPECT_FALSE(quick.IsPlaceholderShown());

    Add("Header");
    Add("Guard");
    quick.OnPopup();
    EXPECT_EQ(Labels(m_Menu), (std::vector<wxString>{"Before", "Header", "Guard", "-", "After"}));
    // Identifiers count up from 20000 in list order, so the second template has 20001, and the
    // template itself stores the same number.
    EXPECT_EQ(m_Menu.FindItemByPosition(2)->GetId(), 20001);
    EXPECT_EQ(static_cast<CCodeTemplate*>(m_Templates.GetTail())->m_nCommandId, 20001);

    delete m_Templates.RemoveHead();
    quick.OnPopup(true);  // customising: the placeholder shows
    EXPECT_EQ(Labels(m_Menu), (std::vector<wxString>{"Before", "Quick Scripts", "-", "After"}));
    quick.OnPopup();
    EXPECT_EQ(Labels(m_Menu), (std::vector<wxString>{"Before", "Guard", "-", "After"}));
    // With Header gone, Guard is first and is renumbered from 20001 to 20000.
    EXPECT_EQ(m_Menu.FindItemByPosition(1)->GetId(), 20000);
}

// A null list differs from an empty one: here the placeholder remains visible.
TEST_F(QuickScriptsMenuTest, WithoutAListThePlaceholderStays)
{
    CQuickScriptsMenu quick(m_Menu, nullptr);
    quick.OnPopup();
    EXPECT_EQ(Labels(m_Menu), (std::vector<wxString>{"Before", "Quick Scripts", "-", "After"}));
    EXPECT_TRUE(quick.IsPlaceholderShown());
}

}  // namespace
