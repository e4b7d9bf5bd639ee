#pragma once
// Font services for tests: the dialog answers what the test scripted and the request is kept.

#include "common/FontServices.h"

#include <cstring>

class CScriptedFontServices : public IFontServices {
public:
    CScriptedFontServices() { SetFontServices(this); }
    ~CScriptedFontServices() override { SetFontServices(nullptr); }
    CScriptedFontServices(const CScriptedFontServices&) = delete;
    CScriptedFontServices& operator=(const CScriptedFontServices&) = delete;

    /// The next dialog's OK with this font and anti-alias state; without it the dialog is cancelled.
    void QueueChoice(const char* pszFace, int nHeight, int nWeight, BYTE nUnderline, int nAntiAliasCheck)
    {
        m_bAnswer = true;
        m_Chosen = {};
        std::strncpy(m_Chosen.lfFaceName, pszFace, LF_FACESIZE - 1);
        m_Chosen.lfHeight = nHeight;
        m_Chosen.lfWeight = nWeight;
        m_Chosen.lfUnderline = nUnderline;
        m_nAntiAlias = nAntiAliasCheck;
    }

    bool ChooseFont(SFontDialogRequest& request) override
    {
        ++m_nShown;
        m_LastRequest = request;
        if (!m_bAnswer)
            return false;
        m_bAnswer = false;
        request.logFont = m_Chosen;
        request.nAntiAliasCheck = m_nAntiAlias;
        return true;
    }
    int GetScreenPixelsPerInch() override { return 96; }

    int m_nShown = 0;
    SFontDialogRequest m_LastRequest;

private:
    bool m_bAnswer = false;
    LOGFONT m_Chosen{};
    int m_nAntiAlias = BST_CHECKED;
};
