// The font, image and language stages of CSetupBuilderBase: the fonts the screens and background windows
// use, their images converted into files the setup carries, and one message table per project language.

#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "builder/BuildTimeImageConverter.h"
#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/TextFunctions.h"
#include "common/VLDeleteFiles.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/MainWindowSettings.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYMessageID.h"
#include "screens/TSYScreenBase.h"

#include <array>

namespace {

// The heading font first: it is the one every screen shows.
constexpr std::array kScreenFontOrder = {2, 0, 1, 3, 4};

// Where a table's texts came from, and how many of them became "?" on the way into the code page.
CString MessagesSource(const CString& strPath, int nUnconverted)
{
    // With 3 lost characters in a.msg and code page 1252 the text is (a.msg; 3 character(s) that
    // code page 1252 cannot hold became "?"), with none lost just (a.msg). The leading space lets
    // callers append it straight to a language name.
    CString strSource;
    if (nUnconverted == 0)
        strSource.Format(" (%s)", strPath.GetString());
    else
        strSource.Format(" (%s; %d character(s) that code page %u cannot hold became \"?\")", strPath.GetString(),
                         nUnconverted, CCodePage::GetACP());
    return strSource;
}

}  // namespace

// ---- Fonts ----

int CSetupBuilderBase::CollectFonts()
{
    // Starts from an empty font list, so a second run does not add to the first, and has the
    // excluded faces in place before the first font is offered.
    OutputLine("Collecting fonts...");
    m_Fonts.RemoveAll();
    m_Document.GetExcludedFonts(m_Fonts.m_ExcludedFaces);

    const CMainWindowSettings& window = m_Parts.m_ProjectData.m_MainWindowSettings;
    if (window.m_ShowBackGroundWindow) {
        const struct {
            const CString& strText;
            const CVLFont& font;
        } lines[] = {
            {window.m_Headline, window.m_HeadingFont},
            {window.m_SubHeading, window.m_SubHeadingFont},
            {window.m_Footer, window.m_FooterFont},
        };
        // A line without text is not drawn with its font, so that font is not offered: a window
        // with only a headline offers just m_HeadingFont.
        for (const auto& line : lines)
            if (!line.strText.IsEmpty())
                AddFontLogged(line.font);
    }

    const CObList* lists[] = {&m_Parts.m_BeforeScreens,
                              &m_Parts.m_DuringScreens.m_Screens,
                              &m_Parts.m_AfterScreens,
                              &m_Parts.m_UninstallData.m_AfterScreens,
                              &m_Parts.m_UninstallData.m_DuringScreens.m_Screens,
                              &m_Parts.m_UninstallData.m_BeforeScreens};
    // All six lists are walked whatever the progress and uninstall settings say, unlike in
    // CollectScreenImages, which skips stages that are switched off.
    for (const CObList* pList : lists) {
        if (const int nResult = CollectFontList(*pList); nResult != 0)
            return nResult;
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

int CSetupBuilderBase::CollectFontList(const CObList& screens)
{
    for (const CTSYScreenBase* pScreen : ObjectsOf<const CTSYScreenBase>(screens)) {
        // Only a screen with m_CstFnts set brings fonts of its own; they are offered in the order
        // of kScreenFontOrder, so index 2 goes first and index 4 last.
        if (pScreen->m_StyleData.m_CstFnts)
            for (int nFont : kScreenFontOrder)
                AddFontLogged(pScreen->m_StyleData.m_Fonts[static_cast<size_t>(nFont)]);
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

// A font that forbids embedding is left out with a warning; the build goes on without it.
void CSetupBuilderBase::AddFontLogged(const CVLFont& font)
{
    const CVLTTFInfo description(font.m_FaceName, font.m_Weight, font.m_Italic, font.m_CharSet);
    CString strMessage;
    // There are three outcomes: an added font is logged, a refused one with a message becomes a
    // warning, and a refused one without a message passes silently. Line breaks in the message are
    // replaced so that the warning stays on one log line.
    if (m_Fonts.AddFont(description, &strMessage))
        OutputLine("> Font added: " + font.m_FaceName);
    else if (!strMessage.IsEmpty())
        Warning(ReplaceLineBreaksWithSpaces(strMessage), BUILD_WARN_FONT_NOT_EMBEDDABLE);
}

// ---- Images ----

int CSetupBuilderBase::ProcessUninstallImages(const CString& strFolder)
{
    // Covers the images of installing and uninstalling alike, whatever the name says. The order
    // matters: the image list is emptied, old output files are deleted, images are collected, and
    // only then does ConvertImages write new files into the same folder.
    OutputLine("Building graphic image files into setup...");
    m_Images.RemoveAll();
    OutputLine("> Deleting temporary image files from previous builds...");
    const CString strTrimmed = TrimTrailingSeparators(strFolder);
    for (const char* pszMask : {"VLIMG*.jpg", "VLIMG*.bmp"}) {
        CVLDeleteFiles deleter;
        deleter.m_strSource = JoinPath(strTrimmed, pszMask);
        (void)deleter.Run(FALSE);
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }

    int nResult = CollectScreenImages();
    // Both background images are checked even when the first one fails, so a single run reports
    // both. A later failure replaces an earlier one, but a later success does not: 5 then 7 gives
    // 7, 5 then 0 stays 5.
    if (nResult == 0) {
        OutputLine("> Collecting other images");
        nResult = AddBackgroundImage(m_Parts.m_ProjectData.m_MainWindowSettings, MSG_BACKGROUND_IMAGE);
        if (const int nUninstall =
                AddBackgroundImage(m_Parts.m_UninstallData.m_WindowSettings, MSG_UNINSTALL_BACKGROUND_IMAGE))
            nResult = nUninstall;
    }
    // Conversion starts only when collecting gave 0; otherwise the first stage's result is passed
    // on.
    return nResult != 0 ? nResult : ConvertImages(strFolder);
}

// Walks the stages in the order of the table and stops at the first result that is not 0. In
// practice that means a cancel, because ProcessScreenImages reports a missing image without
// returning an error.
int CSetupBuilderBase::CollectScreenImages()
{
    struct SStage {
        const CObList& screens;
        const char* pszStage;
        bool bUsed;
    };
    // Switches off all three uninstall stages at once; the uninstall progress screens also need
    // their own m_ShowProgress.
    const bool bUninstall = m_Parts.m_UninstallData.m_CreateUninstall != 0;
    const SStage stages[] = {
        {m_Parts.m_BeforeScreens, "Before Installing Screens", true},
        {m_Parts.m_DuringScreens.m_Screens, "During Installiation Screens",
         m_Parts.m_DuringScreens.m_ShowProgress != 0},
        {m_Parts.m_AfterScreens, "After Installing Screens", true},
        {m_Parts.m_UninstallData.m_AfterScreens, "After Uninstalling Screens", bUninstall},
        {m_Parts.m_UninstallData.m_DuringScreens.m_Screens, "During Uninstalliation Screens",
         bUninstall && m_Parts.m_UninstallData.m_DuringScreens.m_ShowProgress != 0},
        {m_Parts.m_UninstallData.m_BeforeScreens, "Before Uninstalling Screens", bUninstall},
    };
    for (const SStage& stage : stages)
        if (stage.bUsed)
            if (const int nResult = ProcessScreenImages(&stage.screens, stage.pszStage); nResult != 0)
                return nResult;
    return 0;
}

// A window that is switched off or does not show an image needs no file and gives 0, even with a
// stale name in m_ImageFile. Otherwise an empty name and a missing file both count as the error
// the caller chose, which lets one method serve the install and the uninstall window.
int CSetupBuilderBase::AddBackgroundImage(const CMainWindowSettings& window, EBuildMessage nMissing)
{
    if (!window.m_ShowBackGroundWindow || window.m_WindowAppearance != WINDOW_APPEARANCE_IMAGE)
        return 0;
    if (window.m_ImageFile.IsEmpty() || !IsExistingFile(window.m_ImageFile))
        return ReportError(nMissing, window.m_ImageFile.GetString());
    m_Images.AddImage(window.m_ImageFile, BUILD_IMAGE_BACKGROUND);
    return 0;
}

int CSetupBuilderBase::ConvertImages(const CString& strFolder)
{
    OutputLine("> Converting images...");
    CBuildTimeImageConverter converter;
    converter.SetOutputFolder(strFolder);
    // An image that cannot be converted is reported and the loop goes on, so one run lists all
    // failures; the return value is not 0 only after a cancel. m_strConvertedPath is set on
    // success alone.
    for (CImageInfo* pImage : ObjectsOf<CImageInfo>(m_Images)) {
        OutputLine(">> Image: " + pImage->m_strSourcePath);
        CString strConverted;
        if (converter.Convert(pImage->m_strSourcePath, strConverted, pImage->m_nUseCode))
            pImage->m_strConvertedPath = strConverted;
        else
            ReportError(MSG_IMAGE_CONVERSION, pImage->m_strSourcePath.GetString(),
                        converter.GetErrorText().GetString());
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

int CSetupBuilderBase::ProcessScreenImages(const CObList* pScreens, const CString& strStage)
{
    if (!pScreens)
        return BUILD_ERR_INTERNAL_POINTER;
    OutputLine("> Collecting images from " + strStage);
    // Each screen offers its top banner, side banner and body image in turn. Missing files are
    // reported through ReportError without ending the loop, so the remaining screens are still
    // examined.
    for (const CTSYScreenBase* pScreen : ObjectsOf<const CTSYScreenBase>(*pScreens)) {
        const CStyleData& style = pScreen->m_StyleData;
        AddBannerImage(*pScreen, style.m_TBIMG, BANNER_TOP, BUILD_IMAGE_TOP_BANNER, MSG_NO_TOP_BANNER);
        AddBannerImage(*pScreen, style.m_SBIMG, BANNER_SIDE, BUILD_IMAGE_SIDE_BANNER, MSG_NO_SIDE_BANNER);
        const CString strBody = m_Document.GetThemeFilePath(style.m_BDIMG, pScreen->m_OverrideProjTheme != 0);
        if (!strBody.IsEmpty()) {
            // A missing body file is an error here only on a screen without a banner. With a
            // banner style set, the path is added even if the file is not there, and ConvertImages
            // is the next to deal with it.
            if (!IsExistingFile(strBody) && pScreen->m_BannerStyle == BANNER_NONE)
                ReportError(MSG_SCREEN_IMAGE, pScreen->m_Name.GetString(), strBody.GetString());
            else
                m_Images.AddImage(strBody, style.m_BDFILL ? BUILD_IMAGE_FILLED_BODY : BUILD_IMAGE_BODY);
        }
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

// An image the screen's banner style does not show is still carried; only the style's own must exist.
void CSetupBuilderBase::AddBannerImage(const CTSYScreenBase& screen, const CString& strImage, int nBannerStyle,
                                       int nKind, EBuildMessage nNoImage)
{
    const CString strPath = m_Document.GetThemeFilePath(strImage, screen.m_OverrideProjTheme != 0);
    // Whether the screen shows this banner decides how strict the checks are. On a BANNER_TOP
    // screen an empty top path gives a warning and a missing top file an error, while an empty
    // side path is ignored and a missing side file is still added.
    const bool bShown = screen.m_BannerStyle == nBannerStyle;
    if (strPath.IsEmpty()) {
        if (bShown)
            ReportWarning(nNoImage, screen.m_Name.GetString());
    } else if (!IsExistingFile(strPath) && bShown) {
        ReportError(MSG_SCREEN_IMAGE, screen.m_Name.GetString(), strPath.GetString());
    } else {
        m_Images.AddImage(strPath, nKind);
    }
}

// ---- Languages ----

int CSetupBuilderBase::ProcessLanguages(const CString& /*strFolder*/)
{
    // The list owns its tables, so those of an earlier run are freed before new ones are made.
    DeleteAllObjects(m_LanguageFiles);
    OutputLine("Processing language modules...");
    const CTSYLanguageMap* pDefault = nullptr;
    bool bCancelled = false;
    // The search ends at the first language marked as default, wherever it stands in the list.
    for (POSITION pos = m_Parts.m_Languages.GetHeadPosition(); pos && !pDefault && !bCancelled;) {
        const auto* pLanguage = static_cast<const CTSYLanguageMap*>(m_Parts.m_Languages.GetNext(pos));
        if (pLanguage->m_Default)
            pDefault = pLanguage;
        bCancelled = TestCancel();
    }
    if (!pDefault)
        return ReportError(MSG_NO_DEFAULT_LANGUAGE);
    if (bCancelled)
        return BUILD_ERR_CANCELLED;
    // The default language must have a messages file, because AddLanguageTable falls back on its
    // texts for languages that have none.
    if (pDefault->m_MsgFile.IsEmpty())
        return ReportError(MSG_NO_DEFAULT_MESSAGES_FILE, pDefault->m_Name.GetString());

    auto* pDefaultTable = new CTSYLanguageFile;
    int nUnconverted = 0;
    if (!CTSYLanguageFile::ReadFromFile(pDefault->m_MsgFile, pDefaultTable, &nUnconverted)) {
        delete pDefaultTable;
        return ReportError(MSG_DEFAULT_MESSAGES_UNREADABLE, pDefault->m_MsgFile.GetString());
    }
    // Set after the read, so the flag holds whatever the file brought with it.
    pDefaultTable->m_Language.m_Default = TRUE;
    // From here the list owns the table; the pointer stays usable as the source of fallback texts
    // below. The default table is therefore the first in the list.
    m_LanguageFiles.AddTail(pDefaultTable);
    OutputLine("> Default language added: " + pDefaultTable->m_Language.m_Name +
               MessagesSource(pDefault->m_MsgFile, nUnconverted));

    // Languages marked as default are passed over, including a second one, so exactly one table
    // carries the default flag. With A (default), B and C the tables come out as A, B, C; with B,
    // A (default) and C as A, B, C too.
    for (const CTSYLanguageMap* pLanguage : ObjectsOf<const CTSYLanguageMap>(m_Parts.m_Languages)) {
        if (!pLanguage->m_Default)
            AddLanguageTable(*pLanguage, *pDefaultTable);
    }
    return 0;
}

// A language without a readable messages file of its own speaks with the default language's texts.
void CSetupBuilderBase::AddLanguageTable(const CTSYLanguageMap& language, const CTSYLanguageFile& defaultTable)
{
    auto* pTable = new CTSYLanguageFile;
    int nUnconverted = 0;
    // An empty file name skips the read and goes straight to the fallback. A failed read ends
    // there as well and is no error; the log line naming the default strings is the only trace of
    // it.
    if (!language.m_MsgFile.IsEmpty() && CTSYLanguageFile::ReadFromFile(language.m_MsgFile, pTable, &nUnconverted)) {
        pTable->m_Language.m_Default = FALSE;
        m_LanguageFiles.AddTail(pTable);
        OutputLine("> Language added: " + pTable->m_Language.m_Name + MessagesSource(language.m_MsgFile, nUnconverted));
        return;
    }
    // A failed read may have left the table partly filled, so the fallback starts with a new one.
    delete pTable;
    pTable = new CTSYLanguageFile;
    // The language keeps its own name and settings; only the message texts come from the default
    // table, under the same IDs.
    pTable->m_Language = language;
    pTable->m_Language.m_Default = FALSE;
    for (const CTSYMessageID* pMessage : ObjectsOf<const CTSYMessageID>(defaultTable.m_Messages)) {
        pTable->AddMessage(pMessage->m_ID, pMessage->m_Text);
    }
    m_LanguageFiles.AddTail(pTable);
    OutputLine("> Language added: " + language.m_Name + " (Using default language strings)");
}
