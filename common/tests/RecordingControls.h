#pragma once
// Progress bar and label stand-ins that record what headless work showed, and can act on a position.

#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"

#include <functional>
#include <vector>

class CRecordingProgressBar : public IProgressBar {
public:
    void SetRange(int nLower, int nUpper) override
    {
        m_nLower = nLower;
        m_nUpper = nUpper;
    }
    void SetPos(int nPos) override
    {
        m_positions.push_back(nPos);
        if (m_onPos)
            m_onPos(nPos);
    }

    int m_nLower = -1;
    int m_nUpper = -1;
    std::vector<int> m_positions;
    std::function<void(int)> m_onPos;
};

class CRecordingLabel : public ITextLabel {
public:
    void SetText(const CString& strText) override { m_texts.push_back(strText); }
    std::vector<CString> m_texts;
};
