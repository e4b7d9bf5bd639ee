#pragma once
// The screen gallery: the program's and the user's gallery screens that suit the asking stage, sorted by
// name, with the first selected one's description and a live preview. OK needs a selection (exactly one
// in single-selection mode) and hands back the chosen files in list order. It keeps its placement.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/StringList.h"

#include <memory>
#include <vector>

class CDesignDoc;
class CScreenGalleryData;
class CScreenPreviewWindow;
class wxListBox;
class wxStaticText;

class CAddScreenGallery : public CVLResizeDialog {
public:
    enum { IDD = 213, ID_SCREEN_LIST = 1002, ID_DESCRIPTION = 1278, ID_PREVIEW = 1069 };
    static constexpr const char* kCaption = "Screen Gallery";
    static constexpr const char* kPlacementKey = "ScreensGallery";

    CAddScreenGallery(wxWindow* pParent, CDesignDoc& doc);
    ~CAddScreenGallery() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int m_nStageMask = 15;
    bool m_bSingleSelection = false;
    CStringList m_ChosenFiles;  // after OK

    wxListBox* GetScreenList() const { return m_pList; }
    wxStaticText* GetDescription() const { return m_pDescription; }
    CScreenPreviewWindow* GetPreview() const { return m_pPreview; }
    /// Shows the first selected entry's description and screen; nothing changes without a selection.
    void UpdateDescriptionAndPreview();

private:
    void CreateControls();
    void OnHelp(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    std::vector<std::unique_ptr<CScreenGalleryData>> m_Entries;
    wxListBox* m_pList = nullptr;
    wxStaticText* m_pDescription = nullptr;
    CScreenPreviewWindow* m_pPreview = nullptr;
};
