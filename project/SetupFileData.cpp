#include "project/SetupFileData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"
#include "project/BuildConfigList.h"
#include "project/SessionVariableManager.h"

#include <iterator>

IMPLEMENT_SERIAL(CSetupFileData, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

SFileDataXmlOptions g_FileDataXmlOptions;

// The XML form keeps the low 32 bits of a time; it reads back with the high half 0.
int TimeLow32(const CTime& time)
{
    return static_cast<int>(static_cast<DWORD>(time.GetTime()));
}

void ReadTime32(CXMLDocument& doc, const char* pszName, CTime& time)
{
    DWORD nLow = 0;
    if (XmlReadUIntElem(doc, pszName, nLow))
        time = CTime(static_cast<LONGLONG>(nLow));
}

}  // namespace

const char* GetOverwriteModeText(int nMode)
{
    static constexpr const char* kTexts[] = {
        "Overwrite if existing file is same or older",
        "Overwrite if existing file is older",
        "Always overwrite existing file",
        "Never overwrite existing file",
        "Ask the user",
    };
    return nMode >= 0 && nMode < static_cast<int>(std::size(kTexts)) ? kTexts[nMode] : "";
}

CSetupFileData::CSetupFileData()
{
    OSCondition_SetSize(m_OSCond, kOSConditionWords);
    BuildConfigList_SetAll(m_BuildConfigs);
}

void CSetupFileData::SetXmlOptions(const SFileDataXmlOptions& options)
{
    g_FileDataXmlOptions = options;
}

const SFileDataXmlOptions& CSetupFileData::GetXmlOptions()
{
    return g_FileDataXmlOptions;
}

bool CSetupFileData::HasShortcut() const
{
    return m_SCStartRoot || m_SCStartProgs || m_SCAppFld || m_SCStartup || m_SCDesk || m_SCQLaunch || m_SCCust;
}

void CSetupFileData::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_FldRef, m_FullName, m_FileName, m_Source, m_Ext, m_RTSource, m_Desc, m_Recurse, m_MatchMode,
                  m_Size, m_Attrib);
    ArchiveFields(ar, m_TmCreate, m_TmAccess, m_TmModify);
    ArchiveFields(ar, m_UseTrueVer, m_ProdVerMS, m_ProdVerLS, m_FileVerMS, m_FileVerLS, m_FileDateMS, m_FileDateLS,
                  m_Dest, m_Overwrite, m_Backup, m_Protect, m_SCStartRoot, m_SCStartProgs, m_SCAppFld, m_SCStartup,
                  m_SCDesk, m_SCQLaunch, m_SCCust);
    // The comment comes before the description here, after the arguments in XML.
    ArchiveFields(ar, m_CustSCPath, m_SCComment, m_SCDesc, m_SCArgs, m_SCWork, m_UseExtIco, m_IcoFN, m_IcoIdx,
                  m_IcoShowMd, m_IcoHK, m_RegTTF, m_TTFName, m_RegOCX, m_RegTLB, m_SupInUse, m_Compress, m_UseOrigAttr,
                  m_Attr, m_NoCRC, m_InstallOrder, m_NoRemove, m_Shared);
    ArchiveFields(ar, m_OSCond);
    if (ar.IsLoading())
        OSCondition_SetSize(m_OSCond, kOSConditionWords);
    ArchiveFields(ar, m_RTCond, m_BuildConfigs, m_Package, m_Packages, m_Notes, m_CompSize, m_CRC, m_StoreOnly);
}

