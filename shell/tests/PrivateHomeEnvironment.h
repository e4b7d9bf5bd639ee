#pragma once
// The private home of a test program that runs the designer: its own HOME and XDG folders, and
// preferences whose temporary-files folder lies inside the home. One home for the whole program, because
// the directory manager reads the environment once.

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

class CPrivateHomeEnvironment : public ::testing::Environment {
public:
    /// The preference sections written before the temporary-files folder, e.g. "<General>...</General>".
    explicit CPrivateHomeEnvironment(std::string strPreferences = {}) : m_strPreferences(std::move(strPreferences)) {}

    void SetUp() override
    {
        s_pTree = new CTempTree;
        setenv("HOME", s_pTree->MakeFolder("home"), 1);
        setenv("XDG_CONFIG_HOME", s_pTree->Path("home/.config"), 1);
        setenv("XDG_DATA_HOME", s_pTree->Path("home/.local/share"), 1);
        unsetenv("XDG_DOCUMENTS_DIR");  // the documents folder is the home's own
        s_pTree->MakeFolder("temp");
        s_pTree->Write("home/.config/Tessaly/Preferences.xml",
                       "<TSYPreferences>" + m_strPreferences + "<Folders><TempFilesFolder>" +
                           std::string(s_pTree->Path("temp")) + "</TempFilesFolder></Folders></TSYPreferences>");
    }
    void TearDown() override
    {
        delete s_pTree;
        s_pTree = nullptr;
    }

    static CTempTree& Tree() { return *s_pTree; }

private:
    std::string m_strPreferences;
    static inline CTempTree* s_pTree = nullptr;
};

/// The same home for a program that runs the designer as a build script does: without a display.
class CHeadlessHomeEnvironment : public CPrivateHomeEnvironment {
public:
    void SetUp() override
    {
        CPrivateHomeEnvironment::SetUp();
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};
