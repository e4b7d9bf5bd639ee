#include "common/VLWinInetPOST.h"

#include "platform/tests/TempTree.h"
#include "platform/win32/ChildProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// A server of the test's own on 127.0.0.1: it answers each of a bounded number of connections with one
// reply (or only records the first bytes) and gives up after a few seconds without a client.
class CTinyHttpServer {
public:
    explicit CTinyHttpServer(std::string strReply, int nConnections = 1, bool bRaw = false)
        : m_strReply(std::move(strReply)),
          m_bRaw(bRaw)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t nLength = sizeof address;
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(m_fd, 4) == 0 &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
            m_nPort = ntohs(address.sin_port);
        m_thread = std::thread([this, nConnections] { Serve(nConnections); });
    }
    ~CTinyHttpServer()
    {
        Join();
        close(m_fd);
    }
    WORD Port() const { return m_nPort; }
    /// Waits for the server to finish; the requests it read.
    const std::vector<std::string>& Requests()
    {
        Join();
        return m_Requests;
    }

private:
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    void Serve(int nConnections)
    {
        for (int i = 0; i < nConnections; ++i) {
            pollfd wait{m_fd, POLLIN, 0};
            if (poll(&wait, 1, 5000) <= 0)
                return;
            const int fdClient = accept(m_fd, nullptr, nullptr);
            if (fdClient < 0)
                return;
            m_Requests.push_back(ReadRequest(fdClient));
            if (!m_bRaw) {
                const std::string strResponse =
                    "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_strReply.size()) +
                    "\r\nConnection: close\r\n\r\n" + m_strReply;
                (void)!write(fdClient, strResponse.data(), strResponse.size());
            }
            close(fdClient);
        }
    }
    std::string ReadRequest(int fd) const
    {
        std::string strRequest;
        char buffer[4096];
        while (true) {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 3000) <= 0)
                break;
            const ssize_t nRead = read(fd, buffer, sizeof buffer);
            if (nRead <= 0)
                break;
            strRequest.append(buffer, static_cast<size_t>(nRead));
            if (m_bRaw)
                break;
            const size_t nHeaderEnd = strRequest.find("\r\n\r\n");
            if (nHeaderEnd == std::string::npos)
                continue;
            const size_t nLength = strRequest.find("Content-Length: ");
            const size_t nBody = nLength == std::string::npos ? 0 : std::stoul(strRequest.substr(nLength + 16));
            if (strRequest.size() >= nHeaderEnd + 4 + nBody)
                break;
        }
        return strRequest;
    }

    std::string m_strReply;
    bool m_bRaw;
    int m_fd = -1;
    WORD m_nPort = 0;
    std::thread m_thread;
    std::vector<std::string> m_Requests;
};

class CRecordingPost : public CVLWinInetPOST {
public:
    std::vector<DWORD> m_Statuses;
    void OnStatusCallback(DWORD_PTR dwContext, DWORD dwStatus, LPVOID, DWORD) override
    {
        EXPECT_EQ(dwContext, 1u);
        m_Statuses.push_back(dwStatus);
    }
};

// No proxy of the machine's may come between the test and its own server.
class VLWinInetPOSTTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* pszName :
             {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
            const char* pszValue = std::getenv(pszName);
            m_saved.push_back({pszName, pszValue ? std::optional<std::string>(pszValue) : std::nullopt});
            unsetenv(pszName);
        }
    }
    void TearDown() override
    {
        for (const auto& [strName, value] : m_saved)
            if (value)
                setenv(strName.c_str(), value->c_str(), 1);
    }
    static CString LocalUrl(WORD nPort, const char* pszPath)
    {
        CString strUrl;
        strUrl.Format("http://127.0.0.1:%u%s", static_cast<unsigned>(nPort), pszPath);
        return strUrl;
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace

TEST(VLWinInetPOSTFormTest, FormDataKeepsEveryValueInItsPlace)
{
    struct {
        const char* pszForm;
        const char* pszBody;
    } const rows[] = {
        {"a;;b c;;x;;&y", "a=b%20c&x=%26y"},
        {"n", "n="},
        {"a;;;;b;;c", "a=&b=c"},
        {"a;;1;;b;;", "a=1&b="},
        {"", ""},
        {"k;;\xe9t\xe9", "k=%e9t%e9"},
        {"na-me;;v.1", "na%2dme=v%2e1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszForm);
        EXPECT_EQ(CVLWinInetPOST::BuildFormData(row.pszForm), row.pszBody);
    }
}

TEST(VLWinInetPOSTFormTest, NormalizeUrlAddsTheMissingScheme)
{
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(URL_KIND_FTP, "host/x"), "ftp://host/x");
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(URL_KIND_FTP, "FTP://host"), "FTP://host");
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(URL_KIND_HTTP, "host"), "http://host");
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(URL_KIND_HTTPS, "http://host"), "http://host");
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(URL_KIND_HTTPS, "host"), "https://host");
    EXPECT_EQ(CVLWinInetPOST::NormalizeUrl(7, "host"), "host");
}

