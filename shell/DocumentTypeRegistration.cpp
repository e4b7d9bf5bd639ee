/*
 * Builds the texts that describe project files and the programs to the desktop, and installs the
 * project type and the designer's entry for the current user. RegisterDocumentType writes both
 * texts to a scratch folder, then runs the xdg tools on them one after another, stopping at the
 * first failure. Two quoting helpers serve different readers: one the command runner, the other
 * the Exec line of a desktop entry. The script editor's entry is only built here, not installed.
 */
#include "shell/DocumentTypeRegistration.h"

#include "common/PathHelpers.h"
#include "common/VLExecute.h"
#include "common/VLTextFile.h"
#include "platform/mfc/NativePath.h"

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace {

// An argument in the form the runner splits back into exactly this text.
CString QuoteArgument(const CString& strArg)
{
    CString strQuoted = "\"";
    // Backslashes are held back until the next character is known, because their meaning depends
    // on whether a quote follows.
    int nBackslashes = 0;
    for (int i = 0; i < strArg.GetLength(); ++i) {
        const char ch = strArg[i];
        if (ch == '\\') {
            ++nBackslashes;
            continue;
        }
        // Before a quote the run is doubled and one more added to escape the quote: a\"b becomes
        // a\\\"b. Before any other character the run is written as it stands, so a\b is unchanged.
        strQuoted += CString('\\', ch == '"' ? nBackslashes * 2 + 1 : nBackslashes);
        strQuoted += ch;
        nBackslashes = 0;
    }
    // A run at the end is doubled too; otherwise its last backslash would escape the closing
    // quote.
    return strQuoted + CString('\\', nBackslashes * 2) + "\"";
}

// A desktop entry's Exec value quotes an argument and escapes these four characters inside the quotes.
CString QuoteDesktopExecArgument(const CString& strArg)
{
    CString strQuoted = "\"";
    for (int i = 0; i < strArg.GetLength(); ++i) {
        const char ch = strArg[i];
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\')
            strQuoted += '\\';
        // A percent sign starts a field code such as %f in an Exec value, so a literal one is
        // written twice.
        if (ch == '%')
            strQuoted += '%';
        strQuoted += ch;
    }
    return strQuoted + "\"";
}

bool RunTool(const char* pszTool, const CString& strArguments, CString& strError)
{
    CString strOut;
    CString strErr;
    DWORD dwExitCode = 0;
    const int nResult = CVLExecute::RunToStrings(&strOut, &strErr, pszTool, strArguments, nullptr, &dwExitCode);
    // A non-zero result means the tool never ran, and is reported apart from a tool that ran and
    // returned a failing exit code.
    if (nResult != 0) {
        strError.Format("%s could not be started (error %d); xdg-utils must be installed.", pszTool, nResult);
        return false;
    }
    if (dwExitCode != 0) {
        // Removes the line end of the tool's error output, so the message closes cleanly.
        strErr.Trim();
        strError.Format("%s %s failed with exit code %lu: %s", pszTool, strArguments.GetString(),
                        static_cast<unsigned long>(dwExitCode), strErr.GetString());
        return false;
    }
    return true;
}

// A private folder for the two files the tools copy into place; removed afterwards.
class CScratchFolder {
public:
    CScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-register-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer with a unique name and makes the
        // folder open to its owner alone. If it fails, m_path stays empty, which IsValid reports.
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~CScratchFolder()
    {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    bool IsValid() const { return !m_path.empty(); }
    CString Path(const char* pszName) const { return FromNativePath((m_path / pszName).string()); }

private:
    std::filesystem::path m_path;
};

}  // namespace

CString MakeProjectMimePackage()
{
    CString strPackage;
    strPackage.Format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"%s\">\n"
                      "    <comment>Tessaly project</comment>\n"
                      "    <glob pattern=\"*.ty8\"/>\n"
                      "  </mime-type>\n"
                      "</mime-info>\n",
                      kProjectMimeType);
    return strPackage;
}

CString MakeDesignerDesktopEntry(const CString& strProgramPath)
{
    CString strEntry;
    // Format turns %%f into %f, the field code the desktop replaces with one file. It stands
    // outside the quoted program path, since field codes are not to be used inside quotes.
    strEntry.Format("[Desktop Entry]\n"
                    "Type=Application\n"
                    "Name=Tessaly Designer\n"
                    "Comment=Design installers for Windows\n"
                    "Exec=%s %%f\n"
                    "Icon=%s\n"
                    "MimeType=%s;\n"
                    "Terminal=false\n"
                    "Categories=Development;\n",
                    QuoteDesktopExecArgument(strProgramPath).GetString(), kDesignerIconName, kProjectMimeType);
    return strEntry;
}

CString MakeScribwellDesktopEntry(const CString& strProgramPath)
{
    CString strEntry;
    // %F, unlike the designer's %f, takes a list of files, so several scripts open with one start
    // of the editor.
    strEntry.Format("[Desktop Entry]\n"
                    "Type=Application\n"
                    "Name=Scribwell\n"
                    "Comment=Edit Lua scripts and action libraries\n"
                    "Exec=%s %%F\n"
                    "Icon=%s\n"
                    "MimeType=%s;\n"
                    "Terminal=false\n"
                    "Categories=Development;TextEditor;\n",
                    QuoteDesktopExecArgument(strProgramPath).GetString(), kDesignerIconName, kLuaMimeType);
    return strEntry;
}

bool RegisterDocumentType(const CString& strProgramPath, CString& strError)
{
    // Must live until the last tool has finished, because its destructor deletes the files they
    // read.
    CScratchFolder folder;
    if (!folder.IsValid()) {
        strError = "No temporary folder could be made for the registration files.";
        return false;
    }
    const CString strMimeFile = folder.Path(kProjectMimeFile);
    const CString strDesktopFile = folder.Path(kDesignerDesktopFile);
    if (CVLTextFile::WriteTextFile(strMimeFile, MakeProjectMimePackage()) != 0 ||
        CVLTextFile::WriteTextFile(strDesktopFile, MakeDesignerDesktopEntry(strProgramPath)) != 0) {
        strError = "The registration files could not be written.";
        return false;
    }
    // The order matters: the type and the desktop entry are installed before the entry is made the
    // type's default. && skips the remaining steps after a failure, so strError keeps the message
    // of the step that failed; steps already done are not undone.
    return RunTool("xdg-mime", "install --mode user " + QuoteArgument(strMimeFile), strError) &&
        RunTool("xdg-desktop-menu", "install --mode user --novendor " + QuoteArgument(strDesktopFile), strError) &&
        RunTool("xdg-mime", CString("default ") + kDesignerDesktopFile + " " + kProjectMimeType, strError);
}
