#pragma once
// One "name=value" entry of an INI section. Lists of pairs are CPtrLists that own their pairs
// (CVLIniFile::DeleteAllPairs empties one).

#include "platform/mfc/String.h"

class CVLIniNameValuePair {
public:
    CVLIniNameValuePair(const CString& strName, const CString& strValue) : m_strName(strName), m_strValue(strValue) {}
    CVLIniNameValuePair(const CVLIniNameValuePair& other) = default;
    CVLIniNameValuePair& operator=(const CVLIniNameValuePair& other) = default;
    virtual ~CVLIniNameValuePair() = default;

    CString GetName() const { return m_strName; }
    CString GetValue() const { return m_strValue; }
    void SetName(const CString& strName) { m_strName = strName; }
    void SetValue(const CString& strValue) { m_strValue = strValue; }

private:
    CString m_strName;
    CString m_strValue;
};
