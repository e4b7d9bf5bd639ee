#pragma once
// The numbers the setup writer reports and the texts of its messages. One number may carry several
// texts, so every message has its own id; the table of SetupWriterErrors.cpp pairs each id with its
// number and its printf text. The numbers the writer shares with the pipeline (the cancel, the missing
// builder, an output file that cannot be opened) are those of BuildErrors.h.

#include "platform/mfc/String.h"

class ISetupBuildOutput;

enum ESetupWriterError : int {
    WRITER_OK = 0,
    WRITER_ERR_DEPENDENCY_FILE = 2090,
    WRITER_ERR_COMPRESSION = 2091,
    WRITER_ERR_CONFIG_FILE = 3010,
    WRITER_ERR_BUILD_TIME = 3011,
    WRITER_ERR_RUNTIME = 3013,
    WRITER_ERR_HEADER_FIELD = 3014,
    WRITER_ERR_FILE_TOKEN = 3015,
    WRITER_ERR_HEADER_CONFIG = 3017,
    WRITER_ERR_HEADER_IMAGE = 3018,
    WRITER_ERR_HEADER_PRIMER = 3019,
    WRITER_ERR_SETUP_FILE = 3020,
    WRITER_ERR_HEADER_ICON = 3026,
    WRITER_ERR_INVALID_OUTPUT_FOLDER = 3030,
    WRITER_ERR_CREATE_OUTPUT_FOLDER = 3031,
    WRITER_ERR_NOT_OPEN = 3032,  // result only
    WRITER_ERR_FREE_SPACE_UNKNOWN = 3033,
    WRITER_ERR_NOT_ENOUGH_SPACE = 3035,
    WRITER_ERR_OPEN_DATA = 3037,
    WRITER_ERR_SEEK_DATA = 3038,
    WRITER_ERR_READ_DATA = 3039,
    WRITER_ERR_WRITE = 3040,
    WRITER_ERR_SIGNED_SIZE = 3041,
    WRITER_ERR_NAME_TOO_LONG = 3042,
    WRITER_ERR_FILE_CHANGED = 3043,
    WRITER_ERR_COMMIT = 3044,
    WRITER_ERR_CHECKSUM = 3045,
    WRITER_ERR_STAMP = 4100,
    WRITER_ERR_UPX_MISSING = 4200,
    WRITER_ERR_UPX_FAILED = 4201,
    WRITER_ERR_SIGN_TOOL = 4300,
    WRITER_ERR_SIGN_CERTIFICATE = 4301,
    WRITER_ERR_SIGN_KEY = 4302,
    WRITER_ERR_SIGN_FILE = 4303,
    WRITER_ERR_SIGN_RUN = 4304,
    WRITER_ERR_SIGN_OPTION = 4305,
};

enum ESetupWriterWarning : int {
    WRITER_WARN_SEGMENT_RAISED = 7003,
    WRITER_WARN_MANIFEST = 7250,
    WRITER_WARN_STAMP = 7401,
};

/// Every message the writer reports with a number.
enum ESetupWriterMessage : int {
    WMSG_DEPENDENCY_MISSING,
    WMSG_COPY_FAILED,
    WMSG_COMPRESSION,
    WMSG_CONFIG_OPEN,
    WMSG_CONFIG_WRITE,
    WMSG_BUILD_TIME,
    WMSG_LAUNCHER_MISSING,
    WMSG_LAUNCHER_INVALID,
    WMSG_LAUNCHER_ADD,
    WMSG_ENGINE_DECRYPT,
    WMSG_RUNTIME_OPEN,
    WMSG_ENGINE_ADD,
    WMSG_ENGINE_KEY,
    WMSG_MARKER,
    WMSG_SEGMENT_FLAG,
    WMSG_COMPRESSION_FLAG,
    WMSG_ENGINE_SIZE,
    WMSG_FILE_TOKEN,
    WMSG_HEADER_CONFIG,
    WMSG_HEADER_ICON,
    WMSG_HEADER_IMAGE,
    WMSG_HEADER_PRIMER,
    WMSG_HEADER_WRITE,
    WMSG_NAME_TOO_LONG,
    WMSG_SETUP_FILE,
    WMSG_INVALID_OUTPUT_FOLDER,
    WMSG_CREATE_OUTPUT_FOLDER,
    WMSG_FREE_SPACE_UNKNOWN,
    WMSG_NOT_ENOUGH_SPACE,
    WMSG_OPEN_DATA,
    WMSG_SEEK_DATA,
    WMSG_READ_DATA,
    WMSG_WRITE_ARCHIVE,
    WMSG_WRITE_DEST,
    WMSG_FILE_CHANGED,
    WMSG_FILE_REWRITTEN,
    WMSG_SIGNED_SIZE,
    WMSG_CHECKSUM,
    WMSG_COMMIT,
    WMSG_STAMP_VERSION,
    WMSG_STAMP_ICON,
    WMSG_STAMP_WARNING,
    WMSG_UPX_MISSING,
    WMSG_UPX_FAILED,
    WMSG_SIGN_TOOL,
    WMSG_SIGN_CERTIFICATE_MISSING,
    WMSG_SIGN_CERTIFICATE_UNDEFINED,
    WMSG_SIGN_KEY_MISSING,
    WMSG_SIGN_KEY_UNDEFINED,
    WMSG_SIGN_FILE,
    WMSG_SIGN_RUN,
    WMSG_SIGN_OPTION,
    WMSG_SEGMENT_RAISED,
    WMSG_MANIFEST,
    WMSG_COUNT
};

/// The number a message is reported with.
int GetSetupWriterMessageNumber(ESetupWriterMessage nMessage);
/// The message's printf text.
const char* GetSetupWriterMessageFormat(ESetupWriterMessage nMessage);
/// Whether the message is reported as a warning.
bool IsSetupWriterWarning(ESetupWriterMessage nMessage);

/// Formats the message with the arguments, reports it through the output as an error or a warning and
/// returns its number.
int ReportWriterMessage(ISetupBuildOutput& output, ESetupWriterMessage nMessage, ...);
