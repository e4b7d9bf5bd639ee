#include "project/MsgDataTable.h"

#include "project/IniSectionFunctions.h"
#include "project/MsgData.h"

#include "common/ObjectListFunctions.h"
#include "common/TextFunctions.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Profile.h"

#include <fstream>
#include <new>
#include <string>

namespace {

constexpr const char* kEmptyFileName = "Filename string is empty.";
constexpr const char* kFileNotThere = "Filename is not there.";
constexpr const char* kNoSections = "Failed to get all sections.";

bool ReadBytes(const CString& strPath, std::string& data)
{
    return CRegularFileReader::ReadFile(ToNativePath(strPath.Str()).c_str(), data, kMaxProfileFileSize);
}

bool WriteBytes(const CString& strPath, const std::string& data)
{
    std::ofstream out(ToNativePath(strPath.Str()), std::ios::binary | std::ios::trunc);
    return out.write(data.data(), static_cast<std::streamsize>(data.size())) && out.flush();
}

// A scratch file in the temporary folder that is removed with the object.
class CScratchFile {
public:
    CScratchFile()
    {
        char szFolder[MAX_PATH];
        char szPath[MAX_PATH];
        const DWORD n = GetTempPathA(MAX_PATH, szFolder);
        if (n > 0 && n < MAX_PATH && GetTempFileNameA(szFolder, "tsy", 0, szPath) != 0)
            m_strPath = szPath;
    }
    ~CScratchFile()
    {
        if (!m_strPath.IsEmpty())
            (void)DeleteFileA(m_strPath);
    }
    CScratchFile(const CScratchFile&) = delete;
    CScratchFile& operator=(const CScratchFile&) = delete;

    const CString& GetPath() const { return m_strPath; }

private:
    CString m_strPath;
};

bool CommitBytes(const CString& strTarget, const std::string& data)
{
    CAtomicFileWriter writer(strTarget);
    return writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit();
}

}  // namespace

CMsgDataTable::~CMsgDataTable()
{
    RemoveAll();
}

int CMsgDataTable::AddMessage(int nNumber, const CString& strMsgID, const CString& strSection, const CString& strText)
{
    auto* pMessage = new (std::nothrow) CMsgData;
    if (!pMessage)
        return MSGDATA_FAILED;
    pMessage->m_nNumber = nNumber;
    pMessage->m_strMsgID = strMsgID;
    pMessage->m_strSection = strSection;
    pMessage->m_strText = strText;
    m_Messages.AddTail(pMessage);
    return MSGDATA_OK;
}

void CMsgDataTable::RemoveAll()
{
    DeleteAllObjects(m_Messages);
}

int CMsgDataTable::Fail(const char* pszMessage) const
{
    GetUserInterface().MessageBox(pszMessage, CString(), MB_OK);
    return MSGDATA_FAILED;
}

int CMsgDataTable::LoadFile(const CString& strPath)
{
    if (strPath.IsEmpty())
        return Fail(kEmptyFileName);
    if (!IsReadableFile(strPath))
        return Fail(kFileNotThere);
    CStringList sections;
    if (!ReadIniSectionNames(&sections, strPath))
        return Fail(kNoSections);
    RemoveAll();
    for (POSITION pos = sections.GetHeadPosition(); pos;) {
        const CString& strSection = sections.GetNext(pos);
        CStringList entries;
        if (strSection.CompareNoCase(kMsgDataHeaderSection) == 0 ||
            !ReadIniSectionEntries(&entries, strSection, strPath))
            continue;
        for (POSITION entry = entries.GetHeadPosition(); entry;) {
            const CString& strKey = entries.GetNext(entry);
            const CString& strValue = entries.GetNext(entry);
            (void)AddMessage(1, strKey, strSection, strValue);
        }
    }
    return MSGDATA_OK;
}

BOOL CMsgDataTable::WriteEntries(const CString& strPath) const
{
    CString strHeader;
    strHeader.Format(kMsgDataHeaderFormat, kMsgDataProgramVersion);
    if (!WritePrivateProfileStringA(kMsgDataHeaderSection, kMsgDataHeaderKey, strHeader, strPath))
        return FALSE;
    for (const auto* pMessage : ObjectsOf<const CMsgData>(m_Messages)) {
        if (!WritePrivateProfileStringA(pMessage->m_strSection, pMessage->m_strMsgID,
                                        EscapeControlChars(pMessage->m_strText), strPath))
            return FALSE;
    }
    return TRUE;
}

// The profile writes go to a scratch copy of the file; only a complete result replaces the target.
int CMsgDataTable::SaveFile(const CString& strPath) const
{
    CScratchFile scratch;
    if (strPath.IsEmpty() || scratch.GetPath().IsEmpty())
        return MSGDATA_FAILED;
    std::string data;
    if (GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES &&
        (!ReadBytes(strPath, data) || !WriteBytes(scratch.GetPath(), data)))
        return MSGDATA_FAILED;
    if (!WriteEntries(scratch.GetPath()) || !ReadBytes(scratch.GetPath(), data) || !CommitBytes(strPath, data))
        return MSGDATA_FAILED;
    return MSGDATA_OK;
}

CString CMsgDataTable::GetMessageText(const CString& strMsgID) const
{
    for (const auto* pMessage : ObjectsOf<const CMsgData>(m_Messages)) {
        if (pMessage->m_strMsgID.CompareNoCase(strMsgID) == 0)
            return pMessage->m_strText;
    }
    return kMsgDataBadMsgID;
}
