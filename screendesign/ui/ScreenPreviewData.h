#pragma once
// One cached picture of a screen: the full-size picture and the last scaled copy drawn.

#include "common/ISImageEx.h"

class CTSYScreenBase;

class CScreenPreviewData {
public:
    explicit CScreenPreviewData(const CTSYScreenBase* pScreen) : m_pScreen(pScreen) {}

    const CTSYScreenBase* m_pScreen;  // the cache key, not owned
    CISImageEx m_Picture;  // 24 bits per pixel
    CISImageEx m_Scaled;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nScaledWidth = 0;
    int m_nScaledHeight = 0;
};
