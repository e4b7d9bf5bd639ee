#pragma once
// Reads the setup configuration file "vlsetup.dat" to its last byte: one framework archive holding fourteen
// items in a fixed order, each read through its records' own archive forms, the last the build time.

#include "platform/base/WinTypes.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CObject;

enum ESetupConfigItem : int {
    CONFIG_GLOBAL_INCLUDES,
    CONFIG_ARCHIVE_FILES,
    CONFIG_EXTERNAL_FILES,
    CONFIG_BEFORE_SCREENS,
    CONFIG_DURING_SCREENS,
    CONFIG_AFTER_SCREENS,
    CONFIG_SESSION_VARIABLES,
    CONFIG_PACKAGES,
    CONFIG_UNINSTALL,
    CONFIG_PROJECT,
    CONFIG_IMAGES,
    CONFIG_FONTS,
    CONFIG_LANGUAGE_FILES,
    CONFIG_BUILD_TIME,
    CONFIG_ITEM_COUNT,
};

/// One archive file as the configuration records it: where its data lies and how to check it.
struct SArchiveFileData {
    CString strName;  // for the report
    ULONGLONG nSize = 0;  // before compression
    ULONGLONG nCompSize = 0;  // bytes in the data area
    DWORD dwCrc = 0;
    bool bStoreOnly = false;  // the data is the file's own bytes
    bool bCrcRecorded = true;  // false for a stored file whose CRC was not computed
};

/// A control placed on a Custom screen: its placement record with the control it names.
struct SPlacedControl {
    int nType = 0;  // 0 when the record names no control of the screen
    int nID = 0;
    CRect rect;
    CString strVariable;  // the session variable an edit field, check box or combo box fills; may be empty
};

/// One screen of the before, while and after lists, for the report.
struct SScreenSummary {
    int nItem = 0;  // the list it is in (ESetupConfigItem)
    CString strName;
    int nKind = 0;
    size_t nControls = 0;
    std::vector<SPlacedControl> placed;  // a Custom screen's placed controls, in tab order
    std::vector<int> items;  // a list screen's item numbers, in display order
    /// Per table of a list screen: its language and each item's first text, in display order.
    std::vector<std::pair<CString, std::vector<CString>>> itemTexts;
};

/// What the file holds, as far as the setup's layout depends on it.
struct SSetupConfig {
    int nItemsRead = 0;  // items read from the start, in order
    std::array<std::optional<size_t>, CONFIG_ITEM_COUNT> itemCounts;  // entries of the list items
    std::vector<SArchiveFileData> archiveFiles;
    std::vector<ULONGLONG> dependencyFileSizes;  // in data order
    std::vector<CString> primerNames;  // file names, without folders
    struct SEventScript {
        CString strName;
        CString strScript;
    };
    std::vector<SEventScript> projectEvents;  // the project's events, in order
    std::vector<SEventScript> uninstallEvents;  // the uninstaller's events, in order
    std::vector<CString> imageNames;  // as the header records name them
    std::vector<SScreenSummary> screens;  // in list order
    std::vector<CString> contents;  // the contents listing, in the file's order
    DWORD dwTimeMarker = 0;
    LONGLONG nBuildTime = 0;

    // While the file is read: the readers' records, and every record of the lists walked, once.
    struct SLoaded {
        std::vector<std::shared_ptr<void>> holders;
        std::set<const CObject*> objects;
    } loaded;
};

class CSetupConfigParser {
public:
    static const char* GetItemName(int nItem);

    /// Parses the decompressed file; false with the fault in strError.
    [[nodiscard]] static bool Parse(const std::vector<BYTE>& bytes, SSetupConfig& config, CString& strError);
};
