#pragma once
// The mingw-built dependency chain in a temporary folder, with a fake Wine prefix beside it:
// scanme.exe imports KERNEL32.dll, msvcrt.dll, depa.dll and depb.dll; depa.dll imports depb.dll. The
// prefix holds a "kernel32.dll" (a copy of depb.dll) but no msvcrt.dll. WINEPREFIX is put back afterwards.

#include "platform/tests/PETestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class CDependencyChainFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PE_SKIP_WITHOUT_FIXTURES();
        const char* pszPrefix = std::getenv("WINEPREFIX");
        m_bHadPrefix = pszPrefix != nullptr;
        m_strOldPrefix = pszPrefix ? pszPrefix : "";
        m_strApp = m_temp.PathString("app");
        m_strSystem = m_temp.PathString("prefix/drive_c/windows/system32");
        std::filesystem::create_directories(m_strApp);
        std::filesystem::create_directories(m_strSystem);
        for (const char* pszName : {"scanme.exe", "depa.dll", "depb.dll"})
            std::filesystem::copy_file(petest::Fixture(pszName), m_strApp + "/" + pszName);
        std::filesystem::copy_file(petest::Fixture("depb.dll"), m_strSystem + "/kernel32.dll");
        setenv("WINEPREFIX", m_temp.PathString("prefix").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_bHadPrefix)
            setenv("WINEPREFIX", m_strOldPrefix.c_str(), 1);
        else
            unsetenv("WINEPREFIX");
    }

    CTempTree m_temp;
    std::string m_strApp, m_strSystem, m_strOldPrefix;
    bool m_bHadPrefix = false;
};
