#pragma once
// One screen of the gallery: the name and description its file gives, the file's path, and the screen made
// from the file for the preview (owned, deleted with the entry). The loader reads the program's and the
// user's screens folders.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CDesignDoc;
class CTSYScreenBase;

class CScreenGalleryData : public CObject {
public:
    static constexpr const char* kRootElement = "TSY7ScreenData";

    CScreenGalleryData();
    ~CScreenGalleryData() override;

    /// Reads the entry's name and description from a gallery file; false when it is no gallery file.
    /// The stage bits of "GalleryVisiblity" (0 when missing) go to nStages.
    bool ReadHeader(const CString& strPath, int& nStages);
    /// Makes the entry's screen from its file through the document's import, the project's theme applied
    /// when it is installed; false when the file holds no screen.
    bool LoadScreen(CDesignDoc& doc);

    /// Every "*.dat" gallery file of the folder and its subfolders with a name and a stage bit in common
    /// with the mask, each with its screen, in the folders' order; unreadable files are left out.
    static void LoadFolder(CDesignDoc& doc, const CString& strFolder, int nStageMask,
                           std::vector<std::unique_ptr<CScreenGalleryData>>& entries);

    CString m_strName;
    CString m_strDescription;
    CString m_strFile;
    std::unique_ptr<CTSYScreenBase> m_pScreen;
};