BOOL CSetupFileData::WriteXML(CXMLDocument& doc) const
{
    const SFileDataXmlOptions& options = GetXmlOptions();
    if (!XmlAddAndEnterElem(doc, "FileData"))
        return FALSE;
    XmlAddByteElem(doc, "FldRef", m_FldRef);
    XmlAddStringElem(doc, "FullName", m_FullName);
    XmlAddStringElem(doc, "FileName", m_FileName);
    XmlAddStringElem(doc, "Source", m_Source);
    XmlAddStringElem(doc, "Ext", m_Ext);
    XmlAddStringElem(doc, "RTSource", m_RTSource);
    XmlAddStringElem(doc, "Desc", m_Desc);
    XmlAddByteElem(doc, "Recurse", m_Recurse);
    XmlAddByteElem(doc, "MatchMode", m_MatchMode);
    if (options.bSaveTimeStatInfo)
        WriteTimeStatXML(doc);
    if (options.bSaveVersionInfo)
        WriteVersionXML(doc);
    if (options.bSaveTimeStatInfo) {
        XmlAddUIntElem(doc, "FileDateMS", m_FileDateMS);
        XmlAddUIntElem(doc, "FileDateLS", m_FileDateLS);
    }
    XmlAddStringElem(doc, "Dest", m_Dest);
    XmlAddByteElem(doc, "Overwrite", m_Overwrite);
    XmlAddByteElem(doc, "Backup", m_Backup);
    XmlAddByteElem(doc, "Protect", m_Protect);
    XmlAddIntElem(doc, "InstallOrder", m_InstallOrder);
    XmlAddByteElem(doc, "SCStartRoot", m_SCStartRoot);
    XmlAddByteElem(doc, "SCStartProgs", m_SCStartProgs);
    XmlAddByteElem(doc, "SCAppFld", m_SCAppFld);
    XmlAddByteElem(doc, "SCStartup", m_SCStartup);
    XmlAddByteElem(doc, "SCDesk", m_SCDesk);
    XmlAddByteElem(doc, "SCQLaunch", m_SCQLaunch);
    XmlAddByteElem(doc, "SCCust", m_SCCust);
    XmlAddStringElem(doc, "CustSCPath", m_CustSCPath);
    XmlAddStringElem(doc, "SCDesc", m_SCDesc);
    XmlAddStringElem(doc, "SCComment", m_SCComment);
    XmlAddStringElem(doc, "SCArgs", m_SCArgs);
    XmlAddStringElem(doc, "SCWork", m_SCWork);
    XmlAddByteElem(doc, "UseExtIco", m_UseExtIco);
    XmlAddStringElem(doc, "IcoFN", m_IcoFN);
    XmlAddUIntElem(doc, "IcoIdx", m_IcoIdx);
    XmlAddByteElem(doc, "IcoShowMd", m_IcoShowMd);
    XmlAddWordElem(doc, "IcoHK", m_IcoHK);
    XmlAddByteElem(doc, "RegTTF", m_RegTTF);
    XmlAddStringElem(doc, "TTFName", m_TTFName);
    XmlAddByteElem(doc, "RegOCX", m_RegOCX);
    XmlAddByteElem(doc, "RegTLB", m_RegTLB);
    XmlAddByteElem(doc, "SupInUse", m_SupInUse);
    XmlAddByteElem(doc, "Compress", m_Compress);
    XmlAddByteElem(doc, "UseOrigAttr", m_UseOrigAttr);
    XmlAddUIntElem(doc, "Attr", m_Attr);
    XmlAddByteElem(doc, "NoCRC", m_NoCRC);
    XmlAddByteElem(doc, "NoRemove", m_NoRemove);
    XmlAddByteElem(doc, "Shared", m_Shared);
    OSCondition_WriteXML(doc, m_OSCond);
    XmlAddStringElem(doc, "RTCond", m_RTCond);
    XmlWriteStringList(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlAddStringElem(doc, "Package", m_Package);
    XmlWriteStringList(doc, "Packages", "Pack", m_Packages);
    XmlAddStringElem(doc, "Notes", m_Notes);
    XmlAddUInt64Elem(doc, "CompSize", m_CompSize);
    XmlAddUIntElem(doc, "CRC", m_CRC);
    XmlAddByteElem(doc, "StoreOnly", m_StoreOnly);
    XmlLeaveElem(doc);
    return TRUE;
}

void CSetupFileData::WriteTimeStatXML(CXMLDocument& doc) const
{
    XmlAddUInt64Elem(doc, "Size", m_Size);
    XmlAddByteElem(doc, "Attrib", m_Attrib);
    XmlAddIntElem(doc, "TmCreate", TimeLow32(m_TmCreate));
    XmlAddIntElem(doc, "TmAccess", TimeLow32(m_TmAccess));
    XmlAddIntElem(doc, "TmModify", TimeLow32(m_TmModify));
}

void CSetupFileData::WriteVersionXML(CXMLDocument& doc) const
{
    XmlAddByteElem(doc, "UseTrueVer", m_UseTrueVer);
    XmlAddUIntElem(doc, "ProdVerMS", m_ProdVerMS);
    XmlAddUIntElem(doc, "ProdVerLS", m_ProdVerLS);
    XmlAddUIntElem(doc, "FileVerMS", m_FileVerMS);
    XmlAddUIntElem(doc, "FileVerLS", m_FileVerLS);
}

BOOL CSetupFileData::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != "FileData" || !doc.EnterElement())
        return FALSE;
    ReadScalarsXML(doc);
    OSCondition_ReadXML(doc, m_OSCond);
    XmlReadStringElem(doc, "RTCond", m_RTCond);
    XmlReadStringListElem(doc, "BuildConfigs", "Cfg", m_BuildConfigs);
    XmlReadStringElem(doc, "Package", m_Package);
    XmlReadStringListElem(doc, "Packages", "Pack", m_Packages);
    XmlReadStringElem(doc, "Notes", m_Notes);
    XmlReadUInt64Elem(doc, "CompSize", m_CompSize);
    XmlReadUIntElem(doc, "CRC", m_CRC);
    XmlReadByteElem(doc, "StoreOnly", m_StoreOnly);
    XmlLeaveElem(doc);
    return TRUE;
}

