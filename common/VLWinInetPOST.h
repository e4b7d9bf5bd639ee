#pragma once
// Sends name and value fields as an HTTP POST of a URL-encoded form and keeps the reply as text. The
// proxies to try come from a setting, written as a proxy script answers ("PROXY host:8080; DIRECT"), tried
// in turn until one post succeeds; without a setting the post goes out once, through the proxy that the
// environment names or directly. No proxy script is ever fetched or run. An https address is posted over
// TLS with the server's certificate checked.

#include "platform/mfc/String.h"

class CVLInternetSession;

enum EPostResult : int {
    POST_OK = 0,
    POST_NO_SESSION = 1,
    POST_NO_CONNECTION = 2,
    POST_NO_REQUEST = 3,
    POST_SEND_FAILED = 4,
    POST_NO_ATTEMPT = -1,
};

enum EUrlKind : int { URL_KIND_FTP = 0, URL_KIND_HTTP = 1, URL_KIND_HTTPS = 2 };

class CVLWinInetPOST {
public:
    CVLWinInetPOST() = default;
    virtual ~CVLWinInetPOST() = default;
    CVLWinInetPOST(const CVLWinInetPOST&) = delete;
    CVLWinInetPOST& operator=(const CVLWinInetPOST&) = delete;

    /// Told of each stage of an attempt; does nothing here.
    virtual void OnStatusCallback(DWORD_PTR dwContext, DWORD dwInternetStatus, LPVOID pvStatusInformation,
                                  DWORD dwStatusInformationLength);

    /// The form text is name;;value;;name;;value...; the URL's host is reached on nPort. An EPostResult.
    int Post(const char* pszUrl, const char* pszFormText, const char* pszUser, const char* pszPassword, WORD nPort);

    /// "name=value&..." with each part encoded; an empty value keeps its place ("a;;;;b;;c" gives "a=&b=c"),
    /// a name without a value gets an empty one.
    static CString BuildFormData(const char* pszFormText);
    /// Letters and digits stay; every other byte becomes "%" and two lower-case hex digits.
    static CString UrlEncode(const char* pszText);
    static CString NormalizeUrl(int nKind, const char* pszUrl);
    /// The proxy setting when there is one, else the URL itself (a direct post).
    CString DetectProxy(const char* pszUrl) const;
    /// "DIRECT": no proxy; "PROXY host:port" or "SOCKS host:port": that proxy (the scheme's port when none
    /// is given); anything else is the target URL itself.
    static void ParseProxyEntry(const CString& strEntry, const CString& strUrl, WORD nDefaultPort, BOOL bSecure,
                                CString& strTargetUrl, CString& strProxyHost, WORD& nPort);

    /// The proxies to try, as a proxy script answers; "" uses the environment's.
    void SetProxySetting(const CString& strProxies) { m_strProxySetting = strProxies; }
    const CString& GetReply() const { return m_strReply; }
    const CString& GetError() const { return m_strError; }

private:
    int Attempt(const CString& strEntry, const CString& strUrl, const CString& strBody, const char* pszUser,
                const char* pszPassword, WORD nPort);

    CString m_strReply;
    CString m_strError;
    CString m_strProxySetting;
    CVLInternetSession* m_pSession = nullptr;
};
