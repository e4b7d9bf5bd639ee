#include "project/TSYFilesFilter.h"

#include "common/TextFunctions.h"
#include "common/VersionCompare.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/StringList.h"
#include "project/ArchiveFields.h"
#include "project/OSConditionManager.h"
#include "project/SetupFileData.h"

#include <cstdlib>

IMPLEMENT_SERIAL(CTSYFilesFilter, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kPropertyNames[FILTERPROP_COUNT] = {
    "Build Configurations",
    "Compress File",
    "Create Backup",
    "Date",
    "Description",
    "Destination",
    "Disable CRC Check",
    "Failsafe Copy",
    "File Extension",
    "File Version",
    "Filename",
    "Install Attributes",
    "Install Order",
    "Local Folder",
    "Never Remove",
    "OS Condition",
    "Overwrite",
    "Package",
    "Product Version",
    "Register COM",
    "Register TTF",
    "Register TypeLib",
    "Runtime Folder",
    "Script Condition",
    "Shared",
    "Shortcut",
    "Size",
    "Status",
    "Supress In-Use Notice",
};

constexpr const char* kRuleNames[FILTERRULE_COUNT] = {
    "Does Not Match Pattern", "Equal To",  "Greater Than",          "Greater Than or Equal To", "Is Empty",
    "Is Not Empty",           "Less Than", "Less Than or Equal To", "Matches Pattern",          "Not Equal To",
};

CString VersionText(const CSetupFileData& entry, DWORD dwMS, DWORD dwLS)
{
    if (!entry.m_UseTrueVer)
        return CString();
    CString strText;
    strText.Format("%d.%d.%d.%d", HIWORD(dwMS), LOWORD(dwMS), HIWORD(dwLS), LOWORD(dwLS));
    return strText;
}

CString AttributesText(const CSetupFileData& entry)
{
    if (entry.m_UseOrigAttr)
        return "Use Original";
    struct {
        DWORD dwBit;
        char ch;
    } const bits[] = {{0x1, 'R'}, {0x20, 'A'}, {0x2, 'H'}, {0x4, 'S'}};
    CString strText;
    for (const auto& bit : bits)
        strText += (entry.m_Attr & bit.dwBit) ? bit.ch : '_';
    return strText;
}

CString ShortcutText(const CSetupFileData& entry)
{
    if (!entry.HasShortcut())
        return CString();
    struct {
        BYTE nSet;
        const char* pszText;
    } const places[] = {
        {entry.m_SCStartRoot, "Start Menu, "},
        {entry.m_SCStartProgs, "Start Menu > Programs, "},
        {entry.m_SCAppFld, "Start Menu > AppFolder, "},
        {entry.m_SCStartup, "Startup, "},
        {entry.m_SCDesk, "Desktop, "},
        {entry.m_SCQLaunch, "Quick Launch, "},
        {entry.m_SCCust, "Custom, "},
    };
    CString strPlaces;
    for (const auto& place : places)
        if (place.nSet)
            strPlaces += place.pszText;
    return entry.m_SCDesc + " (" + strPlaces.Left(strPlaces.GetLength() - 2) + ")";
}

CString DescribedOSCondition(const CSetupFileData& entry)
{
    CStringList lines;
    COSConditionManager().Describe(entry.m_OSCond, lines);
    return JoinStringList(lines, ",");
}

CString NumberText(LONGLONG n)
{
    CString strText;
    strText.Format("%lld", static_cast<long long>(n));
    return strText;
}

bool IsNumberProperty(int nProperty)
{
    return nProperty == FILTERPROP_INSTALL_ORDER || nProperty == FILTERPROP_SIZE;
}

LONGLONG NumberOf(const CSetupFileData& entry, int nProperty)
{
    return nProperty == FILTERPROP_SIZE ? static_cast<LONGLONG>(entry.m_Size) : entry.m_InstallOrder;
}

bool IsVersionValue(const CSetupFileData& entry, int nProperty)
{
    return entry.m_UseTrueVer && (nProperty == FILTERPROP_FILE_VERSION || nProperty == FILTERPROP_PRODUCT_VERSION);
}

// The rules on a comparison result (sign of value against criteria) and on emptiness.
bool ApplyOrderRule(int nRule, int nCompare, bool bEmpty)
{
    switch (nRule) {
    case FILTERRULE_EQUAL_TO:
        return nCompare == 0;
    case FILTERRULE_NOT_EQUAL_TO:
        return nCompare != 0;
    case FILTERRULE_GREATER_THAN:
        return nCompare > 0;
    case FILTERRULE_GREATER_THAN_OR_EQUAL_TO:
        return nCompare >= 0;
    case FILTERRULE_LESS_THAN:
        return nCompare < 0;
    case FILTERRULE_LESS_THAN_OR_EQUAL_TO:
        return nCompare <= 0;
    case FILTERRULE_IS_EMPTY:
        return bEmpty;
    case FILTERRULE_IS_NOT_EMPTY:
        return !bEmpty;
    default:
        return false;
    }
}

bool MatchesText(int nRule, const CString& strText, const CString& strCriteria)
{
    if (nRule == FILTERRULE_MATCHES_PATTERN)
        return WildcardMatch(strText, strCriteria);
    if (nRule == FILTERRULE_DOES_NOT_MATCH_PATTERN)
        return !WildcardMatch(strText, strCriteria);
    return ApplyOrderRule(nRule, strText.CompareNoCase(strCriteria), strText.IsEmpty());
}

bool MatchesNumber(int nRule, LONGLONG nValue, const CString& strCriteria)
{
    if (nRule == FILTERRULE_MATCHES_PATTERN || nRule == FILTERRULE_DOES_NOT_MATCH_PATTERN)
        return MatchesText(nRule, NumberText(nValue), strCriteria);
    const auto nCriteria = static_cast<LONGLONG>(std::strtoull(strCriteria, nullptr, 10));
    const int nCompare = nValue < nCriteria ? -1 : nValue > nCriteria ? 1 : 0;
    return ApplyOrderRule(nRule, nCompare, nValue == 0);
}

bool MatchesVersion(int nRule, const CString& strVersion, const CString& strCriteria)
{
    switch (nRule) {
    case FILTERRULE_GREATER_THAN:
    case FILTERRULE_GREATER_THAN_OR_EQUAL_TO:
    case FILTERRULE_LESS_THAN:
    case FILTERRULE_LESS_THAN_OR_EQUAL_TO:
        return ApplyOrderRule(nRule, CompareVersionStrings(strVersion, strCriteria), strVersion.IsEmpty());
    default:
        return MatchesText(nRule, strVersion, strCriteria);
    }
}

}  // namespace

