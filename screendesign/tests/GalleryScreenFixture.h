#pragma once
// A new project in English, German and French with the program's "Welcome" gallery screen in a stage list:
// three language tables, each with the gallery's own texts.

#include "document/tests/DesignDocFixture.h"

#include "common/ObjectListFunctions.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "screens/TSYScreenBase.h"
#include "shell/DirectoryManager.h"

class CGalleryScreenFixture : public CDesignDocFixture {
protected:
    CGalleryScreenFixture()
    {
        EXPECT_TRUE(Doc().OnNewDocument());
        for (int nPrimary : {7, 12}) {  // German, French
            const CTSYLanguageMap* pKnown = Doc().GetLanguageMap()->FindLanguage(nPrimary, CByteArray());
            EXPECT_NE(pKnown, nullptr);
            auto* pLanguage = new CTSYLanguageMap;
            CTSYLanguageMap::CopyLanguage(pKnown, pLanguage);
            pLanguage->m_Default = FALSE;
            Doc().m_Parts.m_Languages.AddTail(pLanguage);
        }
        const CString strWelcome = m_Dirs.GetAppFolder(APP_FOLDER_SCREENS) + "/Welcome/Welcome.dat";
        EXPECT_TRUE(Doc().ImportScreenFile(&m_Screens, strWelcome));
    }
    ~CGalleryScreenFixture() override { DeleteAllObjects(m_Screens); }

    CTSYScreenBase& Screen() { return *static_cast<CTSYScreenBase*>(m_Screens.GetHead()); }
    CTSYLanguageFile& Table(int n)
    {
        CObList& tables = Screen().GetLanguageFiles();
        return *static_cast<CTSYLanguageFile*>(tables.GetAt(tables.FindIndex(n)));
    }

    CObList m_Screens;
};
