#include "project/BuildConfig.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/ArchiveFields.h"
#include "project/BCVar.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <utility>
#include <variant>

IMPLEMENT_SERIAL(CBuildConfig, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kMakerCompanyName = "Tessaly";
constexpr const char* kMakerCopyright = "Copyright \xA9 Tessaly";
constexpr const char* kMakerTrademarks = "Tessaly is a trademark of its makers.";
constexpr const char* kVersionWithoutDocument = "1.0.0.0";

BuildConfigDefaultsSource& DefaultsSource()
{
    static BuildConfigDefaultsSource s_source;
    return s_source;
}

// One field of the XML form. flag32 fields are ints written unsigned.
using TextField = CString CBuildConfig::*;
using Flag8Field = BYTE CBuildConfig::*;
using IntField = int CBuildConfig::*;
using UInt64Field = ULONGLONG CBuildConfig::*;

struct SXmlField {
    const char* pszName;
    std::variant<TextField, Flag8Field, IntField, UInt64Field> member;
    bool bUnsigned = false;
};

// The order of the XML form.
const std::array<SXmlField, 36> kXmlFields = {{
    {"Name", &CBuildConfig::m_Name},
    {"PreBuildProg", &CBuildConfig::m_PreBuildProg},
    {"PreBuildCmdLine", &CBuildConfig::m_PreBuildCmdLine},
    {"PreBuildWait", &CBuildConfig::m_PreBuildWait},
    {"PostBuildProg", &CBuildConfig::m_PostBuildProg},
    {"PostBuildCmdLine", &CBuildConfig::m_PostBuildCmdLine},
    {"PostBuildWait", &CBuildConfig::m_PostBuildWait},
    {"Filename", &CBuildConfig::m_Filename},
    {"OutputFolder", &CBuildConfig::m_OutputFolder},
    {"SegmentSizeMode", &CBuildConfig::m_SegmentSizeMode},
    {"CustomSegSize", &CBuildConfig::m_CustomSegSize},
    {"CustomSegSizeMode", &CBuildConfig::m_CustomSegSizeMode},
    {"CollectLaunchUserInfo", &CBuildConfig::m_CollectLaunchUserInfo},
    {"CodeSignLocation", &CBuildConfig::m_CodeSignLocation},
    {"CodeSignCertificateFile", &CBuildConfig::m_CodeSignCertificateFile},
    {"CodeSignPVKFile", &CBuildConfig::m_CodeSignPVKFile},
    {"CodeSignTimeStampURL", &CBuildConfig::m_CodeSignTimeStampURL},
    {"CodeSignDescription", &CBuildConfig::m_CodeSignDescription},
    {"CodeSignDescriptionURL", &CBuildConfig::m_CodeSignDescriptionURL},
    {"CodeSignSetups", &CBuildConfig::m_CodeSignSetups, true},
    {"CodeSigningTool", &CBuildConfig::m_CodeSigningTool},
    {"Arguments", &CBuildConfig::m_Arguments},
    {"UseCustomIcon", &CBuildConfig::m_UseCustomIcon, true},
    {"CustomIconFile", &CBuildConfig::m_CustomIconFile},
    {"ResourceFileVersion", &CBuildConfig::m_ResourceFileVersion},
    {"ResourceProductVersion", &CBuildConfig::m_ResourceProductVersion},
    {"ResourceCompanyName", &CBuildConfig::m_ResourceCompanyName},
    {"ResourceProductName", &CBuildConfig::m_ResourceProductName},
    {"ResourceComments", &CBuildConfig::m_ResourceComments},
    {"ResourceInternalName", &CBuildConfig::m_ResourceInternalName},
    {"ResourceFileDescription", &CBuildConfig::m_ResourceFileDescription},
    {"ResourceCopyright", &CBuildConfig::m_ResourceCopyright},
    {"ResourceTrademarks", &CBuildConfig::m_ResourceTrademarks},
    {"ResourcePrivateBuild", &CBuildConfig::m_ResourcePrivateBuild},
    {"ResourceSpecialBuild", &CBuildConfig::m_ResourceSpecialBuild},
    {"StampResources", &CBuildConfig::m_StampResources, true},
}};

template <typename... Handlers>
struct SOverloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang before 17 does not deduce the handlers of an aggregate from its braces.
template <typename... Handlers>
SOverloaded(Handlers...) -> SOverloaded<Handlers...>;

bool WriteField(CXMLDocument& doc, const CBuildConfig& config, const SXmlField& field)
{
    const char* pszName = field.pszName;
    return std::visit(SOverloaded{
                          [&](TextField p) { return XmlAddStringElem(doc, pszName, config.*p) != FALSE; },
                          [&](Flag8Field p) { return XmlAddByteElem(doc, pszName, config.*p) != FALSE; },
                          [&](IntField p) {
                              return (field.bUnsigned ? XmlAddUIntElem(doc, pszName, static_cast<UINT>(config.*p))
                                                      : XmlAddIntElem(doc, pszName, config.*p)) != FALSE;
                          },
                          [&](UInt64Field p) { return XmlAddUInt64Elem(doc, pszName, config.*p) != FALSE; },
                      },
                      field.member);
}

// An int written unsigned is read unsigned: read as an int, the values above the int range were clamped.
void ReadIntField(CXMLDocument& doc, const char* pszName, int& nValue, bool bUnsigned)
{
    if (!bUnsigned) {
        XmlReadIntElem(doc, pszName, nValue);
        return;
    }
    DWORD nUnsigned = 0;
    if (XmlReadUIntElem(doc, pszName, nUnsigned))
        nValue = static_cast<int>(nUnsigned);
}

void ReadField(CXMLDocument& doc, CBuildConfig& config, const SXmlField& field)
{
    const char* pszName = field.pszName;
    std::visit(SOverloaded{
                   [&](TextField p) { XmlReadStringElem(doc, pszName, config.*p); },
                   [&](Flag8Field p) { XmlReadByteElem(doc, pszName, config.*p); },
                   [&](IntField p) { ReadIntField(doc, pszName, config.*p, field.bUnsigned); },
                   [&](UInt64Field p) { XmlReadUInt64Elem(doc, pszName, config.*p); },
               },
               field.member);
}

}  // namespace

