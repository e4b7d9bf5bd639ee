#pragma once
// The picture chooser of the background-window pages: the image file dialog with its preview, on the
// graphic file types the setup window can show.

#include "platform/mfc/String.h"

class CImageFileChoice {
public:
    static constexpr const char* kInitialName =
        "*.apm; *.bmp; *.emf; *.gif; *.jpg; *.pcd; *.pcx; *.png; *.psd; *.tga; *.tif; *.wmf";
    static constexpr const char* kTitle = "Select Image File";
    static constexpr const char* kFilter =
        "All Graphic Files|*.apm; *.bmp; *.emf; *.gif; *.jpg; *.pcd; *.pcx; *.png; *.psd; *.tga; *.tif; *.wmf|"
        "Aldus Placeable Metafile (*.apm)|*.apm|Microsoft Bitmap (*.bmp)|*.bmp|"
        "Windows Enhanced Metafile (*.emf)|*.emf|Graphics Interchange Format (*.gif)|*.gif|"
        "JPG Images (*.jpg;*.jpeg)|*.jpg; *.jpeg|Photo-CD (*.pcd)|*.pcd|ZSoft Paintbrush (*.pcx)|*.pcx|"
        "Portable Network Graphics (*.png)|*.png|Adobe Photoshop (*.psd)|*.psd|Truevision (*.tga)|*.tga|"
        "Aldus Corporation format TIFF (*.tif)|*.tif|Windows Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||";

    /// True with the chosen, non-empty path; otherwise the path is left as it was.
    static bool Browse(CString& strPath);
};
