#pragma once
// A document over the program data folder of the source tree and a per-user folder of its own, with the
// recording user interface answering its boxes and a profile of its own; a file list that counts its
// emptyings.

#include "document/DesignDoc.h"
#include "document/IDesignFileView.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/SetupFileData.h"
#include "shell/AppProfile.h"
#include "shell/DesignAppState.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A file list that counts how often the document emptied it.
class CFakeView : public IDesignFileView {
public:
    explicit CFakeView(int nKind) : m_nKind(nKind) {}
    int GetViewKind() const override { return m_nKind; }
    void DeleteAllItems() override { ++m_nCleared; }
    int m_nKind;
    int m_nCleared = 0;
};

class CDesignDocFixture : public testing::Test {
protected:
    CDesignDocFixture()
        : m_Profile(m_Tree.Path("user/AppData.ini")),
          m_Dirs(TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user"))
    {
        SetAppProfile(&m_Profile);
        GetDesignAppState() = CDesignAppState();
    }
    ~CDesignDocFixture() override
    {
        m_pDoc.reset();
        SetAppProfile(nullptr);
        GetDesignAppState() = CDesignAppState();
    }

    /// The document, built on first use.
    CDesignDoc& Doc()
    {
        if (!m_pDoc)
            m_pDoc = std::make_unique<CDesignDoc>(m_Dirs);
        return *m_pDoc;
    }

    /// A new project with one archive file per name.
    CDesignDoc& NewProjectWithFiles(std::initializer_list<const char*> names)
    {
        EXPECT_TRUE(Doc().OnNewDocument());
        for (const char* pszName : names)
            AddFile(pszName);
        return Doc();
    }

    CSetupFileData& AddFile(const char* pszName, const char* pszDest = "%AppFolder%")
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FileName = pszName;
        pEntry->m_FullName = CString("/src/") + pszName;
        pEntry->m_Dest = pszDest;
        Doc().m_Parts.m_ArchiveFiles.AddTail(pEntry);
        return *pEntry;
    }

    std::string SavedText(const char* pszName)
    {
        EXPECT_TRUE(Doc().WriteProjectFile(m_Tree.Path(pszName)));
        return m_Tree.Read(pszName);
    }

    CTempTree m_Tree;
    CRecordingUserInterface m_UI;
    CAppProfile m_Profile;
    CDirectoryManager m_Dirs;
    std::unique_ptr<CDesignDoc> m_pDoc;
};
