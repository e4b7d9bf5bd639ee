/*
 * Maps each build message to its number and its printf-style text through one table built at
 * compile time. The three functions at the end are plain lookups by EBuildMessage into that table.
 * Related messages share a number: an empty, a too short, a wrongly ended and a slashed setup file
 * name are four messages under BUILD_ERR_SETUP_FILE_NAME. The reverse also occurs: "File missing:
 * %s" stands twice, with one number constant for archive files and another for external files, so
 * the wording alone does not tell the two apart.
 */
#include "builder/BuildErrors.h"

#include "builder/MessageTable.h"
#include "screens/TSYThemeManager.h"

namespace {

// The texts are the system's own, misspellings and double blanks included: logs and scripts match them.
constexpr CMessageTable<EBuildMessage, MSG_COUNT> kMessages{{{
    {MSG_CANCELLED, BUILD_ERR_CANCELLED, "Build cancelled by user"},
    {MSG_INTERNAL_POINTER, BUILD_ERR_INTERNAL_POINTER, "Error invalide internal pointer"},
    {MSG_STAGE_FAILED, 0, "Build step failed: %s"},
    {MSG_TEMP_FOLDER, BUILD_ERR_TEMP_FOLDER, "Could not create temporary build folder in: %s"},
    {MSG_ARCHIVE_OPEN, BUILD_ERR_ARCHIVE_OPEN, "Failed to open setup archive for writing: %s"},
    {MSG_ARCHIVE_SIZE, BUILD_ERR_ARCHIVE_SIZE, "Failed to determine size of archive"},
    {MSG_OVER_2GB, BUILD_WARN_OVER_2GB,
     "Your setup is over 2GB in size. For maximum compatibility  it is highly recommended that you split your "
     "executable up into 2GB segments."},
    {MSG_OUTPUT_FOLDER_EMPTY, BUILD_ERR_OUTPUT_FOLDER, "Output folder cannot be empty."},
    {MSG_OUTPUT_FOLDER_CREATE, BUILD_ERR_OUTPUT_FOLDER, "Output folder does not exist and cannot be created."},
    {MSG_SETUP_NAME_EMPTY, BUILD_ERR_SETUP_FILE_NAME, "Setup file name cannot be empty."},
    {MSG_SETUP_NAME_SHORT, BUILD_ERR_SETUP_FILE_NAME, "Setup file name must be at least 5 characters."},
    {MSG_SETUP_NAME_EXTENSION, BUILD_ERR_SETUP_FILE_NAME, "Setup file name must have the .exe file extension."},
    {MSG_SETUP_NAME_FOLDER, BUILD_ERR_SETUP_FILE_NAME,
     "Setup file name cannot hold \"/\" or \"\\\": the setup is written into the output folder."},
    {MSG_SEGMENT_MODE_UNKNOWN, BUILD_ERR_SEGMENT_SIZE,
     "Unknown output file segment size mode: %d (the modes are 0 to 5)"},
    {MSG_SEGMENT_SIZE_TOO_LARGE, BUILD_ERR_SEGMENT_SIZE,
     "Custom output file segment size is too large: %llu units of %llu bytes do not fit in 64 bits"},
    {MSG_PRE_BUILD_PROGRAM, BUILD_ERR_PRE_BUILD_PROGRAM, "Run before build program \"%s\" does not exist."},
    {MSG_POST_BUILD_PROGRAM, BUILD_ERR_POST_BUILD_PROGRAM, "Run after build program \"%s\" does not exist."},
    {MSG_NO_LANGUAGES, BUILD_ERR_NO_LANGUAGES, "There are no language files included in the project."},
    {MSG_INCLUDE_FILE, BUILD_ERR_INCLUDE_FILE, "Failed to load global include file: %s"},
    {MSG_CONSTANTS_FILE, BUILD_ERR_CONSTANTS_FILE, "Could not locate constants file: %s"},
    {MSG_PLUGIN_SUPPORT_FILE, BUILD_ERR_PLUGIN_SUPPORT_FILE, "Plugin support file: \"%s\" not found."},
    {MSG_PRIMER_FILE, BUILD_ERR_PRIMER_FILE, "Primer file not found: %s"},
    {MSG_PLUGIN, BUILD_ERR_PLUGIN, "Error: Plugin \"%s\" is not available"},
    {MSG_RUNTIME_MODULE_MISSING, BUILD_ERR_RUNTIME_MODULE_MISSING, "Runtime module file not found: %s"},
    {MSG_RUNTIME_MODULE_INVALID, BUILD_ERR_RUNTIME_MODULE_INVALID, "Invalid runtime module file: %s"},
    {MSG_RUNTIME_MODULE_FILE, BUILD_WARN_RUNTIME_MODULE_FILE,
     "Warning: Runtime module file: %s already in file list - leaving existing file."},
    {MSG_UNATTENDED_CONSTANTS_MISSING, BUILD_ERR_UNATTENDED_CONSTANTS_MISSING,
     "Could not find unattended build constants file: %s"},
    {MSG_UNATTENDED_CONSTANTS_UNREADABLE, BUILD_ERR_UNATTENDED_CONSTANTS_UNREADABLE,
     "Could not read build constants file: %s"},
    {MSG_CONSTANT_UNSETTLED, BUILD_ERR_CONSTANT_UNSETTLED,
     "Design time constant \"%s\" cannot be expanded: its value keeps naming constants"},
    {MSG_ARCHIVE_FILE_MISSING, BUILD_ERR_ARCHIVE_FILE_MISSING, "File missing: %s"},
    {MSG_EXTERNAL_FILE_MISSING, BUILD_ERR_EXTERNAL_FILE_MISSING, "File missing: %s"},
    {MSG_ARCHIVE_NOT_A_FILE, BUILD_ERR_ARCHIVE_FILE_MISSING, "Not a regular file (a FIFO, a device or a socket): %s"},
    {MSG_EXTERNAL_NOT_A_FILE, BUILD_ERR_EXTERNAL_FILE_MISSING, "Not a regular file (a FIFO, a device or a socket): %s"},
    {MSG_ARCHIVE_NAME_NOT_HELD, BUILD_ERR_ARCHIVE_FILE_MISSING,
     "The file cannot be named in the code page (a character it lacks, or a \"\\\"): %s"},
    {MSG_EXTERNAL_NAME_NOT_HELD, BUILD_ERR_EXTERNAL_FILE_MISSING,
     "The file cannot be named in the code page (a character it lacks, or a \"\\\"): %s"},
    {MSG_ARCHIVE_UNREADABLE, BUILD_ERR_ARCHIVE_FILE_MISSING, "Cannot be read: %s (%s)"},
    {MSG_EXTERNAL_UNREADABLE, BUILD_ERR_EXTERNAL_FILE_MISSING, "Cannot be read: %s (%s)"},
    {MSG_ARCHIVE_NAME_LEAVES, BUILD_ERR_ARCHIVE_FILE_MISSING,
     "The installed file name leaves its destination folder: \"%s\" (file %s)"},
    {MSG_EXTERNAL_NAME_LEAVES, BUILD_ERR_EXTERNAL_FILE_MISSING,
     "The installed file name leaves its destination folder: \"%s\" (file %s)"},
    {MSG_FILE_SKIPPED, BUILD_WARN_FILE_SKIPPED,
     "File Skipped - Folder reference source file already exists in file list: \"%s%s\""},
    {MSG_SCREEN_IMAGE, BUILD_ERR_SCREEN_IMAGE, "Image file not found (screen: %s): %s"},
    {MSG_NO_TOP_BANNER, BUILD_WARN_NO_TOP_BANNER, "Screen \"%s\" uses top banner style but no image file specified"},
    {MSG_NO_SIDE_BANNER, BUILD_WARN_NO_SIDE_BANNER, "Screen \"%s\" uses side banner style but no image file specified"},
    {MSG_BACKGROUND_IMAGE, BUILD_ERR_BACKGROUND_IMAGE, "Background image was not found: %s"},
    {MSG_UNINSTALL_BACKGROUND_IMAGE, BUILD_ERR_BACKGROUND_IMAGE, "Uninstall Background image was not found: %s"},
    {MSG_NO_THEME, BUILD_ERR_NO_THEME, kMissingThemeText},
    {MSG_IMAGE_CONVERSION, BUILD_ERR_IMAGE_CONVERSION, "Error saving converted image: %s :: %s"},
    {MSG_NO_DEFAULT_LANGUAGE, BUILD_ERR_NO_DEFAULT_LANGUAGE, "There is no default language specified for the project."},
    {MSG_NO_DEFAULT_MESSAGES_FILE, BUILD_ERR_NO_DEFAULT_MESSAGES_FILE,
     "Default language \"%s\" does not have a messages file specified."},
    {MSG_DEFAULT_MESSAGES_UNREADABLE, BUILD_ERR_DEFAULT_MESSAGES_UNREADABLE,
     "Failed to read default messages file: %s."},
    {MSG_SCRIPT, BUILD_ERR_SCRIPT, "Script Error: %s, Line=%d] Error Detail: [%s] in [%s]"},
    {MSG_LOG_FILE, BUILD_ERR_LOG_FILE, "Could not write the build log: %s (%s)"},
    {MSG_TEMP_FOLDER_NAME, BUILD_ERR_TEMP_FOLDER,
     "The temporary folder cannot be named in the code page (a character it lacks, or a \"\\\"): TMPDIR=%s"},
}}};

// Rows are found by position, so they must stand in the order of the enum; this check turns a
// misplaced row into a compile error. If the rows of MSG_PLUGIN_SUPPORT_FILE and MSG_PRIMER_FILE
// changed places, a missing primer file would otherwise be reported with the plugin support text
// and number. A new message needs its enum value and its row at the same place in both lists. The
// check does not cover the fit between a text's conversions and the arguments that callers pass.
static_assert(kMessages.IsIndexedById(), "the message table is indexed by EBuildMessage");

}  // namespace

