/*
 * Remembers the variable's value on construction and restores it on destruction, so nested scopes
 * must end in reverse order.
 */
#include "ScopedEnvironmentVariable.h"

#include <cstdlib>

CScopedEnvironmentVariable::CScopedEnvironmentVariable(const char* pszName, const std::string& strValue)
    : m_strName(pszName)
{
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* pszOld = std::getenv(pszName))
        m_OldValue = pszOld;
    setenv(pszName, strValue.c_str(), 1);
}

CScopedEnvironmentVariable::~CScopedEnvironmentVariable()
{
    if (m_OldValue)
        setenv(m_strName.c_str(), m_OldValue->c_str(), 1);
    else
        unsetenv(m_strName.c_str());
}
