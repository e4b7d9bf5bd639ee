#pragma once
// Turns one image of a screen or background window into the file the setup carries: a JPEG stays a JPEG,
// every other picture becomes a 24-bit BMP, and banners and bodies are cut to the screen's 497 by 362
// pixels. The files are named "VLIMG<n>.JPG" or "VLIMG<n>.BMP" in the output folder.

#include "platform/mfc/String.h"

/// The kinds of image the build gathers.
enum EBuildImageKind : int {
    BUILD_IMAGE_TOP_BANNER = 1,
    BUILD_IMAGE_SIDE_BANNER = 2,
    BUILD_IMAGE_BODY = 3,
    BUILD_IMAGE_FILLED_BODY = 4,
    BUILD_IMAGE_BACKGROUND = 5,
};

constexpr int kBuildImageMaxWidth = 497;
constexpr int kBuildImageMaxHeight = 362;

class CBuildTimeImageConverter {
public:
    CBuildTimeImageConverter() = default;
    virtual ~CBuildTimeImageConverter() = default;

    /// Where the converted files go; an empty or missing folder means the system's temporary folder.
    void SetOutputFolder(const CString& strFolder) { m_strOutputFolder = strFolder; }
    /// Writes the converted image and gives its path; false with the error text set when the source is
    /// missing or cannot be loaded, false with the text unchanged when writing fails.
    [[nodiscard]] bool Convert(const CString& strSource, CString& strConverted, int nKind);
    /// The first "VLIMG<n>" name from 1 on that names no file in the output folder.
    CString MakeOutputName(bool bJpeg) const;
    const CString& GetErrorText() const { return m_strErrorText; }

private:
    CString GetOutputFolder() const;

    CString m_strOutputFolder;
    CString m_strErrorText;
};