void CSetupFileData::ReadScalarsXML(CXMLDocument& doc)
{
    XmlReadByteElem(doc, "FldRef", m_FldRef);
    XmlReadStringElem(doc, "FullName", m_FullName);
    XmlReadStringElem(doc, "FileName", m_FileName);
    XmlReadStringElem(doc, "Source", m_Source);
    XmlReadStringElem(doc, "Ext", m_Ext);
    XmlReadStringElem(doc, "RTSource", m_RTSource);
    XmlReadStringElem(doc, "Desc", m_Desc);
    XmlReadByteElem(doc, "Recurse", m_Recurse);
    XmlReadByteElem(doc, "MatchMode", m_MatchMode);
    XmlReadUInt64Elem(doc, "Size", m_Size);
    XmlReadByteElem(doc, "Attrib", m_Attrib);
    ReadTime32(doc, "TmCreate", m_TmCreate);
    ReadTime32(doc, "TmAccess", m_TmAccess);
    ReadTime32(doc, "TmModify", m_TmModify);
    XmlReadByteElem(doc, "UseTrueVer", m_UseTrueVer);
    XmlReadUIntElem(doc, "ProdVerMS", m_ProdVerMS);
    XmlReadUIntElem(doc, "ProdVerLS", m_ProdVerLS);
    XmlReadUIntElem(doc, "FileVerMS", m_FileVerMS);
    XmlReadUIntElem(doc, "FileVerLS", m_FileVerLS);
    XmlReadUIntElem(doc, "FileDateMS", m_FileDateMS);
    XmlReadUIntElem(doc, "FileDateLS", m_FileDateLS);
    XmlReadStringElem(doc, "Dest", m_Dest);
    XmlReadByteElem(doc, "Overwrite", m_Overwrite);
    XmlReadByteElem(doc, "Backup", m_Backup);
    XmlReadByteElem(doc, "Protect", m_Protect);
    XmlReadInt32Elem(doc, "InstallOrder", m_InstallOrder);
    XmlReadByteElem(doc, "SCStartRoot", m_SCStartRoot);
    XmlReadByteElem(doc, "SCStartProgs", m_SCStartProgs);
    XmlReadByteElem(doc, "SCAppFld", m_SCAppFld);
    XmlReadByteElem(doc, "SCStartup", m_SCStartup);
    XmlReadByteElem(doc, "SCDesk", m_SCDesk);
    XmlReadByteElem(doc, "SCQLaunch", m_SCQLaunch);
    XmlReadByteElem(doc, "SCCust", m_SCCust);
    XmlReadStringElem(doc, "CustSCPath", m_CustSCPath);
    XmlReadStringElem(doc, "SCDesc", m_SCDesc);
    XmlReadStringElem(doc, "SCComment", m_SCComment);
    XmlReadStringElem(doc, "SCArgs", m_SCArgs);
    XmlReadStringElem(doc, "SCWork", m_SCWork);
    XmlReadByteElem(doc, "UseExtIco", m_UseExtIco);
    XmlReadStringElem(doc, "IcoFN", m_IcoFN);
    XmlReadUIntElem(doc, "IcoIdx", m_IcoIdx);
    XmlReadByteElem(doc, "IcoShowMd", m_IcoShowMd);
    XmlReadWordElem(doc, "IcoHK", m_IcoHK);
    XmlReadByteElem(doc, "RegTTF", m_RegTTF);
    XmlReadStringElem(doc, "TTFName", m_TTFName);
    XmlReadByteElem(doc, "RegOCX", m_RegOCX);
    XmlReadByteElem(doc, "RegTLB", m_RegTLB);
    XmlReadByteElem(doc, "SupInUse", m_SupInUse);
    XmlReadByteElem(doc, "Compress", m_Compress);
    XmlReadByteElem(doc, "UseOrigAttr", m_UseOrigAttr);
    XmlReadUIntElem(doc, "Attr", m_Attr);
    XmlReadByteElem(doc, "NoCRC", m_NoCRC);
    XmlReadByteElem(doc, "NoRemove", m_NoRemove);
    XmlReadByteElem(doc, "Shared", m_Shared);
}

void CSetupFileData::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    for (CString* pText : {&m_FullName, &m_FileName, &m_Source, &m_Ext, &m_RTSource, &m_Dest, &m_SCDesc, &m_SCArgs,
                           &m_SCWork, &m_IcoFN, &m_SCComment, &m_Package, &m_TTFName, &m_RTCond})
        *pText = vars.ExpandVariables(*pText);
    for (POSITION pos = m_Packages.GetHeadPosition(); pos;) {
        CString& strPackage = m_Packages.GetNext(pos);
        strPackage = vars.ExpandVariables(strPackage);
    }
}
