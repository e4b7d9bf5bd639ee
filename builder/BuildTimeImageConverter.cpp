/*
 * Loads a picture, brings it to 24 bits, cuts it if its kind asks for that, and writes the result
 * under a free name. bChanged records whether the pixels were touched, which decides between
 * copying the source and saving anew.
 */
#include "builder/BuildTimeImageConverter.h"

#include "builder/BuildFolder.h"
#include "common/ISImageEx.h"
#include "common/PathHelpers.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>

namespace {

// Banners and bodies fill at most the screen; a top banner keeps its right end, where its picture sits.
CRect GetCutRect(const CISImageEx& image, int nKind)
{
    const int nWidth = image.GetWidth();
    const int nHeight = image.GetHeight();
    const int nBottom = nHeight < kBuildImageMaxHeight ? nHeight : kBuildImageMaxHeight;
    if (nKind == BUILD_IMAGE_TOP_BANNER) {
        // A banner 600 pixels wide is cut from 600 - 497 = 103 to 600.
        const int nLeft = nWidth > kBuildImageMaxWidth ? nWidth - kBuildImageMaxWidth : 0;
        return CRect(nLeft, 0, nWidth, nBottom);
    }
    return CRect(0, 0, nWidth < kBuildImageMaxWidth ? nWidth : kBuildImageMaxWidth, nBottom);
}

bool IsCutKind(int nKind)
{
    // Relies on the four cut kinds being numbered 1 to 4 without a gap; a background, 5, keeps its
    // size.
    return nKind >= BUILD_IMAGE_TOP_BANNER && nKind <= BUILD_IMAGE_FILLED_BODY;
}

bool NeedsCut(const CISImageEx& image, int nKind)
{
    return IsCutKind(nKind) && (image.GetWidth() > kBuildImageMaxWidth || image.GetHeight() > kBuildImageMaxHeight);
}

}  // namespace

bool CBuildTimeImageConverter::Convert(const CString& strSource, CString& strConverted, int nKind)
{
    // Emptied first, so that a failure leaves no path from an earlier call.
    strConverted.Empty();
    if (strSource.IsEmpty()) {
        m_strErrorText = "Source path is empty.";
        return false;
    }
    if (!IsExistingPath(strSource)) {
        m_strErrorText = "File not found.";
        return false;
    }
    CISImageEx image;
    if (const UINT nCode = image.LoadFile(strSource); nCode != 0) {
        m_strErrorText.Format("Failed to load image. Code %u", nCode);
        return false;
    }

    // A grey JPEG counts as one too; if it is not 24-bit it is converted and saved as a JPEG
    // again.
    const bool bJpeg = image.GetFormat() == ISFMT_JPEG || image.GetFormat() == ISFMT_JPEG_GREY;
    bool bChanged = false;
    if (image.GetBitDepth() != 24) {
        if (image.ConvertTo24Bit() != 0)
            return false;
        bChanged = true;
    }
    if (NeedsCut(image, nKind)) {
        if (image.Crop(GetCutRect(image, nKind)) != 0)
            return false;
        bChanged = true;
    }

    const CString strOut = MakeOutputName(bJpeg);
    // An untouched JPEG is copied, since encoding it again would lose quality. copy_file fails if
    // the target exists, hence the free name.
    if (bJpeg && !bChanged) {
        std::error_code error;
        std::filesystem::copy_file(ToNativePath(strSource.GetString()), ToNativePath(strOut.GetString()), error);
        if (error) {
            m_strErrorText = "Failed to copy image file.";
            return false;
        }
    } else if (image.SaveFile(strOut, bJpeg ? ISFMT_JPEG : ISFMT_BMP) != 0) {
        return false;
    }
    strConverted = strOut;
    return true;
}

CString CBuildTimeImageConverter::MakeOutputName(bool bJpeg) const
{
    const CString strFolder = GetOutputFolder();
    // The name is not reserved: until a file is written there, a second call gives the same one.
    for (int n = 1;; ++n) {
        CString strName;
        strName.Format("VLIMG%d.%s", n, bJpeg ? "JPG" : "BMP");
        const CString strPath = JoinPath(strFolder, strName);
        if (!IsExistingPath(strPath))
            return strPath;
    }
}

CString CBuildTimeImageConverter::GetOutputFolder() const
{
    const CString strFolder = IsExistingFolder(m_strOutputFolder) ? m_strOutputFolder : GetSystemTempFolder();
    return TrimTrailingSeparators(strFolder);
}
