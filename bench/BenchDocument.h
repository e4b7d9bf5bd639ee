/*
 * Sets up a temporary folder, a profile registered for the whole program and a document built on
 * them in the constructor, and takes them down in the destructor. Benchmarks derive from it and
 * work through pDoc and root.
 */
#pragma once
// A per-user folder, profile and document for a whole benchmark run, in a temporary folder that goes
// with it.

#include "document/DesignDoc.h"
#include "platform/ui/RecordingUserInterface.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

struct SBenchDocument {
    std::filesystem::path root;
    CRecordingUserInterface ui;
    std::unique_ptr<CAppProfile> pProfile;
    std::unique_ptr<CDirectoryManager> pDirs;
    std::unique_ptr<CDesignDoc> pDoc;

    SBenchDocument()
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it can
        // change.
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "user");
        pProfile = std::make_unique<CAppProfile>(CString((root / "user/AppData.ini").string()));
        SetAppProfile(pProfile.get());
        pDirs = std::make_unique<CDirectoryManager>(TESSALY_SOURCE_DATA_DIR, CString((root / "user").string()));
        pDoc = std::make_unique<CDesignDoc>(*pDirs);
    }
    ~SBenchDocument()
    {
        // The document goes before the directory manager it was built from, and the registered
        // pointer is cleared before pProfile is freed.
        pDoc.reset();
        SetAppProfile(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    SBenchDocument(const SBenchDocument&) = delete;
    SBenchDocument& operator=(const SBenchDocument&) = delete;
};