const char* GetFilterPropertyName(int nProperty)
{
    return nProperty >= 0 && nProperty < FILTERPROP_COUNT ? kPropertyNames[nProperty] : "";
}

const char* GetFilterRuleName(int nRule)
{
    return nRule >= 0 && nRule < FILTERRULE_COUNT ? kRuleNames[nRule] : "";
}

CString FilterBoolText(BOOL bFlag)
{
    return bFlag ? "TRUE" : "FALSE";
}

CString GetFilterPropertyText(const CSetupFileData& entry, int nProperty)
{
    switch (nProperty) {
    case FILTERPROP_BUILD_CONFIGURATIONS:
        return JoinStringList(entry.m_BuildConfigs, ",");
    case FILTERPROP_COMPRESS_FILE:
        return FilterBoolText(entry.m_Compress);
    case FILTERPROP_CREATE_BACKUP:
        return FilterBoolText(entry.m_Backup);
    case FILTERPROP_DATE:
        return entry.m_TmModify.Format("%Y-%m-%d");
    case FILTERPROP_DESCRIPTION:
        return entry.m_Desc;
    case FILTERPROP_DESTINATION:
        return entry.m_Dest;
    case FILTERPROP_DISABLE_CRC_CHECK:
        return FilterBoolText(entry.m_NoCRC);
    case FILTERPROP_FAILSAFE_COPY:
        return FilterBoolText(entry.m_Protect);
    case FILTERPROP_FILE_EXTENSION:
        return entry.m_Ext;
    case FILTERPROP_FILE_VERSION:
        return VersionText(entry, entry.m_FileVerMS, entry.m_FileVerLS);
    case FILTERPROP_FILENAME:
        return entry.m_FileName;
    case FILTERPROP_INSTALL_ATTRIBUTES:
        return AttributesText(entry);
    case FILTERPROP_INSTALL_ORDER:
        return NumberText(entry.m_InstallOrder);
    case FILTERPROP_LOCAL_FOLDER:
        return entry.m_Source;
    case FILTERPROP_NEVER_REMOVE:
        return FilterBoolText(entry.m_NoRemove);
    case FILTERPROP_OS_CONDITION:
        return DescribedOSCondition(entry);
    case FILTERPROP_OVERWRITE:
        return GetOverwriteModeText(entry.m_Overwrite);
    case FILTERPROP_PACKAGE:
        return JoinStringList(entry.m_Packages, ",");
    case FILTERPROP_PRODUCT_VERSION:
        return VersionText(entry, entry.m_ProdVerMS, entry.m_ProdVerLS);
    case FILTERPROP_REGISTER_COM:
        return FilterBoolText(entry.m_RegOCX);
    case FILTERPROP_REGISTER_TTF:
        return FilterBoolText(entry.m_RegTTF);
    case FILTERPROP_REGISTER_TYPELIB:
        return FilterBoolText(entry.m_RegTLB);
    case FILTERPROP_RUNTIME_FOLDER:
        return entry.m_RTSource;
    case FILTERPROP_SCRIPT_CONDITION:
        return entry.m_RTCond;
    case FILTERPROP_SHARED:
        return FilterBoolText(entry.m_Shared);
    case FILTERPROP_SHORTCUT:
        return ShortcutText(entry);
    case FILTERPROP_SIZE:
        return NumberText(static_cast<LONGLONG>(entry.m_Size));
    case FILTERPROP_STATUS:
        return entry.m_Missing ? "Missing" : "OK";
    case FILTERPROP_SUPRESS_IN_USE_NOTICE:
        return FilterBoolText(entry.m_SupInUse);
    default:
        return CString();
    }
}

