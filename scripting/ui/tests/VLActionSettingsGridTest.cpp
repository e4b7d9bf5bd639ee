// The argument grid in a window: a row per argument with the editor its data type asks for, the
// result variable's row, the buttons of file and multi-line arguments, and storing the rows into the action.

#include "scripting/ui/VLActionSettingsGrid.h"

#include "platform/tests/StringListTools.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/TSYXTPPropertyGridItem.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/frame.h>
#include <wx/propgrid/editors.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of a test's argument table. An entry with only a name and a type gets "none" as its
// constraints.
struct SArgument {
    const char* pszName;
    const char* pszDataType;
    const char* pszConstraints = "none";
};

// The order in a test is AddArguments, then any change to the action or the host, then MakeGrid,
// because the grid fills its rows from the action when it is made.
class VLActionSettingsGridTest : public testing::Test {
protected:
    VLActionSettingsGridTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 400));
        m_pFrame->Show();
    }
    ~VLActionSettingsGridTest() override
    {
        m_pFrame->Hide();
        delete m_pFrame;
    }

    void AddArguments(const std::vector<SArgument>& arguments)
    {
        for (const SArgument& argument : arguments) {
            auto* pArgument = new CActionArgument;
            pArgument->m_strName = argument.pszName;
            pArgument->m_strDescription = CString("About ") + argument.pszName;
            pArgument->m_strDataType = argument.pszDataType;
            pArgument->m_strConstraints = argument.pszConstraints;
            m_Template.m_Arguments.AddTail(pArgument);
        }
        // Comes after the loop so that the action gets one value for each argument of the
        // template, in the same order; rows and values are matched by that position.
        m_Action.InitFromTemplate(&m_Template);
    }
    // Creates the grid over the fixture's action, template and objects and lays it out in the
    // frame, so that the rows and their buttons have a real size.
    CVLActionSettingsGrid& MakeGrid()
    {
        m_pGrid = new CVLActionSettingsGrid(&m_Host, &m_Host);
        EXPECT_TRUE(m_pGrid->Create(m_pFrame, CVLActionSettingsGrid::ID_GRID, &m_Action, &m_Template, &m_Objects));
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pGrid, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Layout();
        m_pGrid->ApplyLook();
        return *m_pGrid;
    }
    CTSYXTPPropertyGridItem& Row(const char* pszCaption) const
    {
        CTSYXTPPropertyGridItem* pRow = m_pGrid->FindRow(pszCaption);
        EXPECT_NE(pRow, nullptr) << pszCaption;
        return *pRow;
    }
    CString Value(const char* pszCaption) const { return FromWx(Row(pszCaption).GetValueAsString()); }
    // The button belongs to the selected row only, so the row is selected first. The click is sent
    // through the button's event handler, the way the grid would get a real one.
    void PressButton(const char* pszCaption) const
    {
        ASSERT_TRUE(m_pGrid->GetGrid()->SelectProperty(&Row(pszCaption), true));
        wxWindow* pButton = m_pGrid->GetGrid()->GetEditorControlSecondary();
        ASSERT_NE(pButton, nullptr) << pszCaption;
        wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
        click.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(click);
    }

    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    CActionTemplate m_Template;
    CTSYAction m_Action;
    // Two objects of one type and one of another, to show that only names of the asked type are
    // offered. They come out in reverse order, R2 before R1.
    CActionObjectList m_Objects = {{"RadioButton", "R1"}, {"RadioButton", "R2"}, {"Button", "B1"}};
    wxFrame* m_pFrame = nullptr;
    CVLActionSettingsGrid* m_pGrid = nullptr;
};

}  // namespace