TEST(VLWinInetPOSTFormTest, ProxyEntriesNameAProxyOrTheTarget)
{
    struct {
        const char* pszEntry;
        const char* pszTarget;
        const char* pszProxy;
        WORD nPort;
    } const rows[] = {
        {"DIRECT", "http://h/x", "", 80},          {"direct", "http://h/x", "", 80},
        {"PROXY a:8080", "http://h/x", "a", 8080}, {"proxy   b", "http://h/x", "b", 80},
        {"SOCKS s:1080", "http://h/x", "s", 1080}, {"http://other/y", "http://other/y", "", 80},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszEntry);
        CString strTarget, strProxy;
        WORD nPort = 0;
        CVLWinInetPOST::ParseProxyEntry(row.pszEntry, "http://h/x", 80, FALSE, strTarget, strProxy, nPort);
        EXPECT_EQ(strTarget, row.pszTarget);
        EXPECT_EQ(strProxy, row.pszProxy);
        EXPECT_EQ(nPort, row.nPort);
    }
}

TEST_F(VLWinInetPOSTTest, PostsTheFormToTheServerAndKeepsTheReply)
{
    CTinyHttpServer server("<reply>ok</reply>");
    CRecordingPost post;
    ASSERT_EQ(post.Post(LocalUrl(server.Port(), "/report?v=1"), "name;;Tess Aly;;empty;;;;last;;1", nullptr, nullptr,
                        server.Port()),
              POST_OK)
        << post.GetError();
    EXPECT_EQ(post.GetReply(), "<reply>ok</reply>");
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string& strRequest = server.Requests()[0];
    EXPECT_TRUE(strRequest.starts_with("POST /report?v=1 HTTP/1.1\r\n")) << strRequest;
    EXPECT_NE(strRequest.find("User-Agent: Velloran Product\r\n"), std::string::npos);
    EXPECT_NE(strRequest.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_TRUE(strRequest.ends_with("\r\n\r\nname=Tess%20Aly&empty=&last=1")) << strRequest;
    EXPECT_EQ(post.m_Statuses, (std::vector<DWORD>{30, 31, 40, 41}));
}

TEST_F(VLWinInetPOSTTest, ASettingsProxiesAreTriedInTurn)
{
    CTinyHttpServer server("direct");
    CVLWinInetPOST post;
    post.SetProxySetting("PROXY 127.0.0.1:1; DIRECT");  // nothing listens on port 1
    EXPECT_EQ(post.Post(LocalUrl(server.Port(), "/x"), "a;;b", nullptr, nullptr, server.Port()), POST_OK);
    EXPECT_EQ(post.GetReply(), "direct");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(server.Requests()[0].starts_with("POST /x "));

    CTinyHttpServer proxy("through the proxy");
    CString strSetting;
    strSetting.Format("PROXY 127.0.0.1:%u", static_cast<unsigned>(proxy.Port()));
    post.SetProxySetting(strSetting);
    EXPECT_EQ(post.Post("http://tessaly.invalid/report", "a;;b", nullptr, nullptr, 80), POST_OK);
    EXPECT_EQ(post.GetReply(), "through the proxy");
    ASSERT_EQ(proxy.Requests().size(), 1u);
    EXPECT_TRUE(proxy.Requests()[0].starts_with("POST http://tessaly.invalid")) << proxy.Requests()[0];
}

TEST_F(VLWinInetPOSTTest, FailuresGiveTheStepsCodeAndKeepTheLastReply)
{
    CTinyHttpServer server("first");
    CVLWinInetPOST post;
    ASSERT_EQ(post.Post(LocalUrl(server.Port(), "/"), "a;;b", nullptr, nullptr, server.Port()), POST_OK);
    EXPECT_EQ(post.Post(LocalUrl(1, "/"), "a;;b", nullptr, nullptr, 1), POST_SEND_FAILED);
    EXPECT_EQ(post.GetError(), "Send request failed: 12029");
    EXPECT_EQ(post.GetReply(), "first");
    EXPECT_EQ(post.Post("http://", "a;;b", nullptr, nullptr, 80), POST_NO_CONNECTION);
    EXPECT_EQ(post.GetError(), "Could not create HTTP connection: 12005");
    EXPECT_EQ(post.Post("file:///etc/passwd", "a;;b", nullptr, nullptr, 80), POST_NO_CONNECTION);
    EXPECT_EQ(post.Post("ftp://127.0.0.1/x", "a;;b", nullptr, nullptr, 21), POST_NO_REQUEST);
    EXPECT_EQ(post.GetError(), "Could not open request: 12006");
    EXPECT_EQ(post.Post("", "a;;b", nullptr, nullptr, 80), POST_NO_ATTEMPT);
}

TEST_F(VLWinInetPOSTTest, AnHttpsAddressIsPostedOverTls)
{
    CTinyHttpServer server("", 1, true);
    CVLWinInetPOST post;
    CString strUrl;
    strUrl.Format("https://127.0.0.1:%u/x", static_cast<unsigned>(server.Port()));
    EXPECT_EQ(post.Post(strUrl, "a;;b", nullptr, nullptr, server.Port()), POST_SEND_FAILED);
    ASSERT_EQ(server.Requests().size(), 1u);
    ASSERT_FALSE(server.Requests()[0].empty());
    EXPECT_EQ(server.Requests()[0][0], '\x16');  // a TLS handshake record, no clear text
}

TEST_F(VLWinInetPOSTTest, AnUntrustedCertificateIsRefused)
{
    if (access("/usr/bin/openssl", X_OK) != 0)
        GTEST_SKIP() << "openssl is not installed";
    CTempTree tree;
    CChildProcess make;
    ASSERT_EQ(make.Start("/usr/bin/openssl",
                         {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", tree.Path("key.pem"), "-out",
                          tree.Path("cert.pem"), "-subj", "/CN=127.0.0.1", "-days", "1"},
                         "", CChildProcess::kNullDevice, CChildProcess::kNullDevice),
              0u);
    make.WaitForEnd();
    ASSERT_EQ(make.GetExitCode(), 0u);
    // A free port: bound, read and released.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof address;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &nLength);
    const unsigned nPort = ntohs(address.sin_port);
    close(fd);
    CChildProcess server;
    CString strAccept;
    strAccept.Format("127.0.0.1:%u", nPort);
    ASSERT_EQ(server.Start("/usr/bin/openssl",
                           {"s_server", "-accept", strAccept, "-cert", tree.Path("cert.pem"), "-key",
                            tree.Path("key.pem"), "-www", "-naccept", "1", "-quiet"},
                           "", CChildProcess::kNullDevice, CChildProcess::kNullDevice),
              0u);
    CVLWinInetPOST post;
    CString strUrl;
    strUrl.Format("https://127.0.0.1:%u/x", nPort);
    int nResult = POST_SEND_FAILED;
    for (int nTry = 0; nTry < 50; ++nTry) {  // until the server listens
        nResult = post.Post(strUrl, "a;;b", nullptr, nullptr, static_cast<WORD>(nPort));
        if (post.GetError() != "Send request failed: 12029")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(nResult, POST_SEND_FAILED);
    EXPECT_EQ(post.GetError(), "Send request failed: 12055");
    server.Terminate();
}