// The number does not identify the message: MSG_TEMP_FOLDER and MSG_TEMP_FOLDER_NAME both give
// BUILD_ERR_TEMP_FOLDER, so code that must tell them apart has to keep the EBuildMessage.
// MSG_STAGE_FAILED has the number 0, so a 0 from here still belongs to a real message.
int GetBuildMessageNumber(EBuildMessage nMessage)
{
    return kMessages.GetNumber(nMessage);
}

// The caller must supply arguments that match the text in count, order and type. MSG_CANCELLED
// takes none, MSG_SEGMENT_MODE_UNKNOWN one int, MSG_SEGMENT_SIZE_TOO_LARGE two unsigned 64-bit
// values, and MSG_SCRIPT a string, an int and two more strings. MSG_FILE_SKIPPED prints two
// strings with nothing between them, so a separator has to be part of an argument. Changing a
// conversion in the table means changing the calls that format it.
const char* GetBuildMessageFormat(EBuildMessage nMessage)
{
    return kMessages.GetFormat(nMessage);
}

// The kind is asked of the table because the text is no guide to it: MSG_RUNTIME_MODULE_FILE
// begins with "Warning:", while MSG_OVER_2GB and MSG_NO_TOP_BANNER, which also have BUILD_WARN
// numbers, carry no such word.
bool IsBuildWarning(EBuildMessage nMessage)
{
    return kMessages.IsWarning(nMessage);
}