ULONGLONG GetCustomSegSizeUnitBytes(int nCustomSegSizeMode)
{
    switch (nCustomSegSizeMode) {
    case CUSTOM_SEG_SIZE_KB:
        return 1024;
    case CUSTOM_SEG_SIZE_MB:
        return 1048576;
    default:
        return 1;
    }
}

void SetBuildConfigDefaultsSource(BuildConfigDefaultsSource source)
{
    DefaultsSource() = std::move(source);
}

CString CBuildConfig::GetFallbackOutputFolder()
{
    const char* pszHome = std::getenv("HOME");
    if (!pszHome || !*pszHome) {
        const passwd* pUser = getpwuid(getuid());
        pszHome = pUser ? pUser->pw_dir : nullptr;
    }
    return JoinPath(pszHome ? pszHome : "", "Output");
}

CBuildConfig::CBuildConfig()
    : m_ResourceCompanyName(kMakerCompanyName),
      m_ResourceCopyright(kMakerCopyright),
      m_ResourceTrademarks(kMakerTrademarks)
{
    const BuildConfigDefaultsSource& source = DefaultsSource();
    const SBuildConfigDefaults defaults = source ? source() : SBuildConfigDefaults{};
    const bool bUsablePreference =
        source && !defaults.strOutputFolder.IsEmpty() && IsExistingPath(defaults.strOutputFolder);
    m_OutputFolder = bUsablePreference ? defaults.strOutputFolder : GetFallbackOutputFolder();
    m_CodeSignLocation = defaults.strCodeSignLocation;
    m_CodeSignCertificateFile = defaults.strCodeSignSPCFile;
    m_CodeSignPVKFile = defaults.strCodeSignPVKFile;
    m_CodeSignTimeStampURL = defaults.strCodeSignTimeStampURL;
    m_CodeSignSetups = defaults.bCodeSignSetups;
    m_CodeSigningTool = defaults.nCodeSignTool;
    m_Arguments = defaults.strCodeSignArguments;
    m_ResourceFileVersion = source ? defaults.strVersion : CString(kVersionWithoutDocument);
    m_ResourceProductVersion = m_ResourceFileVersion;
}

