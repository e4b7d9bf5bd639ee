#pragma once
// CVLVictorImage: a BMP or JPEG picture of a screen, loaded by its extension and drawn on a canvas.
// Results: 0 success, 1 nothing loaded (or no such file), 2 an extension other than BMP, JPG and JPEG,
// 3 no canvas; a failed load or conversion gives the image object's code negated.

#include "common/ISImageEx.h"

class CVLVictorImage {
public:
    enum EType { TYPE_NONE = 0, TYPE_BMP = 1, TYPE_JPEG = 2 };

    CVLVictorImage() = default;
    virtual ~CVLVictorImage() = default;
    CVLVictorImage(const CVLVictorImage&) = delete;
    CVLVictorImage& operator=(const CVLVictorImage&) = delete;

    [[nodiscard]] int LoadFile(const char* pszPath);
    /// 0 also when nothing was loaded.
    int FreeImage();
    /// Draws the image from the source point on at (x, y).
    [[nodiscard]] int Draw(IImageCanvas* pCanvas, int x, int y, int xSource = 0, int ySource = 0) const;
    /// 0 without a change when the image already has the size.
    [[nodiscard]] int Resize(int nWidth, int nHeight);
    /// Dithered to the second standard palette (8 x 8 x 4 levels).
    [[nodiscard]] int ReduceTo8Bit();

    bool IsLoaded() const { return m_bLoaded; }
    EType GetType() const { return m_nType; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    const CISImageEx& GetImage() const { return m_image; }

private:
    static EType TypeOfPath(const CString& strPath);
    void TakeSize();

    CISImageEx m_image;
    bool m_bLoaded = false;
    EType m_nType = TYPE_NONE;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitsPerPixel = 0;
};
