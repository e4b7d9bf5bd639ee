#pragma once
// The Setup File page of the Build Settings sheet: where the setup goes and what it is called, its
// media segments, the compression of the project's files, and the launcher manifest's request for the
// invoker's rights.

#include "builder/ui/BuildSettingsPage.h"

#include <array>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CBldSettingsSetupFile : public CBuildSettingsPage {
public:
    enum {
        IDD = 1371,
        ID_OUTPUT_FOLDER = 1725,
        ID_BROWSE_FOLDER = 1047,
        ID_FILE_NAME = 1726,
        ID_SEGMENT_FIRST = 1912,  // to 1917: segment modes 0 to 5
        ID_CUSTOM_SIZE = 1037,
        ID_CUSTOM_UNIT = 1046,
        ID_COMPRESSION_IMPLODE = 1935,
        ID_COMPRESSION_LZMA_LOW = 1918,
        ID_COMPRESSION_LZMA_HIGH = 1919,
        ID_DICTIONARY_SIZE = 1054,
        ID_WORD_SIZE = 1052,
        ID_DICTIONARY_LABEL = 1937,
        ID_WORD_SIZE_LABEL = 1936,
        ID_COLLECT_USER_INFO = 1012,
    };
    static constexpr int kSegmentModes = 6;
    static constexpr int kCompressionTypes = 3;

    explicit CBldSettingsSetupFile(CBuildSettingsPropertySheet& sheet);

protected:
    void LoadPage(const CBuildConfig& config) override;
    bool StorePage(CBuildConfig& config) override;
    bool CheckPage() override;
    void UpdateControls() override;

private:
    void CreateControls();
    wxSizer* CreateFileBox();
    wxSizer* CreateSegmentBox();
    wxSizer* CreateCompressionBox();
    void OnBrowse(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    int GetSegmentMode() const;
    int GetCompressionIndex() const;
    /// False (said) when the custom size is no whole number.
    bool ReadCustomSize(LONGLONG& nSize) const;

    CTSYEdit* m_pOutputFolder = nullptr;
    CTSYEdit* m_pFileName = nullptr;
    std::array<wxRadioButton*, kSegmentModes> m_SegmentModes = {};
    wxTextCtrl* m_pCustomSize = nullptr;
    wxChoice* m_pCustomUnit = nullptr;
    std::array<wxRadioButton*, kCompressionTypes> m_Compressions = {};
    wxStaticText* m_pDictionaryLabel = nullptr;
    wxChoice* m_pDictionarySize = nullptr;
    wxStaticText* m_pWordSizeLabel = nullptr;
    wxChoice* m_pWordSize = nullptr;
    wxCheckBox* m_pCollectUserInfo = nullptr;
};
