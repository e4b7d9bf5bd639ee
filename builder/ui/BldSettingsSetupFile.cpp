#include "builder/ui/BldSettingsSetupFile.h"

#include "common/ui/ShellFolderDialog.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr std::array<const char*, CBldSettingsSetupFile::kSegmentModes> kSegmentLabels = {
    "&One setup file, no segments", "Segments of 1.44 MB (&diskette)", "Segments of 650 MB (CD-&ROM)",
    "Segments of 700 MB (CD-R&OM)", "Segments of 2 GB (D&VD)",         "C&ustom segment size:",
};
constexpr std::array<int, CBldSettingsSetupFile::kCompressionTypes> kCompressionIds = {
    CBldSettingsSetupFile::ID_COMPRESSION_IMPLODE, CBldSettingsSetupFile::ID_COMPRESSION_LZMA_LOW,
    CBldSettingsSetupFile::ID_COMPRESSION_LZMA_HIGH};
constexpr std::array<const char*, CBldSettingsSetupFile::kCompressionTypes> kCompressionLabels = {
    "&Implode", "LZMA, &low", "LZMA, &high"};

void FillList(wxChoice& list, std::span<const SSettingsListEntry> entries)
{
    for (const SSettingsListEntry& entry : entries)
        list.Append(entry.pszText);
}

void SelectListValue(wxChoice& list, std::span<const SSettingsListEntry> entries, int nValue)
{
    list.SetSelection(CBuildSettingsRules::FindListEntry(entries, nValue));
}

int SelectedListValue(const wxChoice& list, std::span<const SSettingsListEntry> entries, int nDefault)
{
    const int nSelection = list.GetSelection();
    return nSelection == wxNOT_FOUND ? nDefault : entries[static_cast<size_t>(nSelection)].nValue;
}

}  // namespace

CBldSettingsSetupFile::CBldSettingsSetupFile(CBuildSettingsPropertySheet& sheet)
    : CBuildSettingsPage(sheet, "Setup File", "SETUP_FILE")
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CBldSettingsSetupFile::OnBrowse, this, ID_BROWSE_FOLDER);
    Bind(wxEVT_RADIOBUTTON, &CBldSettingsSetupFile::OnRadio, this);
}

