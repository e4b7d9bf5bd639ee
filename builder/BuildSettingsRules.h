#pragma once
// What the Build Settings pages and the Publish Wizard decide without a window: the checks made when a
// page is left (with their texts, in the order the user meets them), which controls a setting enables,
// the entries of the LZMA size lists and the wizard's media descriptions.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <span>

class CBuildConfig;

/// The outcome of a check; each failure has one text.
enum EBuildSettingsCheck : int {
    SETTINGS_CHECK_OK = 0,
    SETTINGS_CHECK_NO_OUTPUT_FOLDER,
    SETTINGS_CHECK_NO_FILE_NAME,
    SETTINGS_CHECK_SIZE_NOT_POSITIVE,
    SETTINGS_CHECK_SIZE_ABOVE_2GB,
    SETTINGS_CHECK_NO_ICON_FILE,
};

/// One entry of a drop list: its text and the value it stands for.
struct SSettingsListEntry {
    const char* pszText;
    int nValue;
};

/// The Setup File page's fields as typed (the custom size is signed there).
struct SSetupFileFields {
    CString strOutputFolder;
    CString strFilename;
    int nSegmentSizeMode = 0;
    LONGLONG nCustomSize = 0;
    int nCustomSizeUnit = 0;
};

class CBuildSettingsRules {
public:
    static constexpr const char* kNoticeCaption = "Notice";
    /// The largest custom segment: 2 GB, which itself is allowed.
    static constexpr LONGLONG kMaxCustomSegmentBytes = 2147483648LL;

    /// What a size field says of a text that is no whole number.
    static constexpr const char* kNotANumberText = "Please enter an integer.";

    /// The whole number a size field holds, blanks around it allowed; false when it holds none.
    static bool ParseSize(const CString& strText, LONGLONG& nSize);
    /// A custom size in its unit (0 bytes, 1 KB, 2 MB; other units count as bytes): above 0 and at most 2 GB.
    static EBuildSettingsCheck CheckCustomSegmentSize(LONGLONG nSize, int nUnit);
    /// The output folder, the file name, then (only for the custom mode) the size.
    static EBuildSettingsCheck CheckSetupFile(const SSetupFileFields& fields);
    /// A custom icon needs its file.
    static EBuildSettingsCheck CheckResources(const CBuildConfig& config);
    /// The text of a failed check; "" for SETTINGS_CHECK_OK.
    static const char* GetCheckText(EBuildSettingsCheck nCheck);
    /// The box style of a failed check's notice.
    static UINT GetCheckBoxType(EBuildSettingsCheck nCheck);

    static bool IsCustomSizeEnabled(int nSegmentSizeMode);
    /// The dictionary and word sizes apply to both LZMA types only.
    static bool AreLzmaSizesEnabled(int nCompressionType);
    /// The private key belongs to the second tool's form only.
    static bool IsPrivateKeyEnabled(BOOL bCodeSignSetups, int nTool);

    /// "64 KB" to "1 GB" with the dictionary size as a power of two.
    static std::span<const SSettingsListEntry> GetDictionarySizes();
    /// "8" to "273" with the same numbers as values.
    static std::span<const SSettingsListEntry> GetWordSizes();
    /// The index of the entry of that value, or -1.
    static int FindListEntry(std::span<const SSettingsListEntry> entries, int nValue);

    /// The Publish Wizard's description of a segment mode 0 to 5; "" for any other.
    static const char* GetMediaDescription(int nSegmentSizeMode);
};
