#pragma once
// Reads the setup configuration file "vlsetup.dat": one framework archive holding fourteen items in a
// fixed order, the last the build time. Each item has a reader over the records' own archive forms; the
// items are read from the start while there is a reader for the next one, and what follows stays opaque,
// with only the build time at the end of the file checked. The screen lists and the uninstall settings
// have no reader yet: their records join with SetReader (and in the constructor) when they exist.

#include "platform/mfc/String.h"
#include "platform/mfc/WinTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CArchive;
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
    CString strName;             // for the report
    ULONGLONG nSize = 0;         // before compression
    ULONGLONG nCompSize = 0;     // bytes in the data area
    DWORD dwCrc = 0;
    bool bStoreOnly = false;     // the data is the file's own bytes
    bool bCrcRecorded = true;    // false for a stored file whose CRC was not computed
};

/// What the readers found. A field stays empty until the reader of its item has run.
struct SSetupConfig {
    int nItemsRead = 0;  // items read from the start, in order
    std::array<std::optional<size_t>, CONFIG_ITEM_COUNT> itemCounts;  // entries of the list items read
    std::optional<std::vector<SArchiveFileData>> archiveFiles;
    std::optional<std::vector<ULONGLONG>> dependencyFileSizes;  // in data order
    std::optional<std::vector<CString>> primerNames;            // file names, without folders
    std::optional<std::vector<CString>> imageNames;             // as the header records name them
    DWORD dwTimeMarker = 0;
    LONGLONG nBuildTime = 0;
    ULONGLONG nOpaqueBytes = 0;  // between the last item read and the build time
    struct SLoaded {
        std::vector<std::shared_ptr<void>> holders;  // the readers' records while the file is read
        std::set<const CObject*> objects;            // every record of the lists walked, once
    } loaded;
};

/// Reads one item; a fault throws (the archive's own exceptions, or std::runtime_error with the text).
using ConfigItemReader = std::function<void(CArchive& ar, SSetupConfig& config)>;

class CSetupConfigParser {
public:
    /// With the readers of the record classes that exist.
    CSetupConfigParser();

    void SetReader(ESetupConfigItem nItem, ConfigItemReader reader);
    static const char* GetItemName(int nItem);

    /// Parses the decompressed file; false with the fault in strError.
    [[nodiscard]] bool Parse(const std::vector<BYTE>& bytes, SSetupConfig& config, CString& strError) const;

private:
    [[nodiscard]] bool ReadItems(const std::vector<BYTE>& bytes, SSetupConfig& config, ULONGLONG& nUsed,
                                 CString& strError) const;
    [[nodiscard]] static bool CheckTail(const std::vector<BYTE>& bytes, ULONGLONG nUsed, SSetupConfig& config,
                                        CString& strError);

    std::array<ConfigItemReader, CONFIG_ITEM_COUNT> m_readers;
};
