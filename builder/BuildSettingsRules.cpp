/*
 * Answers the pages' questions from plain values, with no state of its own. A check returns a
 * code; GetCheckText and GetCheckBoxType turn that code into the notice, so a new code needs a
 * case in the first and perhaps a style in the second. The lists and descriptions are constant
 * tables, and the spans handed out point straight into them.
 */
#include "builder/BuildSettingsRules.h"

#include "platform/ui/UserInterface.h"
#include "project/BuildConfig.h"
#include "project/CompressionType.h"

#include <array>
#include <cerrno>
#include <cstdlib>

namespace {

// The value is the exponent of the size in bytes: 2^16 is 64 KB and 2^20 is 1 MB. The steps 17 to
// 19 have no entry, so FindListEntry gives -1 for them.
constexpr std::array kDictionarySizes = {
    SSettingsListEntry{"64 KB", 16},  SSettingsListEntry{"1 MB", 20},   SSettingsListEntry{"2 MB", 21},
    SSettingsListEntry{"4 MB", 22},   SSettingsListEntry{"8 MB", 23},   SSettingsListEntry{"16 MB", 24},
    SSettingsListEntry{"32 MB", 25},  SSettingsListEntry{"64 MB", 26},  SSettingsListEntry{"128 MB", 27},
    SSettingsListEntry{"256 MB", 28}, SSettingsListEntry{"512 MB", 29}, SSettingsListEntry{"1 GB", 30},
};

constexpr std::array kWordSizes = {
    SSettingsListEntry{"8", 8},     SSettingsListEntry{"12", 12},   SSettingsListEntry{"16", 16},
    SSettingsListEntry{"24", 24},   SSettingsListEntry{"32", 32},   SSettingsListEntry{"48", 48},
    SSettingsListEntry{"64", 64},   SSettingsListEntry{"96", 96},   SSettingsListEntry{"128", 128},
    SSettingsListEntry{"192", 192}, SSettingsListEntry{"256", 256}, SSettingsListEntry{"273", 273},
};

// Indexed by segment size mode, so the order of the texts must follow the modes 0 to 5.
constexpr std::array kMediaDescriptions = {
    "Creates a single setup executable on your hard drive suitable for Web, email, LAN, or local distribution.",
    "Creates a setup in 1.44 MB segments suitable for floppy disk distribution.",
    "Creates a setup in 650 MB segments suitable for CD-ROM/R/RW distribution.",
    "Creates a setup in 700 MB segments suitable for CD-ROM/R/RW distribution.",
    "Creates a setup in 2 GB segments suitable for DVD distribution.",
    "Lets you choose a custom segment size.",
};

}  // namespace

bool CBuildSettingsRules::ParseSize(const CString& strText, LONGLONG& nSize)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    // Without this test an empty text would pass as 0, since strtoll stops at once on the closing
    // zero byte.
    if (strTrimmed.IsEmpty())
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good number.
    errno = 0;
    char* pszEnd = nullptr;
    const long long nValue = std::strtoll(strTrimmed.GetString(), &pszEnd, 10);
    // The whole text must be used up: "12" is taken, while "12x" stops at the x and "1.5" at the
    // point. nSize keeps its old value on failure.
    if (errno == ERANGE || *pszEnd != '\0')
        return false;
    nSize = nValue;
    return true;
}

// The limit is counted in units. With a unit of 1048576 bytes it is 2147483648 / 1048576 = 2048,
// so 2048 passes and 2049 is refused.
EBuildSettingsCheck CBuildSettingsRules::CheckCustomSegmentSize(LONGLONG nSize, int nUnit)
{
    if (nSize <= 0)
        return SETTINGS_CHECK_SIZE_NOT_POSITIVE;
    // Divided, not multiplied: a huge typed size must not wrap round to a small one.
    if (nSize > kMaxCustomSegmentBytes / static_cast<LONGLONG>(GetCustomSegSizeUnitBytes(nUnit)))
        return SETTINGS_CHECK_SIZE_ABOVE_2GB;
    return SETTINGS_CHECK_OK;
}

