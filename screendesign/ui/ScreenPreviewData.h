#pragma once
// One cached picture of a screen: the full-size picture and its scaled copy last drawn.

#include "common/ISImageEx.h"
#include "platform/ui/wx/RgbSurface.h"

class CTSYScreenBase;

class CScreenPreviewData {
public:
    explicit CScreenPreviewData(const CTSYScreenBase* pScreen) : m_pScreen(pScreen) {}

    const CTSYScreenBase* m_pScreen;  // the cache key, not owned
    CISImageEx m_Picture;  // 24 bits per pixel
    CRgbSurface m_Scaled;  // its own, so that going back to the screen shows its picture
    int m_nWidth = 0;
    int m_nHeight = 0;
};
