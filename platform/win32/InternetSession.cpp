/*
 * Splits URLs and sends HTTP posts through libcurl, reporting progress as WinINet status codes. A
 * session owns one curl handle from construction to Close, and Post sets it up afresh for a
 * request and blocks until the transfer ends. Meanwhile curl calls OnHeader and OnBody with the
 * session as user pointer; they raise status notices and append to the caller's reply through
 * m_pReply. Curl's result is finally translated to a WinINet error, 0 meaning success.
 */
#include "platform/win32/InternetSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

constexpr size_t kReplyPiece = 1024;
constexpr long kConnectTimeoutSeconds = 60;
// A server that sends less than this many bytes a second for this long is given up.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 120;

void InitializeCurl()
{
    // curl_global_init should run once before other curl use; call_once also makes threads that
    // arrive together wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DWORD FromCurl(CURLcode nCode)
{
    switch (nCode) {
    case CURLE_OK:
        // This covers the transfer, not the HTTP status: a 404 answer also ends as CURLE_OK, with
        // its body in the reply.
        return 0;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_PEER_FAILED_VERIFICATION:
        return ERROR_INTERNET_SEC_CERT_ERRORS;
    case CURLE_SSL_CONNECT_ERROR:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_LOGIN_DENIED:
        return ERROR_INTERNET_LOGIN_FAILURE;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

// Copies the part and frees curl's own string; a part the URL lacks comes back empty.
CString UrlPart(CURLU* pUrl, CURLUPart nPart)
{
    char* pszPart = nullptr;
    if (curl_url_get(pUrl, nPart, &pszPart, 0) != CURLUE_OK || !pszPart)
        return CString();
    CString strPart(pszPart);
    curl_free(pszPart);
    return strPart;
}

}  // namespace

bool ParseInternetUrl(const CString& strUrl, SInternetUrl& url)
{
    InitializeCurl();
    CURLU* pUrl = curl_url();
    if (!pUrl)
        return false;
    // The flag lets schemes through that curl itself cannot transfer, so the caller can still see
    // which scheme was given.
    bool bRead = curl_url_set(pUrl, CURLUPART_URL, strUrl, CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    if (bRead) {
        url.strScheme = UrlPart(pUrl, CURLUPART_SCHEME);
        url.strHost = UrlPart(pUrl, CURLUPART_HOST);
        char* pszPort = nullptr;
        // A URL without a port gets its scheme's default, such as 443 for https. For a scheme
        // without a known default, url.nPort keeps its earlier value.
        if (curl_url_get(pUrl, CURLUPART_PORT, &pszPort, CURLU_DEFAULT_PORT) == CURLUE_OK && pszPort) {
            url.nPort = static_cast<WORD>(std::atoi(pszPort));
            curl_free(pszPort);
        }
        url.strObject = UrlPart(pUrl, CURLUPART_PATH);
        if (const CString strQuery = UrlPart(pUrl, CURLUPART_QUERY); !strQuery.IsEmpty())
            url.strObject += "?" + strQuery;
        bRead = !url.strHost.IsEmpty();
    }
    curl_url_cleanup(pUrl);
    return bRead;
}

CInternetSession::CInternetSession(const char* pszAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                   const char* pszProxyName, const char* pszProxyBypass, DWORD dwFlags)
    : m_strAgent(pszAgent ? pszAgent : ""),
      m_strProxy(pszProxyName ? pszProxyName : ""),
      m_bProxyGiven(pszProxyName != nullptr),
      m_dwContext(dwContext)
{
    (void)dwAccessType;
    (void)pszProxyBypass;
    (void)dwFlags;
    InitializeCurl();
    m_pCurl = curl_easy_init();
}

CInternetSession::~CInternetSession()
{
    Close();
}

void CInternetSession::Close()
{
    if (m_pCurl)
        curl_easy_cleanup(static_cast<CURL*>(m_pCurl));
    // Clearing the handle lets Close run again from the destructor and makes a later Post fail
    // with an internal error.
    m_pCurl = nullptr;
}

void CInternetSession::OnStatusCallback(DWORD_PTR, DWORD, LPVOID, DWORD) {}

void CInternetSession::Notify(DWORD dwStatus)
{
    if (m_bStatus)
        OnStatusCallback(m_dwContext, dwStatus, nullptr, 0);
}

size_t CInternetSession::OnHeader(char*, size_t nSize, size_t nCount, void* pUser)
{
    auto* pSession = static_cast<CInternetSession*>(pUser);
    // Curl calls this for each header line; the flag limits the two notices to the first line of a
    // request.
    if (!pSession->m_bResponseStarted) {
        pSession->m_bResponseStarted = true;
        pSession->Notify(INTERNET_STATUS_REQUEST_SENT);
        pSession->Notify(INTERNET_STATUS_RECEIVING_RESPONSE);
    }
    // Returning anything but the full size would make curl abort the transfer.
    return nSize * nCount;
}

size_t CInternetSession::OnBody(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pSession = static_cast<CInternetSession*>(pUser);
    const size_t nTotal = nSize * nCount;
    // Text is taken in pieces of up to 1024 bytes, each cut at its first NUL. A block of 2500
    // bytes gives pieces of 1024, 1024 and 452; a NUL in the first drops the rest of that piece,
    // while the second is still appended.
    for (size_t nStart = 0; nStart < nTotal; nStart += kReplyPiece) {
        const size_t nPiece = std::min(kReplyPiece, nTotal - nStart);
        const char* pPiece = pData + nStart;
        *pSession->m_pReply += CString(pPiece, static_cast<int>(std::find(pPiece, pPiece + nPiece, '\0') - pPiece));
    }
    return nTotal;
}

DWORD CInternetSession::Post(const SHttpPost& post, CString& strReply)
{
    CURL* pCurl = static_cast<CURL*>(m_pCurl);
    if (!pCurl)
        return ERROR_INTERNET_INTERNAL_ERROR;
    // Drops the options of the previous post but keeps open connections for reuse.
    curl_easy_reset(pCurl);
    curl_slist* pHeaders = nullptr;
    // Cuts the header text at CRLF and skips empty lines. In "A: 1\r\nB: 2" the first cut is at 4,
    // the next line starts at 6, and the last ends with the text.
    for (int nStart = 0; nStart < post.strHeaders.GetLength();) {
        int nEnd = post.strHeaders.Find("\r\n", nStart);
        if (nEnd < 0)
            nEnd = post.strHeaders.GetLength();
        if (nEnd > nStart)
            pHeaders = curl_slist_append(pHeaders, post.strHeaders.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 2;
    }
    curl_easy_setopt(pCurl, CURLOPT_URL, post.strUrl.GetString());
    curl_easy_setopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    if (post.nPort != 0)
        curl_easy_setopt(pCurl, CURLOPT_PORT, static_cast<long>(post.nPort));
    curl_easy_setopt(pCurl, CURLOPT_USERAGENT, m_strAgent.GetString());
    // A given but empty proxy name turns proxies off, whereas without the option curl follows its
    // environment variables; hence the separate flag.
    if (m_bProxyGiven)
        curl_easy_setopt(pCurl, CURLOPT_PROXY, m_strProxy.GetString());
    curl_easy_setopt(pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is not followed: its own answer is what the caller receives.
    curl_easy_setopt(pCurl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(pCurl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // There is no limit on total time, so a slow transfer that keeps moving may go on.
    curl_easy_setopt(pCurl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(pCurl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(pCurl, CURLOPT_POST, 1L);
    // Curl does not copy the body, so post must stay unchanged until the transfer ends. The
    // explicit size lets the body contain NUL bytes.
    curl_easy_setopt(pCurl, CURLOPT_POSTFIELDS, post.strBody.data());
    curl_easy_setopt(pCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.strBody.size()));
    curl_easy_setopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
    if (post.pszUser && *post.pszUser) {
        curl_easy_setopt(pCurl, CURLOPT_USERNAME, post.pszUser);
        curl_easy_setopt(pCurl, CURLOPT_PASSWORD, post.pszPassword ? post.pszPassword : "");
    }
    curl_easy_setopt(pCurl, CURLOPT_HEADERFUNCTION, &CInternetSession::OnHeader);
    curl_easy_setopt(pCurl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &CInternetSession::OnBody);
    curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, this);
    // Set just for the transfer, as OnBody writes through it. The reply is appended to, so text
    // already in strReply stays in front.
    m_pReply = &strReply;
    m_bResponseStarted = false;
    Notify(INTERNET_STATUS_SENDING_REQUEST);
    const CURLcode nCode = curl_easy_perform(pCurl);
    m_pReply = nullptr;
    // Curl uses the list without copying it, so it can be freed only after the transfer.
    curl_slist_free_all(pHeaders);
    if (nCode == CURLE_OK)
        Notify(INTERNET_STATUS_RESPONSE_RECEIVED);
    return FromCurl(nCode);
}
