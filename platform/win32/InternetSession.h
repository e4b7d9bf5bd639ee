#pragma once
// An internet session for HTTP posts (over libcurl), in the shape of the framework's session: a user agent,
// a proxy, status notifications. Only http and https are spoken; https checks the server's certificate and
// name. Proxies are never found by a proxy auto-configuration script: a session has the proxy it is given,
// none, or (when given none at all) the one the environment names (http_proxy, https_proxy, no_proxy).
// Redirects are not followed.

#include "platform/mfc/String.h"

#include <string>

struct SInternetUrl {
    CString strScheme;  // "http"
    CString strHost;
    WORD nPort = 0;  // the URL's, else the scheme's
    CString strObject;  // "/path?query"
};

/// Splits a URL; false when it cannot be read or names no host.
bool ParseInternetUrl(const CString& strUrl, SInternetUrl& url);

/// Status numbers with WinInet's values.
enum EInternetStatus : DWORD {
    INTERNET_STATUS_SENDING_REQUEST = 30,
    INTERNET_STATUS_REQUEST_SENT = 31,
    INTERNET_STATUS_RECEIVING_RESPONSE = 40,
    INTERNET_STATUS_RESPONSE_RECEIVED = 41,
};

/// Error numbers with WinInet's values.
enum EInternetError : DWORD {
    ERROR_INTERNET_TIMEOUT = 12002,
    ERROR_INTERNET_INTERNAL_ERROR = 12004,
    ERROR_INTERNET_INVALID_URL = 12005,
    ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006,
    ERROR_INTERNET_NAME_NOT_RESOLVED = 12007,
    ERROR_INTERNET_LOGIN_FAILURE = 12015,
    ERROR_INTERNET_CANNOT_CONNECT = 12029,
    ERROR_INTERNET_CONNECTION_ABORTED = 12030,
    ERROR_INTERNET_SEC_CERT_ERRORS = 12055,
    ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157,
};

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;

struct SHttpPost {
    CString strUrl;
    /// The port to connect to on the URL's host (0: the URL's).
    WORD nPort = 0;
    /// Header lines, each ending in CR LF.
    CString strHeaders;
    std::string strBody;
    const char* pszUser = nullptr;
    const char* pszPassword = nullptr;
};

class CInternetSession {
public:
    /// pszProxyName: "host:port" (a "socks4a://" or "socks5h://" prefix for a SOCKS proxy), "" for none,
    /// null for the environment's.
    CInternetSession(const char* pszAgent, DWORD_PTR dwContext, DWORD dwAccessType, const char* pszProxyName,
                     const char* pszProxyBypass, DWORD dwFlags);
    virtual ~CInternetSession();
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    bool IsOpen() const { return m_pCurl != nullptr; }
    void EnableStatusCallback(bool bEnable) { m_bStatus = bEnable; }
    /// Told of each stage of a request while status notifications are on.
    virtual void OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID pvStatusInformation,
                                  DWORD dwStatusInformationLength);

    /// Sends the post and reads the whole reply body (whatever the HTTP status); 0 or an EInternetError.
    /// The reply is handed over in pieces of at most 1024 bytes, each up to its first zero byte.
    [[nodiscard]] DWORD Post(const SHttpPost& post, CString& strReply);
    void Close();

private:
    void Notify(DWORD dwStatus);
    static size_t OnBody(char* pData, size_t nSize, size_t nCount, void* pUser);
    static size_t OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser);

    void* m_pCurl = nullptr;
    CString m_strAgent;
    CString m_strProxy;
    bool m_bProxyGiven = false;
    DWORD_PTR m_dwContext = 0;
    bool m_bStatus = false;
    bool m_bResponseStarted = false;
    CString* m_pReply = nullptr;
};
