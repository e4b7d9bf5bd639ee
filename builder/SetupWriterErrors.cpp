#include "builder/SetupWriterErrors.h"

#include "builder/MessageTable.h"
#include "builder/SetupBuildOutput.h"

#include <cstdarg>

namespace {

// The texts are the system's own, misspellings included: logs and scripts match them.
constexpr CMessageTable<ESetupWriterMessage, WMSG_COUNT> kMessages{{{
    {WMSG_DEPENDENCY_MISSING, WRITER_ERR_DEPENDENCY_FILE, "Dependency file not found: %s"},
    {WMSG_COPY_FAILED, WRITER_ERR_DEPENDENCY_FILE, "File copy failed (%s): %s -> %s"},
    {WMSG_COMPRESSION, WRITER_ERR_COMPRESSION, "%s"},
    {WMSG_CONFIG_OPEN, WRITER_ERR_CONFIG_FILE, "Failed to open config file for writing: %s"},
    {WMSG_CONFIG_WRITE, WRITER_ERR_CONFIG_FILE, "Failed to write config file: %s (%s)"},
    {WMSG_BUILD_TIME, WRITER_ERR_BUILD_TIME,
     "Invalid SOURCE_DATE_EPOCH (a whole number of seconds since 1970 is expected): %s"},
    {WMSG_LAUNCHER_MISSING, WRITER_ERR_RUNTIME, "Failed to find launcher file: %s"},
    {WMSG_LAUNCHER_INVALID, WRITER_ERR_RUNTIME,
     "Launcher file is not a Windows executable (no PE image whose sections lie in the file): %s"},
    {WMSG_LAUNCHER_ADD, WRITER_ERR_RUNTIME, "Failed to add launcher file to archive header: %s"},
    {WMSG_ENGINE_DECRYPT, WRITER_ERR_RUNTIME, "Failed to decrypt setup engine file: %d"},
    {WMSG_RUNTIME_OPEN, WRITER_ERR_RUNTIME, "Failed to open setup executable: %s"},
    {WMSG_ENGINE_ADD, WRITER_ERR_RUNTIME, "Failed to add setup engine file to archive header: %s"},
    {WMSG_ENGINE_KEY, WRITER_ERR_RUNTIME, "Invalid setup engine setting: %s"},
    {WMSG_MARKER, WRITER_ERR_HEADER_FIELD, "Could not add the data marker to the archive header"},
    {WMSG_SEGMENT_FLAG, WRITER_ERR_HEADER_FIELD, "Could not add the multi-segment indicator to the archive header"},
    {WMSG_COMPRESSION_FLAG, WRITER_ERR_HEADER_FIELD,
     "Could not add the compression type indicator to the archive header"},
    {WMSG_ENGINE_SIZE, WRITER_ERR_HEADER_FIELD, "Could not add the setup engine size to the archive header"},
    {WMSG_FILE_TOKEN, WRITER_ERR_FILE_TOKEN, "Error adding file number token to archive header"},
    {WMSG_HEADER_CONFIG, WRITER_ERR_HEADER_CONFIG, "Error adding config file to archive header: %s"},
    {WMSG_HEADER_ICON, WRITER_ERR_HEADER_ICON, "Error adding icon file to archive header: %s"},
    {WMSG_HEADER_IMAGE, WRITER_ERR_HEADER_IMAGE, "Error adding image file to archive header: %s"},
    {WMSG_HEADER_PRIMER, WRITER_ERR_HEADER_PRIMER, "Error adding primer file to archive header: %s"},
    {WMSG_HEADER_WRITE, WRITER_ERR_WRITE, "Could not write to Header info file. (%s)"},
    {WMSG_NAME_TOO_LONG, WRITER_ERR_NAME_TOO_LONG, "Name too long for the setup header (%d bytes, at most %d): %s"},
    {WMSG_SETUP_FILE, WRITER_ERR_SETUP_FILE, "Error adding file to archive: %s (%s)"},
    {WMSG_INVALID_OUTPUT_FOLDER, WRITER_ERR_INVALID_OUTPUT_FOLDER, "Invalid output folder: %s"},
    {WMSG_CREATE_OUTPUT_FOLDER, WRITER_ERR_CREATE_OUTPUT_FOLDER, "Failed to create output folder: %s"},
    {WMSG_FREE_SPACE_UNKNOWN, WRITER_ERR_FREE_SPACE_UNKNOWN, "Could not determine amount of free space on drive: %s"},
    {WMSG_NOT_ENOUGH_SPACE, WRITER_ERR_NOT_ENOUGH_SPACE,
     "There is not enough free space on the drive: %s Required: %s bytes - Available: %s bytes"},
    {WMSG_OPEN_DATA, WRITER_ERR_OPEN_DATA, "Could not open compressed file for reading: %s (%s)"},
    {WMSG_SEEK_DATA, WRITER_ERR_SEEK_DATA, "Could not seek in compressed file: %s (%s)"},
    {WMSG_READ_DATA, WRITER_ERR_READ_DATA, "Failed to read compressed file: %s"},
    {WMSG_WRITE_ARCHIVE, WRITER_ERR_WRITE, "Could not write to archive file. (%s)"},
    {WMSG_WRITE_DEST, WRITER_ERR_WRITE, "Could not write to archive file: %s (%s)"},
    {WMSG_FILE_CHANGED, WRITER_ERR_FILE_CHANGED, "File changed during the build: %s (%s bytes recorded, %s bytes now)"},
    {WMSG_FILE_REWRITTEN, WRITER_ERR_FILE_CHANGED,
     "File changed during the build: %s (its bytes differ from those read before)"},
    {WMSG_SIGNED_SIZE, WRITER_ERR_SIGNED_SIZE, "Could not write the signed size into the setup file: %s (%s)"},
    {WMSG_CHECKSUM, WRITER_ERR_CHECKSUM, "Could not write the checksum into the setup file: %s (%s)"},
    {WMSG_COMMIT, WRITER_ERR_COMMIT, "Could not move the setup file into place: %s (%s)"},
    {WMSG_STAMP_VERSION, WRITER_ERR_STAMP, "Failed to resource stamp setup runtime. (%d) %s"},
    {WMSG_STAMP_ICON, WRITER_ERR_STAMP, "Failed to resource stamp setup runtime (%d) %s"},
    {WMSG_STAMP_WARNING, WRITER_WARN_STAMP, "Warning: Failed to resource stamp setup runtime. (%d) %s"},
    {WMSG_UPX_MISSING, WRITER_ERR_UPX_MISSING, "Error UPX executable not found."},
    {WMSG_UPX_FAILED, WRITER_ERR_UPX_FAILED, "Error UPX compression failed - %d (%d)"},
    {WMSG_SIGN_TOOL, WRITER_ERR_SIGN_TOOL, "Code sign tool executable does not exist: %s\r\n"},
    {WMSG_SIGN_CERTIFICATE_MISSING, WRITER_ERR_SIGN_CERTIFICATE,
     "Code signing certificate file does not exist: %s\r\n"},
    {WMSG_SIGN_CERTIFICATE_UNDEFINED, WRITER_ERR_SIGN_CERTIFICATE, "Code signing certificate not defined.\r\n"},
    {WMSG_SIGN_KEY_MISSING, WRITER_ERR_SIGN_KEY, "Code sign private key file does not exist: %s\r\n"},
    {WMSG_SIGN_KEY_UNDEFINED, WRITER_ERR_SIGN_KEY, "Code sign private key not defined.\r\n"},
    {WMSG_SIGN_FILE, WRITER_ERR_SIGN_FILE, "Code sign output file does not exist: %s\r\n"},
    {WMSG_SIGN_RUN, WRITER_ERR_SIGN_RUN, "Execute program error executing code signing tool - %d (%d)\r\n"},
    {WMSG_SIGN_OPTION, WRITER_ERR_SIGN_OPTION, "Code signing option cannot be passed to osslsigncode: %s\r\n"},
    {WMSG_SEGMENT_RAISED, WRITER_WARN_SEGMENT_RAISED,
     "Custom output file segment size smaller than space needed for primer file(s) and setup executable. Output "
     "file segment size has been increased to: %d bytes"},
    {WMSG_MANIFEST, WRITER_WARN_MANIFEST, "Warning: Failed to write permissions manifest to setup."},
}}};

static_assert(kMessages.IsIndexedById(), "the message table follows the order of ESetupWriterMessage");

}  // namespace

int GetSetupWriterMessageNumber(ESetupWriterMessage nMessage)
{
    return kMessages.GetNumber(nMessage);
}

const char* GetSetupWriterMessageFormat(ESetupWriterMessage nMessage)
{
    return kMessages.GetFormat(nMessage);
}

bool IsSetupWriterWarning(ESetupWriterMessage nMessage)
{
    return kMessages.IsWarning(nMessage);
}

int ReportWriterMessage(ISetupBuildOutput& output, ESetupWriterMessage nMessage, ...)
{
    CString strText;
    va_list args;
    va_start(args, nMessage);
    strText.FormatV(GetSetupWriterMessageFormat(nMessage), args);
    va_end(args);
    const int nNumber = GetSetupWriterMessageNumber(nMessage);
    if (IsSetupWriterWarning(nMessage))
        output.Warning(strText, nNumber);
    else
        output.Error(strText, nNumber);
    return nNumber;
}