TEST_F(VLActionSettingsGridTest, EachArgumentGetsTheEditorOfItsDataType)
{
    m_Template.m_strName = "Test.All";
    // The return type is what the ResultVariable row below goes with; it is not in the list of
    // arguments.
    m_Template.m_strReturnValueType = "number";
    AddArguments({{"Text", "string"},
                  {"Flag", "boolean"},
                  {"Kind", "combo", "a, b,,c"},
                  {"Source", "file"},
                  {"Target", "fileedit"},
                  {"Body", "multiline"},
                  {"Choice", "RadioButton"},
                  {"Tint", "color"}});
    CVLActionSettingsGrid& grid = MakeGrid();
    EXPECT_EQ(grid.GetGrid()->GetIterator(wxPG_ITERATE_CATEGORIES).GetProperty()->GetLabel(), "Test.All");
    // The expected editor, flag and number of choices for each row. Kind has 3 choices because the
    // empty piece in "a, b,,c" is dropped, and Choice has 2 because two of the three objects are
    // radio buttons.
    struct {
        const char* pszCaption;
        const char* pszEditor;
        bool bNoEditor;
        size_t nChoices;
    } const rows[] = {
        {"Text", "TSYTextCtrl", false, 0},
        {"Flag", "TSYComboBox", false, 2},
        {"Kind", "TSYComboBox", false, 3},
        {"Source", "TSYTextCtrlAndButton", true, 0},
        {"Target", "TSYTextCtrlAndButton", false, 0},
        {"Body", "TSYTextCtrlAndButton", false, 0},
        {"Choice", "TSYComboBox", false, 2},
        {"ResultVariable", "TSYTextCtrl", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCaption);
        CTSYXTPPropertyGridItem& item = Row(row.pszCaption);
        EXPECT_EQ(item.GetEditorClass()->GetName(), row.pszEditor);
        // A file argument can be changed through its button only, while a fileedit argument has
        // the same button but can be typed as well.
        EXPECT_EQ(item.HasFlag(wxPG_PROP_NOEDITOR) != 0, row.bNoEditor);
        EXPECT_EQ(item.GetChoices().GetCount(), row.nChoices);
        // Argument rows hold Lua source, so what is inserted there needs escaping. The result
        // variable is a bare name and takes text as it is.
        EXPECT_EQ(item.GetInplaceEdit().GetEscape(), std::string(row.pszCaption) != "ResultVariable");
    }
    // A colour argument gets no row, though it keeps its place among the action's values.
    EXPECT_EQ(grid.FindRow("Tint"), nullptr);
    // The pieces are not trimmed: the blank after the comma stays part of the label.
    EXPECT_EQ(Row("Kind").GetChoices().GetLabel(1), " b");
    // Without a stored value the row shows the first name offered, which is R2 because of the
    // reversed order.
    EXPECT_EQ(Value("Choice"), "R2");
    EXPECT_EQ(Value("ResultVariable"), "result");
    EXPECT_EQ(Row("Body").GetHelpString(), "About Body");
    EXPECT_EQ(grid.GetObjectNames("RadioButton"), (std::vector<CString>{"R2", "R1"}));
}

TEST_F(VLActionSettingsGridTest, AFileButtonWritesTheExpandCallOfTheChosenReference)
{
    AddArguments({{"Source", "file"}});
    MakeGrid();
    m_Host.m_strReference = "";  // cancelled
    PressButton("Source");
    EXPECT_EQ(Value("Source"), "");
    m_Host.m_strReference = "%AppFolder%\\Data\\tool.dat";
    PressButton("Source");
    // The chosen reference becomes the argument of a Lua call: it is put in quotes and its two
    // backslashes are doubled. The row then holds source text, not a path.
    EXPECT_EQ(Value("Source"), "SessionVar.Expand(\"%AppFolder%\\\\Data\\\\tool.dat\")");
}

TEST_F(VLActionSettingsGridTest, AMultilineButtonOpensTheProgramsEditorWhereItHasOne)
{
    AddArguments({{"Body", "multiline"}});
    // Put into the action before the grid is made, as the row takes its value from there. The
    // value is Lua source, quotes included, with the line break written as escapes.
    m_Action.m_Arguments.GetHead() = "\"Line 1\\r\\nLine 2\"";
    MakeGrid();
    PressButton("Body");  // the design environment has none: nothing changes
    EXPECT_EQ(Value("Body"), "\"Line 1\\r\\nLine 2\"");
    ASSERT_EQ(m_Host.m_MultilineShown.size(), 1u);
    // The editor is shown the plain text: the outer quotes are gone and the escapes have become a
    // real line break.
    EXPECT_EQ(m_Host.m_MultilineShown[0], "Line 1\r\nLine 2");

    m_Host.m_bMultilineEditor = true;
    m_Host.m_strMultilineAnswer = "Say \"hi\"\r\nBye";
    PressButton("Body");
    // The way back: the quotes in the answer get backslashes, the line break becomes escapes
    // again, and outer quotes are added so that the row holds a Lua string.
    EXPECT_EQ(Value("Body"), "\"Say \\\"hi\\\"\\r\\nBye\"");
}

