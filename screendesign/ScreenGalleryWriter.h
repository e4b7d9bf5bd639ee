#pragma once
// Adds a screen to the user's gallery: a folder named after the gallery name holding "<name>.dat" (root
// "TSY7ScreenData": name, description, the stages whose pages offer it, the screen without its texts) and
// one "<language name>.xml" per table of the screen, each written through a temporary file. The screen keeps
// the gallery name as its template name.

#include "platform/mfc/String.h"

class CTSYScreenBase;

/// The stage bits a gallery screen stores in "GalleryVisiblity".
enum EGalleryStage : int {
    GALLERY_BEFORE_INSTALLING = 1,
    GALLERY_AFTER_INSTALLING = 2,
    GALLERY_BEFORE_UNINSTALLING = 4,
    GALLERY_AFTER_UNINSTALLING = 8,
    GALLERY_WHILE_INSTALLING = 16,
    GALLERY_WHILE_UNINSTALLING = 32,
};

class CScreenGalleryWriter {
public:
    static constexpr int kBeforeAndAfterStages = 15;

    /// The stages as stored: none chosen stands for the four before and after stages.
    static int GetStoredStages(int nChosenStages);
    /// "<folder>/<name>".
    static CString GetScreenFolder(const CString& strUserScreens, const CString& strName);

    /// Writes the gallery screen; a failure shows its box ("Failed to create folder: ", "Failed to create
    /// file: ", "Failed to save language file: "). A Progress Bars screen offered only on while stages is
    /// switched to while-installing mode first. False when the ".dat" file was not written.
    static bool Write(CTSYScreenBase& screen, const CString& strUserScreens, const CString& strName,
                      const CString& strDescription, int nChosenStages);
};