void CBldSettingsSetupFile::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateConfigBar(), wxSizerFlags().Expand().Border());
    pTop->Add(CreateFileBox(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateSegmentBox(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateCompressionBox(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    m_pCollectUserInfo =
        new wxCheckBox(this, ID_COLLECT_USER_INFO, "&Launch the setup with the rights of the user who starts it");
    pTop->Add(m_pCollectUserInfo, wxSizerFlags().Border());
    SetSizer(pTop);
}

wxSizer* CBldSettingsSetupFile::CreateFileBox()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Setup file");
    m_pOutputFolder =
        MakeEdit(ID_OUTPUT_FOLDER, TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FOLDER_PATH, TSYEDIT_COMPLETE_FOLDERS);
    m_pFileName = MakeEdit(ID_FILE_NAME, TSYEDIT_INSERT_VARIABLE);
    auto* pFolderRow = new wxBoxSizer(wxHORIZONTAL);
    pFolderRow->Add(m_pOutputFolder, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pFolderRow->Add(MakeImageButton(ID_BROWSE_FOLDER, ICON_BROWSE, "Browse for an output folder"),
                    wxSizerFlags().CentreVertical());
    pBox->Add(new wxStaticText(this, wxID_ANY, "Output &folder:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pBox->Add(pFolderRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pBox->Add(new wxStaticText(this, wxID_ANY, "Setup file &name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pBox->Add(m_pFileName, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pBox;
}

wxSizer* CBldSettingsSetupFile::CreateSegmentBox()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Media segments");
    for (int n = 0; n < kSegmentModes; ++n)
        m_SegmentModes[static_cast<size_t>(n)] =
            new wxRadioButton(this, ID_SEGMENT_FIRST + n, kSegmentLabels[static_cast<size_t>(n)], wxDefaultPosition,
                              wxDefaultSize, n == 0 ? wxRB_GROUP : 0);
    for (int n = 0; n + 1 < kSegmentModes; ++n)
        pBox->Add(m_SegmentModes[static_cast<size_t>(n)], wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 3));
    m_pCustomSize = new wxTextCtrl(this, ID_CUSTOM_SIZE);
    m_pCustomUnit = new wxChoice(this, ID_CUSTOM_UNIT);
    for (const char* pszUnit : {"bytes", "KB", "MB"})
        m_pCustomUnit->Append(pszUnit);
    auto* pCustomRow = new wxBoxSizer(wxHORIZONTAL);
    pCustomRow->Add(m_SegmentModes.back(), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pCustomRow->Add(m_pCustomSize, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pCustomRow->Add(m_pCustomUnit, wxSizerFlags().CentreVertical());
    pBox->Add(pCustomRow, wxSizerFlags().Expand().Border(wxALL, 3));
    return pBox;
}

wxSizer* CBldSettingsSetupFile::CreateCompressionBox()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Compression");
    auto* pTypes = new wxBoxSizer(wxHORIZONTAL);
    for (size_t n = 0; n < m_Compressions.size(); ++n) {
        m_Compressions[n] = new wxRadioButton(this, kCompressionIds[n], kCompressionLabels[n], wxDefaultPosition,
                                              wxDefaultSize, n == 0 ? wxRB_GROUP : 0);
        pTypes->Add(m_Compressions[n], wxSizerFlags().Border(wxRIGHT, 16));
    }
    m_pDictionaryLabel = new wxStaticText(this, ID_DICTIONARY_LABEL, "&Dictionary size:");
    m_pDictionarySize = new wxChoice(this, ID_DICTIONARY_SIZE);
    FillList(*m_pDictionarySize, CBuildSettingsRules::GetDictionarySizes());
    m_pWordSizeLabel = new wxStaticText(this, ID_WORD_SIZE_LABEL, "&Word size:");
    m_pWordSize = new wxChoice(this, ID_WORD_SIZE);
    FillList(*m_pWordSize, CBuildSettingsRules::GetWordSizes());
    auto* pSizes = new wxBoxSizer(wxHORIZONTAL);
    pSizes->Add(m_pDictionaryLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pSizes->Add(m_pDictionarySize, wxSizerFlags().CentreVertical().Border(wxRIGHT, 16));
    pSizes->Add(m_pWordSizeLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pSizes->Add(m_pWordSize, wxSizerFlags().CentreVertical());
    pBox->Add(pTypes, wxSizerFlags().Border(wxALL, 3));
    pBox->Add(pSizes, wxSizerFlags().Border(wxALL, 3));
    return pBox;
}

void CBldSettingsSetupFile::LoadPage(const CBuildConfig& config)
{
    m_pOutputFolder->ChangeValue(ToWx(config.m_OutputFolder));
    m_pFileName->ChangeValue(ToWx(config.m_Filename));
    if (config.m_SegmentSizeMode >= 0 && config.m_SegmentSizeMode < kSegmentModes)
        m_SegmentModes[static_cast<size_t>(config.m_SegmentSizeMode)]->SetValue(true);
    m_pCustomSize->ChangeValue(wxString::Format("%lld", static_cast<long long>(config.m_CustomSegSize)));
    const int nUnit = config.m_CustomSegSizeMode;
    m_pCustomUnit->SetSelection(nUnit == CUSTOM_SEG_SIZE_KB || nUnit == CUSTOM_SEG_SIZE_MB ? nUnit : 0);
    const CCompressionType& compression = config.m_CompressionType;
    if (compression.GetType() >= 0 && compression.GetType() < kCompressionTypes)
        m_Compressions[static_cast<size_t>(compression.GetType())]->SetValue(true);
    SelectListValue(*m_pDictionarySize, CBuildSettingsRules::GetDictionarySizes(), compression.GetDictionarySize());
    SelectListValue(*m_pWordSize, CBuildSettingsRules::GetWordSizes(), compression.GetWordSize());
    m_pCollectUserInfo->SetValue(config.m_CollectLaunchUserInfo != 0);
}

bool CBldSettingsSetupFile::StorePage(CBuildConfig& config)
{
    config.m_OutputFolder = FromWx(m_pOutputFolder->GetValue());
    config.m_Filename = FromWx(m_pFileName->GetValue());
    config.m_SegmentSizeMode = GetSegmentMode();
    CCompressionType& compression = config.m_CompressionType;
    compression.SetTypeFromIndex(GetCompressionIndex());
    compression.SetDictionarySize(SelectedListValue(*m_pDictionarySize, CBuildSettingsRules::GetDictionarySizes(), 0));
    compression.SetWordSize(SelectedListValue(*m_pWordSize, CBuildSettingsRules::GetWordSizes(), 0));
    config.m_CollectLaunchUserInfo = m_pCollectUserInfo->GetValue() ? 1 : 0;
    if (config.m_SegmentSizeMode == SEGMENT_SIZE_NONE) {
        config.m_CustomSegSize = 0;
        config.m_CustomSegSizeMode = 0;
        return true;
    }
    LONGLONG nSize = 0;
    if (!ReadCustomSize(nSize))
        return false;
    config.m_CustomSegSize = static_cast<ULONGLONG>(nSize);
    config.m_CustomSegSizeMode = m_pCustomUnit->GetSelection();
    return true;
}

bool CBldSettingsSetupFile::CheckPage()
{
    SSetupFileFields fields;
    fields.strOutputFolder = FromWx(m_pOutputFolder->GetValue());
    fields.strFilename = FromWx(m_pFileName->GetValue());
    fields.nSegmentSizeMode = GetSegmentMode();
    fields.nCustomSizeUnit = m_pCustomUnit->GetSelection();
    if (CBuildSettingsRules::IsCustomSizeEnabled(fields.nSegmentSizeMode) && !ReadCustomSize(fields.nCustomSize))
        return false;
    const EBuildSettingsCheck nCheck = CBuildSettingsRules::CheckSetupFile(fields);
    wxWindow* pFocus = nCheck == SETTINGS_CHECK_NO_OUTPUT_FOLDER ? static_cast<wxWindow*>(m_pOutputFolder)
        : nCheck == SETTINGS_CHECK_NO_FILE_NAME                  ? static_cast<wxWindow*>(m_pFileName)
                                                                 : static_cast<wxWindow*>(m_pCustomSize);
    return SayCheck(nCheck, pFocus);
}

void CBldSettingsSetupFile::UpdateControls()
{
    const bool bCustom = CBuildSettingsRules::IsCustomSizeEnabled(GetSegmentMode());
    m_pCustomSize->Enable(bCustom);
    m_pCustomUnit->Enable(bCustom);
    const bool bLzma = CBuildSettingsRules::AreLzmaSizesEnabled(GetCompressionIndex());
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_pDictionaryLabel), static_cast<wxWindow*>(m_pDictionarySize),
                               static_cast<wxWindow*>(m_pWordSizeLabel), static_cast<wxWindow*>(m_pWordSize)})
        pControl->Enable(bLzma);
}

void CBldSettingsSetupFile::OnBrowse(wxCommandEvent&)
{
    if (!StoreShown())
        return;
    CShellFolderDialog dlg("Select Folder", FromWx(m_pOutputFolder->GetValue()), this);
    if (dlg.DoModal() == IDOK)
        m_pOutputFolder->ChangeValue(ToWx(dlg.GetFolderPath()));
}

void CBldSettingsSetupFile::OnRadio(wxCommandEvent&)
{
    (void)StoreShown();
    UpdateControls();
}

int CBldSettingsSetupFile::GetSegmentMode() const
{
    for (int n = 0; n < kSegmentModes; ++n)
        if (m_SegmentModes[static_cast<size_t>(n)]->GetValue())
            return n;
    return SEGMENT_SIZE_NONE;
}

int CBldSettingsSetupFile::GetCompressionIndex() const
{
    for (int n = 0; n < kCompressionTypes; ++n)
        if (m_Compressions[static_cast<size_t>(n)]->GetValue())
            return n;
    return COMPRESSION_TSY_NORMAL;
}

bool CBldSettingsSetupFile::ReadCustomSize(LONGLONG& nSize) const
{
    if (CBuildSettingsRules::ParseSize(FromWx(m_pCustomSize->GetValue()), nSize))
        return true;
    GetUserInterface().MessageBox(CBuildSettingsRules::kNotANumberText, CBuildSettingsRules::kNoticeCaption,
                                  MB_OK | MB_ICONWARNING);
    m_pCustomSize->SetFocus();
    return false;
}