TEST_F(VLActionSettingsGridTest, WithoutProjectFilesAFileArgumentIsTypedText)
{
    // Set before the grid is made, because the kind of editor is chosen when the rows are filled.
    // Both file types then lose their button, and the plain file argument can be typed into.
    m_Host.m_bProjectFiles = false;
    AddArguments({{"Source", "file"}, {"Target", "fileedit"}});
    MakeGrid();
    for (const char* pszCaption : {"Source", "Target"}) {
        SCOPED_TRACE(pszCaption);
        EXPECT_EQ(Row(pszCaption).GetEditorClass()->GetName(), "TSYTextCtrl");
        EXPECT_FALSE(Row(pszCaption).HasFlag(wxPG_PROP_NOEDITOR));
    }
}

TEST_F(VLActionSettingsGridTest, StoringChecksEveryRowAndKeepsAColourInItsPlace)
{
    m_Template.m_strReturnValueType = "boolean";
    AddArguments({{"Name", "string", "1,*"}, {"Tint", "color"}, {"Count", "number", "0,10"}});
    // The defaults are replaced by three known values in the order of the template. The colour is
    // in the middle on purpose: it has no row, so a store that counted rows would put the number
    // in its slot.
    m_Action.m_Arguments.RemoveAll();
    for (const char* pszArgument : {"\"a\"", "RGB(1,2,3)", "5"})
        m_Action.m_Arguments.AddTail(pszArgument);
    CVLActionSettingsGrid& grid = MakeGrid();
    // Two faults at once: 11 is above the upper limit of 10, and a variable name cannot begin with
    // a digit.
    Row("Count").SetValueFromString("11");
    Row("ResultVariable").SetValueFromString("1x");
    CString strError;
    // Checking goes on after the first fault, so the message names both rows. Nothing is stored
    // unless all rows pass: the action keeps its 5.
    EXPECT_FALSE(grid.StoreValues(strError, m_Action));
    EXPECT_NE(strError.Find("Count"), -1);
    EXPECT_NE(strError.Find("ResultVariable"), -1);
    EXPECT_EQ(ListStrings(m_Action.m_Arguments), (std::vector<std::string>{"\"a\"", "RGB(1,2,3)", "5"}));

    Row("Count").SetValueFromString("7");
    Row("ResultVariable").SetValueFromString("bDone");
    EXPECT_TRUE(grid.StoreValuesOrSay(m_Action));
    // Count is the second row on screen but the third argument, and its 7 lands in the third
    // place, with the colour before it unchanged.
    EXPECT_EQ(ListStrings(m_Action.m_Arguments), (std::vector<std::string>{"\"a\"", "RGB(1,2,3)", "7"}));
    EXPECT_EQ(ListStrings(m_Action.m_ReturnVariables), (std::vector<std::string>{"bDone"}));
    EXPECT_TRUE(m_Ui.Boxes().empty());

    // The constraint "1,*" does not allow an empty value. This time the fault is shown in a box,
    // and the caller gets only false.
    Row("Name").SetValueFromString("");
    EXPECT_FALSE(grid.StoreValuesOrSay(m_Action));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Data Validation Error");
}

TEST_F(VLActionSettingsGridTest, RefilledForAnotherTemplateTheGridShowsItsRows)
{
    AddArguments({{"First", "string"}});
    CVLActionSettingsGrid& grid = MakeGrid();
    CActionTemplate other;
    other.m_strName = "Other.Act";
    auto* pArgument = new CActionArgument;
    pArgument->m_strName = "Second";
    other.m_Arguments.AddTail(pArgument);
    m_Action.InitFromTemplate(&other);
    // The old rows are removed before the template is changed, and Fill comes last because it
    // reads the new template. The action has already been set up for that template, so values and
    // arguments match.
    grid.Empty();
    grid.SetTemplate(&other);
    grid.Fill();
    EXPECT_EQ(grid.FindRow("First"), nullptr);
    EXPECT_NE(grid.FindRow("Second"), nullptr);

    // Without a template there are no arguments to check, so storing succeeds and does nothing.
    grid.SetTemplate(nullptr);
    CString strError;
    EXPECT_TRUE(grid.StoreValues(strError, m_Action));  // nothing to store

    // Create needs both an action and a template and returns false when either is null. The list
    // of objects is null in both calls, so each call differs from the other only in which of the
    // two is left out.
    CVLActionSettingsGrid orphan(&m_Host, &m_Host);
    EXPECT_FALSE(orphan.Create(m_pFrame, wxID_ANY, &m_Action, nullptr, nullptr));
    EXPECT_FALSE(orphan.Create(m_pFrame, wxID_ANY, nullptr, &other, nullptr));
}
