// The output tools of CSetupArchiveWriter: the manifest of the execution level, packing, resource
// stamping of the launcher and code signing.

#include "builder/SetupArchiveWriter.h"

#include "builder/CodeSignCommand.h"
#include "builder/SetupBuildOutput.h"
#include "builder/SetupBuilderReceiver.h"
#include "builder/SetupWriterErrors.h"
#include "builder/SetupWriterFiles.h"
#include "builder/SourceDateEpoch.h"
#include "builder/VLResourceReplace.h"
#include "common/ManifestInjection.h"
#include "common/PathHelpers.h"
#include "common/VLExecute.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WinCommandLine.h"
#include "project/BuildConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// By the project's "UserPrivilegeLevel": as invoker, highest available, require administrator.
constexpr std::array<const char*, 3> kManifests = {"Data/invokermanifest.bin", "Data/highestavailablemanifest.bin",
                                                   "Data/requireadminmanifest.bin"};

// A new folder "<folder>/.<name>.XXXXXX" only the user can enter; empty when it cannot be made.
CString MakePrivateFolder(const CString& strFolder, const CString& strName)
{
    // mkdtemp writes the real name over the six X in place, so the path has to be a mutable string
    // that ends in them. For the folder "/out" and the name "setup.sign" the template is
    // "/out/.setup.sign.XXXXXX", and the result differs from it only in the last six characters.
    std::string strNative = ToNativePath(JoinPath(strFolder, "." + strName + ".XXXXXX").Str());
    return mkdtemp(strNative.data()) ? FromNativePath(strNative) : CString();
}