EBuildSettingsCheck CBuildSettingsRules::CheckSetupFile(const SSetupFileFields& fields)
{
    if (fields.strOutputFolder.IsEmpty())
        return SETTINGS_CHECK_NO_OUTPUT_FOLDER;
    if (fields.strFilename.IsEmpty())
        return SETTINGS_CHECK_NO_FILE_NAME;
    // In the other modes the size field is not looked at, so a zero or oversized number left in it
    // does not hold the user up.
    if (!IsCustomSizeEnabled(fields.nSegmentSizeMode))
        return SETTINGS_CHECK_OK;
    return CheckCustomSegmentSize(fields.nCustomSize, fields.nCustomSizeUnit);
}

EBuildSettingsCheck CBuildSettingsRules::CheckResources(const CBuildConfig& config)
{
    return config.m_UseCustomIcon && config.m_CustomIconFile.IsEmpty() ? SETTINGS_CHECK_NO_ICON_FILE
                                                                       : SETTINGS_CHECK_OK;
}

const char* CBuildSettingsRules::GetCheckText(EBuildSettingsCheck nCheck)
{
    switch (nCheck) {
    case SETTINGS_CHECK_NO_OUTPUT_FOLDER:
        return "The output folder cannot be empty.";
    case SETTINGS_CHECK_NO_FILE_NAME:
        return "The setup filename cannot be empty.";
    case SETTINGS_CHECK_SIZE_NOT_POSITIVE:
        return "Custom size must be greater than 0 bytes.";
    case SETTINGS_CHECK_SIZE_ABOVE_2GB:
        return "Custom size must be less than 2 GB";
    case SETTINGS_CHECK_NO_ICON_FILE:
        return "To use the custom icon option, you must enter an icon file.";
    default:
        return "";
    }
}

UINT CBuildSettingsRules::GetCheckBoxType(EBuildSettingsCheck nCheck)
{
    // The missing icon file is shown as information, every other code as a warning.
    return MB_OK | (nCheck == SETTINGS_CHECK_NO_ICON_FILE ? MB_ICONINFORMATION : MB_ICONWARNING);
}

bool CBuildSettingsRules::IsCustomSizeEnabled(int nSegmentSizeMode)
{
    return nSegmentSizeMode == SEGMENT_SIZE_CUSTOM;
}

bool CBuildSettingsRules::AreLzmaSizesEnabled(int nCompressionType)
{
    return nCompressionType == COMPRESSION_LZMA_LOW || nCompressionType == COMPRESSION_LZMA_HIGH;
}

bool CBuildSettingsRules::IsPrivateKeyEnabled(BOOL bCodeSignSetups, int nTool)
{
    // Tool 1 is the "/spc /v" form, whose "/v" names the key file.
    return bCodeSignSetups && nTool == 1;
}

std::span<const SSettingsListEntry> CBuildSettingsRules::GetDictionarySizes()
{
    return kDictionarySizes;
}

std::span<const SSettingsListEntry> CBuildSettingsRules::GetWordSizes()
{
    return kWordSizes;
}

// Gives the first match; -1 means the value has no entry, so callers must test it before using it
// as an index.
int CBuildSettingsRules::FindListEntry(std::span<const SSettingsListEntry> entries, int nValue)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].nValue == nValue)
            return static_cast<int>(i);
    return -1;
}

const char* CBuildSettingsRules::GetMediaDescription(int nSegmentSizeMode)
{
    // Tested while still signed: a negative mode cast to size_t would become a huge index.
    if (nSegmentSizeMode < 0 || nSegmentSizeMode >= static_cast<int>(kMediaDescriptions.size()))
        return "";
    return kMediaDescriptions[static_cast<size_t>(nSegmentSizeMode)];
}
