#pragma once
// The large project of the benchmarks: 20,000 file entries, 50 screens and 10 languages, made through the
// document as a user's project would be, and the path its file is saved at.

#include "bench/BenchDocument.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

namespace bench {

constexpr int kFiles = 20000;
constexpr int kScreens = 50;
constexpr int kLanguages = 10;

// The large project, and the path its file is saved at.
struct SBenchProject : SBenchDocument {
    CString strPath;

    SBenchProject()
    {
        strPath = CString((root / "large.ty8").string());
        Fill();
    }

    void Fill()
    {
        CDesignDoc& doc = *pDoc;
        (void)doc.OnNewDocument();
        AddLanguages(doc);
        for (int i = 0; i < kFiles; ++i) {
            auto* pEntry = new CSetupFileData;
            pEntry->m_FileName.Format("file%05d.dll", i);
            pEntry->m_FullName.Format("/home/builder/product/bin/sub%03d/file%05d.dll", i % 200, i);
            pEntry->m_Ext = "dll";
            pEntry->m_Dest.Format("%%AppFolder%%\\bin\\sub%03d", i % 200);
            pEntry->m_Desc = "Library";
            pEntry->m_Size = 4096 + static_cast<ULONGLONG>(i);
            doc.m_Parts.m_ArchiveFiles.AddTail(pEntry);
        }
        for (int i = 0; i < kScreens; ++i) {
            CTSYScreenBase* pScreen = CreateScreenByType(100 + static_cast<UINT>(i % 15) * 5);
            pScreen->m_Name.Format("Screen %02d", i);
            pScreen->SyncLanguages(doc.m_Parts.m_Languages);
            pScreen->AddItemMessageIDs();
            doc.m_Parts.m_BeforeScreens.AddTail(pScreen);
        }
        doc.SyncScreenLanguages();
        doc.m_Parts.m_ProjectData.m_ProjFileSavedVer = doc.m_strProgramVersion;
    }

    // Ten languages, known to the language map so that the screens keep a table for each.
    static void AddLanguages(CDesignDoc& doc)
    {
        for (int i = static_cast<int>(doc.m_Parts.m_Languages.GetCount()); i < kLanguages; ++i) {
            auto* pKnown = new CTSYLanguageMap;
            pKnown->m_Name.Format("Language %02d", i);
            pKnown->m_Primary = 100 + i;
            pKnown->m_Secondary.Add(1);
            doc.m_LanguageMapManager.m_Languages.AddTail(pKnown);
            doc.m_Parts.m_Languages.AddTail(new CTSYLanguageMap(*pKnown));
        }
    }
};

inline SBenchProject& Project()
{
    static SBenchProject s_project;
    return s_project;
}

}  // namespace bench