CBuildConfig::~CBuildConfig()
{
    RemoveAllVars();
}

void CBuildConfig::RemoveAllVars()
{
    DeleteAllObjects(m_Vars);
}

void CBuildConfig::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Name, m_PreBuildProg, m_PreBuildCmdLine, m_PreBuildWait, m_PostBuildProg, m_PostBuildCmdLine,
                  m_PostBuildWait, m_Filename, m_OutputFolder, m_SegmentSizeMode, m_CustomSegSize, m_CustomSegSizeMode,
                  m_CollectLaunchUserInfo, m_CodeSignLocation, m_CodeSignCertificateFile, m_CodeSignPVKFile,
                  m_CodeSignTimeStampURL, m_CodeSignDescription, m_CodeSignDescriptionURL, m_CodeSignSetups,
                  m_CodeSigningTool, m_Arguments, m_UseCustomIcon, m_CustomIconFile, m_StampResources,
                  m_ResourceCompanyName, m_ResourceCopyright, m_ResourceFileDescription, m_ResourceFileVersion,
                  m_ResourceInternalName, m_ResourcePrivateBuild, m_ResourceProductName, m_ResourceComments,
                  m_ResourceProductVersion, m_ResourceSpecialBuild, m_ResourceTrademarks);
    m_CompressionType.Serialize(ar);
    SerializeOwnedObjectList(ar, m_Vars, RUNTIME_CLASS(CBCVar));
}

bool CBuildConfig::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "BuildConfig"))
        return false;
    bool bWritten = true;
    for (const SXmlField& field : kXmlFields)
        bWritten = WriteField(doc, *this, field) && bWritten;
    bWritten = m_CompressionType.WriteXML(doc) && bWritten;
    if (XmlAddAndEnterElem(doc, "Vars")) {
        for (const auto* pVar : ObjectsOf<const CBCVar>(m_Vars))
            bWritten = pVar->WriteXML(doc) && bWritten;
        XmlLeaveElem(doc);
    } else {
        bWritten = false;
    }
    XmlLeaveElem(doc);
    return bWritten;
}

bool CBuildConfig::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "BuildConfig") || !doc.EnterElement())
        return false;
    for (const SXmlField& field : kXmlFields)
        ReadField(doc, *this, field);
    (void)m_CompressionType.ReadXML(doc);  // a missing element keeps the setting
    ReadVars(doc);
    XmlLeaveElem(doc);
    return true;
}

void CBuildConfig::ReadVars(CXMLDocument& doc)
{
    RemoveAllVars();
    if (!XmlEnterChildElem(doc, "Vars"))
        return;
    while (doc.FindNextChildElement("BCVar")) {
        auto* pVar = new CBCVar;
        if (pVar->ReadXML(doc))
            m_Vars.AddTail(pVar);
        else
            delete pVar;
    }
    XmlLeaveElem(doc);
}

CBCVar* CBuildConfig::FindVar(const CString& strName) const
{
    for (auto* pVar : ObjectsOf<CBCVar>(m_Vars)) {
        if (pVar->m_Name == strName)
            return pVar;
    }
    return nullptr;
}

void CBuildConfig::SetVarValue(const CString& strName, const CString& strValue)
{
    if (CBCVar* pVar = FindVar(strName))
        pVar->m_Value = strValue;
}

bool CBuildConfig::RenameVar(const CString& strOldName, const CString& strNewName, const CString* pstrNewValue)
{
    CBCVar* pVar = FindVar(strOldName);
    if (!pVar)
        return false;
    pVar->m_Name = strNewName;
    if (pstrNewValue)
        pVar->m_Value = *pstrNewValue;
    return true;
}

void CBuildConfig::RemoveVar(const CString& strName)
{
    (void)DeleteListObject(m_Vars, FindVar(strName));
}
