#include "screens/TSYScreenScrollingText.h"

#include "screens/KindControls.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYCtrlScrollingText.h"

IMPLEMENT_SERIAL(CTSYScreenScrollingText, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kTextID = 400;
constexpr const char* kBodyMessage = "IDS_CTRL_SCROLLTEXT_BODY";
constexpr const char* kFileMessage = "IDS_CTRL_SCROLLTEXT_FILE";
}  // namespace

CTSYScreenScrollingText::CTSYScreenScrollingText()
{
    CTSYScreenScrollingText::ResetToDefaults();
}

void CTSYScreenScrollingText::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_SCROLLING_TEXT;
    AppendKindScrollingText(*this, kTextID, 1, kBodyMessage);
}

void CTSYScreenScrollingText::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kBodyMessage, "Insert your text here...");
    SetTableMessage(table, kFileMessage, "");
}

void CTSYScreenScrollingText::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    auto* pText = FindKindControl<CTSYCtrlScrollingText>(*this, kTextID);
    if (!pText)
        return;
    SetKindControlText(*this, pText, kBodyMessage);
    pText->m_Rect = m_rcControlArea;
    if (pText->m_SpecifyType != 0)
        return;
    pText->m_FilePath = GetExpandedMessageText(kFileMessage);
    CString strContents;
    const int nResult = LoadTextFile(pText->m_FilePath, strContents);
    pText->SetText(nResult == LOADTEXT_OK ? ExpandScreenText(strContents)
                                          : FormatTextFileError(nResult, pText->m_FilePath));
}
