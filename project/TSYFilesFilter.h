#pragma once
// One named filter of the file lists: a property of a file entry tested against a criteria text by one
// rule. XML element "Filter" with "Name", "Property", "Rule" and "Criteria".

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CSetupFileData;
class CXMLDocument;

/// The property a filter tests; the numbers are the alphabetical order of the display names.
enum FilterProperty : std::int32_t {
    FILTERPROP_BUILD_CONFIGURATIONS = 0,
    FILTERPROP_COMPRESS_FILE = 1,
    FILTERPROP_CREATE_BACKUP = 2,
    FILTERPROP_DATE = 3,
    FILTERPROP_DESCRIPTION = 4,
    FILTERPROP_DESTINATION = 5,
    FILTERPROP_DISABLE_CRC_CHECK = 6,
    FILTERPROP_FAILSAFE_COPY = 7,
    FILTERPROP_FILE_EXTENSION = 8,
    FILTERPROP_FILE_VERSION = 9,
    FILTERPROP_FILENAME = 10,
    FILTERPROP_INSTALL_ATTRIBUTES = 11,
    FILTERPROP_INSTALL_ORDER = 12,
    FILTERPROP_LOCAL_FOLDER = 13,
    FILTERPROP_NEVER_REMOVE = 14,
    FILTERPROP_OS_CONDITION = 15,
    FILTERPROP_OVERWRITE = 16,
    FILTERPROP_PACKAGE = 17,
    FILTERPROP_PRODUCT_VERSION = 18,
    FILTERPROP_REGISTER_COM = 19,
    FILTERPROP_REGISTER_TTF = 20,
    FILTERPROP_REGISTER_TYPELIB = 21,
    FILTERPROP_RUNTIME_FOLDER = 22,
    FILTERPROP_SCRIPT_CONDITION = 23,
    FILTERPROP_SHARED = 24,
    FILTERPROP_SHORTCUT = 25,
    FILTERPROP_SIZE = 26,
    FILTERPROP_STATUS = 27,
    FILTERPROP_SUPRESS_IN_USE_NOTICE = 28,
    FILTERPROP_COUNT = 29,
};

/// How the property's value is compared with the criteria.
enum FilterRule : std::int32_t {
    FILTERRULE_DOES_NOT_MATCH_PATTERN = 0,
    FILTERRULE_EQUAL_TO = 1,
    FILTERRULE_GREATER_THAN = 2,
    FILTERRULE_GREATER_THAN_OR_EQUAL_TO = 3,
    FILTERRULE_IS_EMPTY = 4,
    FILTERRULE_IS_NOT_EMPTY = 5,
    FILTERRULE_LESS_THAN = 6,
    FILTERRULE_LESS_THAN_OR_EQUAL_TO = 7,
    FILTERRULE_MATCHES_PATTERN = 8,
    FILTERRULE_NOT_EQUAL_TO = 9,
    FILTERRULE_COUNT = 10,
};

/// The display name of a property or rule; "" outside the tables.
const char* GetFilterPropertyName(int nProperty);
const char* GetFilterRuleName(int nRule);
/// "TRUE" or "FALSE".
CString FilterBoolText(BOOL bFlag);
/// The text of a file entry's property as the filters and the file lists show it.
CString GetFilterPropertyText(const CSetupFileData& entry, int nProperty);

class CTSYFilesFilter : public CObject {
    DECLARE_SERIAL(CTSYFilesFilter)
public:
    CTSYFilesFilter() = default;
    CTSYFilesFilter(const CString& strName, std::int32_t nProperty, std::int32_t nRule, const CString& strCriteria)
        : m_Name(strName),
          m_Property(nProperty),
          m_Rule(nRule),
          m_Criteria(strCriteria)
    {}

    /// Whether the entry passes; a property or rule outside its table passes nothing.
    bool Matches(const CSetupFileData& entry) const;

    /// A 32-bit version 1 (ignored when loading), Name, Property, Rule, Criteria.
    void Serialize(CArchive& ar) override;
    /// Appends "Filter" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Filter" at the child cursor, else the first of the current element; FALSE when there is
    /// none. Missing children keep their values.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_Name = "New Filter";
    std::int32_t m_Property = FILTERPROP_FILENAME;
    std::int32_t m_Rule = FILTERRULE_EQUAL_TO;
    CString m_Criteria;
};
