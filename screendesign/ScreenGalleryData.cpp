/*
 * Walks a folder tree and builds a gallery entry, preview screen included, for each file that
 * qualifies. LoadFolder drives it: ReadHeader fills the texts and stores the path, and LoadScreen
 * then imports from that stored path, so the order is fixed. An entry that fails either step is
 * dropped with whatever it had read.
 */
#include "screendesign/ScreenGalleryData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "document/DesignDoc.h"
#include "screens/TSYScreenBase.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

CScreenGalleryData::CScreenGalleryData() = default;
CScreenGalleryData::~CScreenGalleryData() = default;

bool CScreenGalleryData::ReadHeader(const CString& strPath, int& nStages)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement(kRootElement))
        return false;
    m_strFile = strPath;
    (void)XmlReadStringElem(doc, "Name", m_strName);
    (void)XmlReadStringElem(doc, "Description", m_strDescription);
    nStages = 0;
    (void)XmlReadIntElem(doc, "GalleryVisiblity", nStages);
    return true;
}

bool CScreenGalleryData::LoadScreen(CDesignDoc& doc)
{
    CObList scratch;
    const bool bImported = doc.ImportScreenFile(&scratch, m_strFile);
    // The import delivers into a scratch list, and the first screen passes to the entry.
    if (bImported)
        m_pScreen.reset(static_cast<CTSYScreenBase*>(scratch.RemoveHead()));
    // Whatever else the import put in the list is deleted here, also after a failed import, since
    // the list does not own its objects.
    while (!scratch.IsEmpty())
        delete scratch.RemoveHead();
    if (!bImported)
        return false;
    // If the project's theme is not found, the screen keeps the look it was imported with.
    if (const CTSYThemeData* pTheme = doc.m_ThemeManager.FindTheme(doc.m_Parts.m_ProjectData.m_ProjectTheme))
        (void)doc.m_ThemeManager.ApplyThemeToScreen(m_pScreen.get(), pTheme, doc.m_Parts.m_ProjectData.m_ProjectTheme);
    return true;
}

void CScreenGalleryData::LoadFolder(CDesignDoc& doc, const CString& strFolder, int nStageMask,
                                    std::vector<std::unique_ptr<CScreenGalleryData>>& entries)
{
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error_code overloads a missing or unreadable folder ends the walk instead of
    // throwing, and the files found up to then are still used.
    for (fs::recursive_directory_iterator it(strFolder.GetString(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && CString(it->path().extension().string().c_str()).CompareNoCase(".dat") == 0)
            files.push_back(it->path());
    std::sort(files.begin(), files.end());  // the folder's own order is none
    for (const fs::path& file : files) {
        auto pEntry = std::make_unique<CScreenGalleryData>();
        int nStages = 0;
        // The tests run in this order so that a screen is imported only for a named file with a
        // matching stage. Stages 3 against mask 4 share no bit, and a file without stages has 0,
        // which matches no mask.
        if (!pEntry->ReadHeader(file.string().c_str(), nStages) || pEntry->m_strName.IsEmpty() ||
            (nStages & nStageMask) == 0 || !pEntry->LoadScreen(doc))
            continue;
        entries.push_back(std::move(pEntry));
    }
}
