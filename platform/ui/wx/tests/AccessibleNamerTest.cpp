// The accessible names, as the programs give them (the gui tests' main installs the namer too): a dialog
// with each kind of control a page of the programs shows, read through GTK's accessibility as a screen
// reader reads it.

#include "platform/ui/wx/AccessibleNamer.h"

#include "platform/ui/wx/tests/support/AccessibleTree.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <string>

namespace {

wxBitmap Picture()
{
    return wxArtProvider::GetBitmap(wxART_FOLDER_OPEN, wxART_BUTTON);
}

class CControlsDialog : public wxDialog {
public:
    enum {
        ID_NAME = 100,
        ID_NOTES,
        ID_LANGUAGE,
        ID_SECOND_LANGUAGE,
        ID_STYLE,
        ID_COPIES,
        ID_COLOUR,
        ID_BROWSE,
        ID_SHOW,
        ID_BODY,
        ID_SEARCH,
        ID_VERSION,
        ID_DETAILS,
        ID_ADD,
        ID_NAME_LABEL,
        ID_WIDTH,
        ID_WIDTH_ARROWS,
        ID_HEIGHT,
        ID_HEIGHT_ARROWS,
        ID_COMMENT,
    };

    CControlsDialog() : wxDialog(nullptr, wxID_ANY, "Text Settings")
    {
        auto* pTop = new wxBoxSizer(wxVERTICAL);
        const wxString choices[] = {"English", "German"};
        Labelled("&Product name:", new wxTextCtrl(this, ID_NAME), ID_NAME_LABEL);
        Labelled("Notes:", new wxTextCtrl(this, ID_NOTES, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE));
        auto* pLanguage = new wxChoice(this, ID_LANGUAGE, wxDefaultPosition, wxDefaultSize, 2, choices);
        pLanguage->SetSelection(0);
        Labelled("&Language:", pLanguage);
        Add(new wxChoice(this, ID_SECOND_LANGUAGE, wxDefaultPosition, wxDefaultSize, 2, choices));
        Labelled("Style:", new wxComboBox(this, ID_STYLE, "English", wxDefaultPosition, wxDefaultSize, 2, choices));
        Labelled("Copies:", new wxSpinCtrl(this, ID_COPIES));
        auto* pWidth = new wxPanel(this);
        new wxTextCtrl(pWidth, ID_WIDTH);
        new wxSpinButton(pWidth, ID_WIDTH_ARROWS);
        Labelled("Width:", pWidth);
        Labelled("Height:", new wxTextCtrl(this, ID_HEIGHT));
        Add(new wxSpinButton(this, ID_HEIGHT_ARROWS));
        Labelled("Heading colour:", new wxColourPickerCtrl(this, ID_COLOUR));
        Add(new wxBitmapButton(this, ID_BROWSE, Picture()))->SetToolTip("Browse for file");
        Labelled("Show heading:", new wxCheckBox(this, ID_SHOW, ""));
        auto* pBody = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "Body text"), wxVERTICAL);
        pBody->Add(new wxTextCtrl(pBody->GetStaticBox(), ID_BODY));
        m_pTop->Add(pBody);
        auto* pSearch = new wxTextCtrl(this, ID_SEARCH);
        pSearch->SetHint("Filter files");
        Add(pSearch);
        Add(new wxTextCtrl(this, ID_VERSION))->SetToolTip("The version the setup shows");
        auto* pBook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxSize(300, 80));
        pBook->AddPage(new wxPanel(pBook), "General");
        auto* pDetails = new wxPanel(pBook);
        new wxTextCtrl(pDetails, ID_DETAILS);
        new wxStaticText(pDetails, wxID_ANY, "&Comment:", wxPoint(0, 30));
        new wxTextCtrl(pDetails, ID_COMMENT, "", wxPoint(0, 50));
        pBook->AddPage(pDetails, "&Details");
        Add(pBook);
        Add(new wxButton(this, ID_ADD, "&Add..."));
        pTop->Add(m_pTop);
        pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
        SetSizerAndFit(pTop);
    }

    wxWindow& Control(int nId) const { return *FindWindow(nId); }

private:
    wxWindow* Add(wxWindow* pControl)
    {
        m_pTop->Add(pControl);
        return pControl;
    }
    // As the pages make theirs, the label is made after the control and laid out before it.
    void Labelled(const char* pszLabel, wxWindow* pControl, int nLabelId = wxID_ANY)
    {
        Add(new wxStaticText(this, nLabelId, pszLabel));
        Add(pControl);
    }

    wxBoxSizer* m_pTop = new wxBoxSizer(wxVERTICAL);
};

std::string AccessibleName(GtkWidget* pWidget)
{
    const char* pszName = atk_object_get_name(gtk_widget_get_accessible(pWidget));
    return pszName ? pszName : "";
}

// The widgets a reader meets for the control: the control's own and the one that takes its input (the view
// of a text of many lines, the text of a combo box), and a picker's button.
std::vector<GtkWidget*> ReadWidgets(wxWindow& control)
{
    if (auto* pPicker = dynamic_cast<wxPickerBase*>(&control))
        return ReadWidgets(*pPicker->GetPickerCtrl());
    std::vector<GtkWidget*> widgets{control.GetHandle()};
    if (control.GetConnectWidget() != control.GetHandle())
        widgets.push_back(control.GetConnectWidget());
    return widgets;
}

class AccessibleNamerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pDialog = new CControlsDialog;
        m_pDialog->Show();
        wxTheApp->ProcessIdle();
    }
    void TearDown() override
    {
        m_pDialog->Destroy();
        wxTheApp->ProcessIdle();
    }

    CControlsDialog* m_pDialog = nullptr;
};

}  // namespace

TEST_F(AccessibleNamerTest, EachControlReadsTheNameAUserReadsForIt)
{
    const struct {
        int nId;
        const char* pszName;
    } rows[] = {
        {CControlsDialog::ID_NAME, "Product name"},
        {CControlsDialog::ID_NOTES, "Notes"},
        {CControlsDialog::ID_LANGUAGE, "Language"},
        {CControlsDialog::ID_SECOND_LANGUAGE, "Text Settings"},  // the label before belongs to the first
        {CControlsDialog::ID_STYLE, "Style"},
        {CControlsDialog::ID_COPIES, "Copies"},
        {CControlsDialog::ID_WIDTH, "Width"},  // a number with its arrows on a panel of their own
        {CControlsDialog::ID_WIDTH_ARROWS, "Width"},
        {CControlsDialog::ID_HEIGHT_ARROWS, "Height"},
        {CControlsDialog::ID_COLOUR, "Heading colour"},
        {CControlsDialog::ID_BROWSE, "Browse for file"},
        {CControlsDialog::ID_SHOW, "Show heading"},
        {CControlsDialog::ID_BODY, "Body text"},
        {CControlsDialog::ID_SEARCH, "Filter files"},
        {CControlsDialog::ID_VERSION, "The version the setup shows"},
        {CControlsDialog::ID_DETAILS, "Details"},  // on a page never shown, laid out by no sizer
        {CControlsDialog::ID_COMMENT, "Comment"},
        {CControlsDialog::ID_ADD, "Add..."},  // its own text
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        for (GtkWidget* pWidget : ReadWidgets(m_pDialog->Control(row.nId)))
            EXPECT_EQ(AccessibleName(pWidget), row.pszName);
    }
    EXPECT_EQ(UnnamedControls(*m_pDialog), std::vector<std::string>());
}

TEST_F(AccessibleNamerTest, AFieldIsLinkedToTheLabelThatNamesIt)
{
    AtkObject* pField = gtk_widget_get_accessible(m_pDialog->Control(CControlsDialog::ID_NAME).GetHandle());
    AtkObject* pLabel = gtk_widget_get_accessible(m_pDialog->Control(CControlsDialog::ID_NAME_LABEL).GetHandle());
    AtkRelationSet* pFieldRelations = atk_object_ref_relation_set(pField);
    AtkRelationSet* pLabelRelations = atk_object_ref_relation_set(pLabel);
    EXPECT_TRUE(atk_relation_set_contains_target(pFieldRelations, ATK_RELATION_LABELLED_BY, pLabel));
    EXPECT_TRUE(atk_relation_set_contains_target(pLabelRelations, ATK_RELATION_LABEL_FOR, pField));
    g_object_unref(pFieldRelations);
    g_object_unref(pLabelRelations);
}

TEST_F(AccessibleNamerTest, AButtonAddedLaterIsNamedByTheToolTipItsOwnerGivesIt)
{
    auto* pButton = new wxBitmapButton(m_pDialog, wxID_ANY, Picture());
    pButton->SetToolTip("Move the selected item up");
    wxTheApp->ProcessIdle();
    EXPECT_EQ(AccessibleName(pButton->GetHandle()), "Move the selected item up");
}

TEST_F(AccessibleNamerTest, AButtonWithNeitherTextNorToolTipIsReadUnnamedWhereItStands)
{
    auto* pButton = new wxBitmapButton(m_pDialog, wxID_ANY, Picture());
    wxTheApp->ProcessIdle();
    EXPECT_EQ(CAccessibleNamer::NameFor(*pButton), "");
    const std::vector<std::string> unnamed = UnnamedControls(*m_pDialog);
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0], "frame 'Text Settings' > filler > panel > push button");
}

TEST(AccessibleNamerPaneTest, AFieldThatIsADockedPaneReadsAsItsCaption)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Sample.ty8 - Tessaly");
    wxAuiManager manager(pFrame);
    auto* pOutput = new wxTextCtrl(pFrame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    auto* pFiles = new wxPanel(pFrame);
    auto* pFilter = new wxTextCtrl(pFiles, wxID_ANY);
    manager.AddPane(pFiles, wxAuiPaneInfo().Caption("Archive Files").Centre());
    manager.AddPane(pOutput, wxAuiPaneInfo().Caption("Output").Bottom());
    manager.Update();
    pFrame->Show();
    wxTheApp->ProcessIdle();
    const struct {
        wxWindow* pField;
        const char* pszName;
    } rows[] = {
        {pOutput, "Output"},  // the pane itself
        {pFilter, "Archive Files"},  // a field on a pane
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        for (GtkWidget* pWidget : ReadWidgets(*row.pField))
            EXPECT_EQ(AccessibleName(pWidget), row.pszName);
    }
    manager.UnInit();
    pFrame->Destroy();
    wxTheApp->ProcessIdle();
}