bool CTSYFilesFilter::Matches(const CSetupFileData& entry) const
{
    if (m_Property < 0 || m_Property >= FILTERPROP_COUNT || m_Rule < 0 || m_Rule >= FILTERRULE_COUNT)
        return false;
    if (IsNumberProperty(m_Property))
        return MatchesNumber(m_Rule, NumberOf(entry, m_Property), m_Criteria);
    const CString strValue = GetFilterPropertyText(entry, m_Property);
    if (IsVersionValue(entry, m_Property))
        return MatchesVersion(m_Rule, strValue, m_Criteria);
    return MatchesText(m_Rule, strValue, m_Criteria);
}

void CTSYFilesFilter::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Name, m_Property, m_Rule, m_Criteria);
}

BOOL CTSYFilesFilter::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Filter"))
        return FALSE;
    XmlAddStringElem(doc, "Name", m_Name);
    XmlAddIntElem(doc, "Property", m_Property);
    XmlAddIntElem(doc, "Rule", m_Rule);
    XmlAddStringElem(doc, "Criteria", m_Criteria);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYFilesFilter::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "Filter") || !doc.EnterElement())
        return FALSE;
    XmlReadStringElem(doc, "Name", m_Name);
    XmlReadInt32Elem(doc, "Property", m_Property);
    XmlReadInt32Elem(doc, "Rule", m_Rule);
    XmlReadStringElem(doc, "Criteria", m_Criteria);
    XmlLeaveElem(doc);
    return TRUE;
}
