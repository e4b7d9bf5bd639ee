#include "common/MD5.h"

#include "common/MD5Checksum.h"

#include <cstdio>
#include <cstring>

BOOL CMD5::SetString(const char* pszText)
{
    if (!pszText)
        return FALSE;
    CMD5Checksum md5;
    md5.Update(pszText, std::strlen(pszText));
    md5.Final(m_Digest.data());
    for (size_t i = 0; i < m_Digest.size(); ++i)
        std::snprintf(&m_szHexDigest[i * 2], 3, "%02x", m_Digest[i]);
    m_bValid = true;
    return TRUE;
}