// True only when the whole text reached the file and the close succeeded. The text is written as
// it is, with no line end or terminator added. A path that already exists is a failure.
bool WritePrivateFile(const CString& strPath, const CString& strText)
{
    // The mode 0600 holds from the moment the file is created, so there is no time at which others
    // could open it. O_EXCL refuses an existing file or link at that path, and O_CLOEXEC keeps the
    // descriptor out of the programs the builder starts.
    const int fd = open(ToNativePath(strPath.Str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as a failure, since half a password is of no use to the signing tool.
    const bool bWritten = write(fd, strText.GetString(), static_cast<size_t>(strText.GetLength())) ==
        static_cast<ssize_t>(strText.GetLength());
    // close stands first so that the descriptor is released even when the write failed.
    return close(fd) == 0 && bWritten;
}

// Removes the folder and what is in it when it goes out of scope.
class CFolderRemover {
public:
    explicit CFolderRemover(CString strPath) : m_strPath(std::move(strPath)) {}
    ~CFolderRemover()
    {
        // An empty path is what MakePrivateFolder returns on failure: there is no folder to
        // remove.
        if (m_strPath.IsEmpty())
            return;
        // The overload with an error code reports failure without throwing a filesystem error; an
        // exception that left a destructor would end the program. A folder that cannot be removed
        // stays without a message.
        std::error_code ec;
        std::filesystem::remove_all(ToNativePath(m_strPath.Str()), ec);
    }
    // A copy would remove the folder while the other object still relies on it.
    CFolderRemover(const CFolderRemover&) = delete;
    CFolderRemover& operator=(const CFolderRemover&) = delete;

private:
    CString m_strPath;
};

}  // namespace

// Picks the manifest by privilege level, or returns an empty path when the level has none. A
// negative level wins over bForceInvoker: level -1 gives an empty path either way. Level 7 gives
// the invoker manifest when forced and an empty path otherwise.
CString CSetupArchiveWriter::ManifestFileFor(bool bForceInvoker) const
{
    const int nLevel = m_Environment.nUserPrivilegeLevel;
    if (nLevel < 0)
        return CString();
    if (bForceInvoker)
        return FindPathNoCase(m_Environment.strProgramFolder, kManifests[0]);
    // The table has three entries, so levels 0 to 2 pass and 3 is the first one refused. With the
    // test for negative values above, this makes the cast to an unsigned index below valid.
    if (nLevel >= static_cast<int>(kManifests.size()))
        return CString();
    return FindPathNoCase(m_Environment.strProgramFolder, kManifests[static_cast<size_t>(nLevel)]);
}

// The caller gets no result, so the report is the only sign of a failure. An empty manifest path
// takes the same report as a failed injection, and the executable is not opened for it.
void CSetupArchiveWriter::WriteManifest(const CString& strExecutable, bool bForceInvoker)
{
    const CString strManifest = ManifestFileFor(bForceInvoker);
    CManifestInjection injection;
    if (strManifest.IsEmpty() || !injection.WriteManifest(strExecutable, strManifest))
        (void)Report(WMSG_MANIFEST);
}

// Compresses the file with the configured packer. No output name is passed, so UPX replaces the
// file itself. Returns 0 or what Report gives for the message.
int CSetupArchiveWriter::UpxPackFile(const CString& strPath)
{
    const CString& strPacker = m_Environment.strPackerPath;
    if (strPacker.IsEmpty() || !IsExistingFile(strPacker))
        return Report(WMSG_UPX_MISSING);
    CSetupBuilderReceiver receiver(Output());
    DWORD dwExitCode = 0;
    // Two things can fail: the run itself, told by nRun, and the packer, told by its exit code.
    // Both must be 0, and both numbers go into the report. The path is quoted because it may hold
    // spaces.
    const int nRun =
        CVLExecute::Run(receiver, strPacker, "--best " + CWinCommandLine::QuoteArgument(strPath), nullptr, &dwExitCode);
    if (nRun != 0 || dwExitCode != 0)
        return Report(WMSG_UPX_FAILED, nRun, static_cast<int>(dwExitCode));
    return 0;
}

// A failure with "SupressResourceStampError" set is a warning and the stamping goes on.
int CSetupArchiveWriter::StampFailure(ESetupWriterMessage nError, int nCode, const CString& strText)
{
    // Returning 0 here is what lets StampResources go on: a failed version stamp still leaves the
    // icon to be tried. The warning carries the code and the text but not nError.
    if (m_Environment.bSupressResourceStampError) {
        (void)Report(WMSG_STAMP_WARNING, nCode, strText.GetString());
        return 0;
    }
    return Report(nError, nCode, strText.GetString());
}

// Writes the project's version texts and icon into the launcher, each only when its own switch is
// set. Without a configuration there is nothing to stamp, which counts as success.
int CSetupArchiveWriter::StampResources(const CString& strPath)
{
    const CBuildConfig* pConfig = m_Inputs.pConfig;
    if (!pConfig)
        return 0;
    SVersionResourceRecord record;
    // The record starts from what the file already holds, so a field that is not assigned below is
    // not blanked by the replacement.
    CVLResourceReplace::ReadVersionResource(strPath, record);
    CString strText;
    if (pConfig->m_StampResources) {
        // The texts are taken over without a test, so an empty setting also replaces the
        // launcher's text in the record.
        record.strComments = pConfig->m_ResourceComments;
        record.strInternalName = pConfig->m_ResourceInternalName;
        record.strProductName = pConfig->m_ResourceProductName;
        record.strCompanyName = pConfig->m_ResourceCompanyName;
        record.strLegalCopyright = pConfig->m_ResourceCopyright;
        record.strFileDescription = pConfig->m_ResourceFileDescription;
        record.strLegalTrademarks = pConfig->m_ResourceTrademarks;
        record.strPrivateBuild = pConfig->m_ResourcePrivateBuild;
        record.strSpecialBuild = pConfig->m_ResourceSpecialBuild;
        SVersionResourceRecord::ParseVersion(pConfig->m_ResourceFileVersion, record.dwFileVersionMS,
                                             record.dwFileVersionLS);
        SVersionResourceRecord::ParseVersion(pConfig->m_ResourceProductVersion, record.dwProductVersionMS,
                                             record.dwProductVersionLS);
        // StampFailure decides whether the failure counts: only a non-zero answer ends the
        // stamping here.
        if (const int nCode = CVLResourceReplace::ReplaceVersionResources(strPath, record, strText))
            if (const int nResult = StampFailure(WMSG_STAMP_VERSION, nCode, strText))
                return nResult;
    }
    if (pConfig->m_UseCustomIcon) {
        if (const int nCode = CVLResourceReplace::ReplaceIcon(strPath, pConfig->m_CustomIconFile,
                                                              CVLResourceReplace::kSetupIconGroup, strText))
            return StampFailure(WMSG_STAMP_ICON, nCode, strText);
    }
    return 0;
}

// Tests everything the signing needs before a tool is started, so that the message can name the
// missing piece. The first failure is the one returned. A certificate or key that is named must
// exist, even when extra arguments are given.
int CSetupArchiveWriter::CheckCodeSignFiles(const SCodeSignRequest& request, const CString& strTool)
{
    if (!IsExistingFile(strTool))
        return Report(WMSG_SIGN_TOOL, strTool.GetString());
    if (!request.strCertificate.IsEmpty() && !IsExistingFile(request.strCertificate))
        return Report(WMSG_SIGN_CERTIFICATE_MISSING, request.strCertificate.GetString());
    // Extra arguments can name the certificate themselves, so an empty certificate is an error
    // only when the arguments are empty too. The private key below follows the same rule.
    if (request.strCertificate.IsEmpty() && request.strArguments.IsEmpty())
        return Report(WMSG_SIGN_CERTIFICATE_UNDEFINED);
    // Only tool number 1 has its private key checked; for other numbers the key is passed on
    // untested.
    if (request.nTool == 1) {
        if (!request.strPrivateKey.IsEmpty() && !IsExistingFile(request.strPrivateKey))
            return Report(WMSG_SIGN_KEY_MISSING, request.strPrivateKey.GetString());
        if (request.strPrivateKey.IsEmpty() && request.strArguments.IsEmpty())
            return Report(WMSG_SIGN_KEY_UNDEFINED);
    }
    if (!IsExistingFile(request.strFile))
        return Report(WMSG_SIGN_FILE, request.strFile.GetString());
    return 0;
}

// Signs one file when the configuration asks for it; without a configuration or with signing off
// the result is 0, the same as after a successful signing.
int CSetupArchiveWriter::CodeSignFile(const CString& strPath)
{
    const CBuildConfig* pConfig = m_Inputs.pConfig;
    if (!pConfig || !pConfig->m_CodeSignSetups)
        return 0;
    SCodeSignRequest request;
    request.nTool = pConfig->m_CodeSigningTool;
    request.strCertificate = pConfig->m_CodeSignCertificateFile;
    request.strPrivateKey = pConfig->m_CodeSignPVKFile;
    request.strDescription = pConfig->m_CodeSignDescription;
    request.strDescriptionURL = pConfig->m_CodeSignDescriptionURL;
    request.strTimeStampURL = pConfig->m_CodeSignTimeStampURL;
    request.strArguments = pConfig->m_Arguments;
    request.strFile = strPath;
    if (const int nResult = CheckCodeSignFiles(request, pConfig->m_CodeSignLocation))
        return nResult;
    // The choice goes by the tool's path and not by nTool, because osslsigncode needs its
    // arguments translated and its output moved into place.
    if (CCodeSignCommand::IsOsslsigncode(pConfig->m_CodeSignLocation))
        return RunOsslsigncode(request, pConfig->m_CodeSignLocation);
    return RunSigningTool(pConfig->m_CodeSignLocation, CCodeSignCommand::GetCommandLine(request));
}

// The command line is never logged: it may carry the certificate's password.
int CSetupArchiveWriter::RunSigningTool(const CString& strTool, const CString& strArguments)
{
    CSetupBuilderReceiver receiver(Output());
    DWORD dwExitCode = 0;
    const int nRun = CVLExecute::Run(receiver, strTool, strArguments, nullptr, &dwExitCode);
    if (nRun != 0 || dwExitCode != 0)
        return Report(WMSG_SIGN_RUN, nRun, static_cast<int>(dwExitCode));
    return 0;
}

// osslsigncode cannot sign in place: it signs into a new file in a private folder beside the old file, which
// then replaces it. A password goes through a file in a private folder, removed right after the run.
int CSetupArchiveWriter::RunOsslsigncode(const SCodeSignRequest& request, const CString& strTool)
{
    const CString strName = GetNamePart(request.strFile);
    // The folder lies beside the file so that the rename at the end stays on one file system;
    // rename fails between two of them.
    const CString strSignFolder = MakePrivateFolder(GetFolderPart(request.strFile), strName + ".sign");
    CFolderRemover signRemover(strSignFolder);
    const CString strPassFolder =
        MakePrivateFolder(m_strTempFolder.IsEmpty() ? GetFolderPart(request.strFile) : m_strTempFolder, "signing");
    // Both removers exist before the first test, so every return below cleans up, also when only
    // one of the two folders could be made.
    CFolderRemover passRemover(strPassFolder);
    if (strSignFolder.IsEmpty() || strPassFolder.IsEmpty())
        return Report(WMSG_SIGN_RUN, static_cast<int>(CSystemError::FromErrno(errno)), 0);
    const CString strSigned = JoinPath(strSignFolder, strName);
    const CString strPasswordFile = JoinPath(strPassFolder, "password");
    LONGLONG nEpoch = 0;
    CString strEpoch;
    CString strSigningTime;
    // Only a valid source date epoch sets the signing time, as plain decimal seconds: 86400
    // becomes "86400". In the other cases the text stays empty.
    if (ReadSourceDateEpoch(nEpoch, strEpoch) == ESourceDateEpoch::Valid)
        strSigningTime.Format("%lld", static_cast<long long>(nEpoch));
    SOsslsigncodeCall call;
    CString strBadOption;
    // The password file's path is needed for the arguments before the file exists; whether it has
    // to be written is known only from the translated call.
    if (!CCodeSignCommand::TranslateForOsslsigncode(request, strSigned, strPasswordFile, strSigningTime, call,
                                                    strBadOption))
        return Report(WMSG_SIGN_OPTION, strBadOption.GetString());
    if (call.bHasPassword && !WritePrivateFile(strPasswordFile, call.strPassword))
        return Report(WMSG_SIGN_RUN, static_cast<int>(CSystemError::FromErrno(errno)), 0);
    // A failed run returns before the old file is replaced, and whatever the tool wrote goes with
    // the private folder.
    if (const int nResult = RunSigningTool(strTool, CWinCommandLine::JoinArguments(call.args)))
        return nResult;
    // The signed file takes the permissions of the one it replaces.
    struct stat original;
    const std::string strNativeSigned = ToNativePath(strSigned.Str());
    // The order matters: the mode is set before the rename, so the file never stands under its
    // final name with the wrong permissions. The mask drops the file type and keeps the permission
    // bits: 0100755 becomes 0755. The first call that fails stops the chain and leaves its errno
    // for the message.
    if (stat(ToNativePath(request.strFile.Str()).c_str(), &original) != 0 ||
        chmod(strNativeSigned.c_str(), original.st_mode & 07777) != 0 ||
        rename(strNativeSigned.c_str(), ToNativePath(request.strFile.Str()).c_str()) != 0)
        return Report(WMSG_COMMIT, request.strFile.GetString(), std::strerror(errno));
    return 0;
}
