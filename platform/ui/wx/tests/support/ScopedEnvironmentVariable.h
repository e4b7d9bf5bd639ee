#pragma once
// An environment variable set for as long as a test needs it (a search path, a Wine prefix), then put
// back as it was, unset when it was unset.

#include <optional>
#include <string>

class CScopedEnvironmentVariable {
public:
    CScopedEnvironmentVariable(const char* pszName, const std::string& strValue);
    ~CScopedEnvironmentVariable();
    CScopedEnvironmentVariable(const CScopedEnvironmentVariable&) = delete;
    CScopedEnvironmentVariable& operator=(const CScopedEnvironmentVariable&) = delete;

private:
    std::string m_strName;
    std::optional<std::string> m_OldValue;
};
