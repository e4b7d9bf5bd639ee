#include "common/VLWinInetPOST.h"

#include "common/VLDelimitedString.h"
#include "common/VLInternetSession.h"

#include <memory>

namespace {

constexpr char kAgent[] = "Velloran Product";
constexpr char kFormHeader[] = "Content-Type: application/x-www-form-urlencoded\r\n";
constexpr DWORD_PTR kSessionContext = 1;

bool StartsNoCase(const CString& strText, const char* pszPrefix)
{
    const CString strPrefix(pszPrefix);
    return strText.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0;
}

bool IsAlphanumeric(unsigned char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

}  // namespace

void CVLWinInetPOST::OnStatusCallback(DWORD_PTR, DWORD, LPVOID, DWORD) {}

CString CVLWinInetPOST::UrlEncode(const char* pszText)
{
    CString strEncoded;
    for (const char* p = pszText ? pszText : ""; *p; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (IsAlphanumeric(ch))
            strEncoded += *p;
        else
            strEncoded.AppendFormat("%%%02x", ch);
    }
    return strEncoded;
}

CString CVLWinInetPOST::BuildFormData(const char* pszFormText)
{
    if (!pszFormText || !*pszFormText)
        return CString();
    const CVLDelimitedString tokens(pszFormText, ";;", TRUE);
    CString strBody;
    for (int i = 0; i < tokens.GetCount(); i += 2)
        strBody += UrlEncode(tokens.GetAt(i)) + "=" + UrlEncode(tokens.GetAt(i + 1)) + "&";
    strBody.TrimRight('&');
    return strBody;
}

CString CVLWinInetPOST::NormalizeUrl(int nKind, const char* pszUrl)
{
    const CString strUrl = pszUrl ? pszUrl : "";
    switch (nKind) {
    case URL_KIND_FTP:
        return StartsNoCase(strUrl, "ftp://") ? strUrl : "ftp://" + strUrl;
    case URL_KIND_HTTP:
        return StartsNoCase(strUrl, "http://") ? strUrl : "http://" + strUrl;
    case URL_KIND_HTTPS:
        return StartsNoCase(strUrl, "http://") || StartsNoCase(strUrl, "https://") ? strUrl : "https://" + strUrl;
    }
    return strUrl;
}

CString CVLWinInetPOST::DetectProxy(const char* pszUrl) const
{
    return m_strProxySetting.IsEmpty() ? CString(pszUrl ? pszUrl : "") : m_strProxySetting;
}

void CVLWinInetPOST::ParseProxyEntry(const CString& strEntry, const CString& strUrl, WORD nDefaultPort, BOOL bSecure,
                                     CString& strTargetUrl, CString& strProxyHost, WORD& nPort)
{
    strTargetUrl = strUrl;
    strProxyHost.Empty();
    nPort = nDefaultPort;
    if (strEntry.CompareNoCase("DIRECT") == 0)
        return;
    if (!StartsNoCase(strEntry, "PROXY") && !StartsNoCase(strEntry, "SOCKS")) {
        strTargetUrl = strEntry;
        return;
    }
    CString strProxy = strEntry.Mid(5);
    strProxy.TrimLeft();
    SInternetUrl proxy;
    if (ParseInternetUrl(NormalizeUrl(bSecure ? URL_KIND_HTTPS : URL_KIND_HTTP, strProxy), proxy)) {
        strProxyHost = proxy.strHost;
        nPort = proxy.nPort;
    }
}

int CVLWinInetPOST::Post(const char* pszUrl, const char* pszFormText, const char* pszUser, const char* pszPassword,
                         WORD nPort)
{
    const CString strUrl = pszUrl ? pszUrl : "";
    const CString strBody = BuildFormData(pszFormText);
    const CVLDelimitedString entries(DetectProxy(strUrl), ";", FALSE);
    int nResult = POST_NO_ATTEMPT;
    for (int i = 0; i < entries.GetCount() && nResult != POST_OK; ++i) {
        CString strEntry = entries.GetAt(i);
        strEntry.TrimLeft(' ');
        nResult = Attempt(strEntry, strUrl, strBody, pszUser, pszPassword, nPort);
    }
    return nResult;
}

int CVLWinInetPOST::Attempt(const CString& strEntry, const CString& strUrl, const CString& strBody, const char* pszUser,
                            const char* pszPassword, WORD nPort)
{
    CString strTarget, strProxyHost;
    WORD nProxyPort = 0;
    ParseProxyEntry(strEntry, strUrl, nPort, FALSE, strTarget, strProxyHost, nProxyPort);
    CString strProxy;
    if (!strProxyHost.IsEmpty())
        strProxy.Format("%s%s:%u", StartsNoCase(strEntry, "SOCKS") ? "socks4a://" : "", strProxyHost.GetString(),
                        static_cast<unsigned>(nProxyPort));
    // Entries from the setting say everything; without one the environment may name a proxy.
    const bool bEnvironment = strProxyHost.IsEmpty() && m_strProxySetting.IsEmpty();
    auto pSession = std::make_unique<CVLInternetSession>(kAgent, kSessionContext, INTERNET_OPEN_TYPE_PRECONFIG,
                                                         bEnvironment ? nullptr : strProxy.GetString(), nullptr, 0);
    pSession->SetOwner(this);
    m_pSession = pSession.get();
    int nResult = POST_OK;
    SInternetUrl target;
    if (!pSession->IsOpen()) {
        m_strError.Format("Could not create Internet session: %u",
                          static_cast<unsigned>(ERROR_INTERNET_INTERNAL_ERROR));
        nResult = POST_NO_SESSION;
    } else if (!ParseInternetUrl(strTarget, target)) {
        m_strError.Format("Could not create HTTP connection: %u", static_cast<unsigned>(ERROR_INTERNET_INVALID_URL));
        nResult = POST_NO_CONNECTION;
    } else if (target.strScheme.CompareNoCase("http") != 0 && target.strScheme.CompareNoCase("https") != 0) {
        m_strError.Format("Could not open request: %u", static_cast<unsigned>(ERROR_INTERNET_UNRECOGNIZED_SCHEME));
        nResult = POST_NO_REQUEST;
    } else {
        SHttpPost post{strTarget, nPort, kFormHeader, strBody.Str(), pszUser, pszPassword};
        CString strReply;
        if (const DWORD dwError = pSession->Post(post, strReply); dwError != 0) {
            m_strError.Format("Send request failed: %u", static_cast<unsigned>(dwError));
            nResult = POST_SEND_FAILED;
        } else {
            m_strReply = strReply;
        }
    }
    pSession->Close();
    m_pSession = nullptr;
    return nResult;
}
