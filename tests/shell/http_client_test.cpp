#include "shell/http/http_client.h"

#include "common/encoding.h"

#include "support/case_name.h"
#include "support/http_test_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using mm::shell::http::ByteSet;
using mm::shell::http::extract_between_markers;
using mm::shell::http::http_request;
using mm::test::http_reply;
using mm::test::HttpTestServer;
using mm::test::ReceivedRequest;
using mm::test::Reply;

constexpr const char* default_user_agent = "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)";
constexpr const char* default_accept = "Accept: text/html, application/xhtml+xml, */*";
constexpr const char* default_encoding = "Accept-Encoding: identity";
constexpr const char* default_language = "Accept-Language: zh-cn";
constexpr const char* default_form_type = "Content-Type: application/x-www-form-urlencoded";
constexpr const char* default_cache = "Cache-Control: no-cache";

// Gives the same answer to any request, for tests that look at the request or at the connection
// rather than at the reply.
Reply ok_reply(const ReceivedRequest&)
{
    return http_reply("HTTP/1.1 200 OK", "", "hello");
}

// Header lines sent, without the ones the transport adds by itself.
std::vector<std::string> sent_headers(const ReceivedRequest& request)
{
    std::vector<std::string> out;
    for (const std::string& line : request.headers) {
        // The comparison is case-sensitive and the order of the remaining lines is kept, so
        // callers can compare the result directly with an expected list.
        if (!line.starts_with("Host:") && !line.starts_with("Content-Length:"))
            out.push_back(line);
    }
    return out;
}

// A port on 127.0.0.1 where nothing listens: a server's port after it has stopped.
int closed_port()
{
    // The port number is copied out before the local server is destroyed on return.
    HttpTestServer server(ok_reply);
    return server.port();
}

TEST(HttpRequestTest, GetWithDefaults)
{
    HttpTestServer server(ok_reply);
    std::string status;
    std::string response_headers;
    // Preset to a marker text, to tell "not written" from "written as empty": an exchange without
    // a redirect must leave it alone.
    std::string location = "untouched";
    ByteSet body;
    // Arguments go by position and are easily shifted. After address and method index come the
    // text to send, cookies, response cookies, extra headers, response headers, the switch that
    // stops at a redirect, user and password, proxy with its user and password, the time limit,
    // location, status and raw body. Further tests add the switches for cookie merging and default
    // headers, the bytes to send and the switch for capitalising names.
    std::string text = http_request(server.url(""), 0, {}, nullptr, nullptr, {}, &response_headers, false, {}, {}, {},
                                    {}, {}, 0, &location, &status, &body);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(status, "200 OK");
    EXPECT_TRUE(response_headers.starts_with("HTTP/1.1 200 OK\r\n")) << response_headers;
    // The block is handed over whole, from the status line to the blank line that closes it.
    EXPECT_TRUE(response_headers.ends_with("Connection: close\r\n\r\n")) << response_headers;
    EXPECT_EQ(location, "untouched");
    EXPECT_EQ(std::string(body.begin(), body.end()), "hello");
    // An ASSERT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(server.requests().size(), 1u);
    const ReceivedRequest request = server.requests().front();
    EXPECT_EQ(request.request_line, "GET / HTTP/1.1");
    const std::vector<std::string> expected = {default_user_agent, default_accept, default_encoding, default_language,
                                               default_cache};
    EXPECT_EQ(sent_headers(request), expected);
    EXPECT_EQ(request.body, "");
}

struct HeaderCase {
    const char* name;
    int method;
    std::string extra_headers;
    std::string cookies;
    bool add_default_headers;
    bool capitalize;
    // The expected lines in the order they are sent, without those that sent_headers leaves out.
    std::vector<std::string> sent;
};

class HttpRequestHeaderTest : public ::testing::TestWithParam<HeaderCase> { };

TEST_P(HttpRequestHeaderTest, SendsTheHeaderBlock)
{
    const HeaderCase& c = GetParam();
    HttpTestServer server(ok_reply);
    // http_request can write merged cookies back through this pointer, so it gets a copy and not
    // the const row.
    std::string cookies = c.cookies;
    std::string status;
    // The true in front of add_default_headers leaves cookie merging on, and the {} after it means
    // no bytes to send.
    http_request(server.url("/h"), c.method, {}, &cookies, nullptr, c.extra_headers, nullptr, false, {}, {}, {}, {}, {}, 0,
                 nullptr, &status, nullptr, true, c.add_default_headers, {}, c.capitalize);
    EXPECT_EQ(status, "200 OK");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(sent_headers(server.requests().front()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, HttpRequestHeaderTest,
    ::testing::Values(
        HeaderCase {"PostAddsFormType", 1, "", "", true, true, {default_user_agent, default_accept, default_encoding, default_language, default_form_type, default_cache}},
        HeaderCase {"ExtraHeadersFirstAndCapitalised", 0, "x-request-id: 7\r\nuser-agent: Mine/1.0", "", true, true, {"X-Request-Id: 7", "User-Agent: Mine/1.0", default_accept, default_encoding, default_language, default_cache}},
        HeaderCase {"CookiesAppended", 0, "", "a=1; b=2", true, true, {default_user_agent, default_accept, default_encoding, default_language, default_cache, "Cookie: a=1; b=2"}},
        HeaderCase {"CookiesGivenAsHeaderLine", 0, "", "Cookie: a=1", false, true, {"Cookie: a=1"}},
        HeaderCase {"CookieHeaderInExtraWins", 0, "Cookie: mine=1", "a=1", false, true, {"Cookie: mine=1"}},
        HeaderCase {"KeepAliveRemoved", 0, "Connection: keep-alive\r\nX-A: 1", "", false, true, {"X-A: 1"}},
        HeaderCase {"OtherConnectionKept", 0, "Connection: close", "", false, true, {"Connection: close"}},
        HeaderCase {"NoDefaultsNoCapitals", 0, "x-a: 1\r\nno colon", "", false, false, {"x-a: 1"}},
        HeaderCase {"LineWithoutColonDropped", 0, "no colon\r\nx-b: 2", "", false, true, {"X-B: 2"}},
        HeaderCase {"EmptyValueSent", 0, "X-Empty:", "", false, true, {"X-Empty:"}},
        HeaderCase {"NothingAtAll", 0, "", "", false, true, {}}),
    mm::test::CaseName());

struct MethodCase {
    const char* name;
    int index;
    std::string request_line;
};

class HttpRequestMethodTest : public ::testing::TestWithParam<MethodCase> { };

TEST_P(HttpRequestMethodTest, SendsTheMethodOfTheIndex)
{
    HttpTestServer server([](const ReceivedRequest& request) {
        return request.request_line.starts_with("HEAD") ? Reply {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false}
                                                        : http_reply("HTTP/1.1 200 OK", "", "x");
    });
    std::string status;
    http_request(server.url("/m?q=1"), GetParam().index, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {},
                 0, nullptr, &status);
    EXPECT_EQ(status, "200 OK");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().request_line, GetParam().request_line);
}

INSTANTIATE_TEST_SUITE_P(Methods, HttpRequestMethodTest,
                         ::testing::Values(MethodCase {"Get", 0, "GET /m?q=1 HTTP/1.1"},
                                           MethodCase {"Post", 1, "POST /m?q=1 HTTP/1.1"},
                                           MethodCase {"Head", 2, "HEAD /m?q=1 HTTP/1.1"},
                                           MethodCase {"Put", 3, "PUT /m?q=1 HTTP/1.1"},
                                           MethodCase {"Options", 4, "OPTIONS /m?q=1 HTTP/1.1"},
                                           MethodCase {"Delete", 5, "DELETE /m?q=1 HTTP/1.1"},
                                           MethodCase {"Trace", 6, "TRACE /m?q=1 HTTP/1.1"},
                                           MethodCase {"IndexEightIsGet", 8, "GET /m?q=1 HTTP/1.1"},
                                           MethodCase {"NegativeIndexIsGet", -1, "GET /m?q=1 HTTP/1.1"}),
                         mm::test::CaseName());

// A post text goes out as its GBK bytes ("中文" is D6 D0 CE C4); a character GBK lacks as "?".
TEST(HttpRequestTest, PostSendsTextAsGbkOrBytesAsGiven)
{
    HttpTestServer server(ok_reply);
    http_request(server.url("/post"), 1, "name=中文&n=1");
    http_request(server.url("/post"), 1, "face=\xF0\x9F\x98\x80&n=2");
    const ByteSet bytes = {'a', 0, 'b', 0xD6};
    http_request(server.url("/post"), 1, "ignored", nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {}, 0, nullptr,
                 nullptr, nullptr, true, true, bytes);
    const std::vector<ReceivedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, "name=\xD6\xD0\xCE\xC4&n=1");
    EXPECT_EQ(requests[0].values("Content-Length"), std::vector<std::string> {"13"});
    EXPECT_EQ(requests[1].body, "face=?&n=2");
    EXPECT_EQ(requests[2].body, std::string("a\0b\xD6", 4));
    EXPECT_EQ(requests[2].values("Expect"), std::vector<std::string> {});
}

TEST(HttpRequestTest, CredentialsSentAsBasicOnlyWithBoth)
{
    HttpTestServer server(ok_reply);
    http_request(server.url("/a"), 0, {}, nullptr, nullptr, {}, nullptr, false, "user", "pass");
    http_request(server.url("/b"), 0, {}, nullptr, nullptr, {}, nullptr, false, "user", "");
    const std::vector<ReceivedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].values("Authorization"), std::vector<std::string> {"Basic dXNlcjpwYXNz"});
    EXPECT_EQ(requests[1].values("Authorization"), std::vector<std::string> {});
}

TEST(HttpRequestTest, NamedProxyReceivesTheRequestWithItsCredentials)
{
    HttpTestServer proxy(ok_reply);
    std::string status;
    std::string text = http_request("http://editor.invalid/version?x=1", 0, {}, nullptr, nullptr, {}, nullptr, false,
                                    {}, {}, "127.0.0.1:" + std::to_string(proxy.port()), "pu", "pp", 0, nullptr,
                                    &status);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(status, "200 OK");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests().front().request_line, "GET http://editor.invalid/version?x=1 HTTP/1.1");
    EXPECT_EQ(proxy.requests().front().values("Proxy-Authorization"), std::vector<std::string> {"Basic cHU6cHA="});
}

TEST(HttpRequestTest, ResponseCookiesCollectedAndMerged)
{
    HttpTestServer server([](const ReceivedRequest&) {
        return http_reply("HTTP/1.1 200 OK", "Set-Cookie: sid=abc; Path=/; HttpOnly\r\nSet-Cookie: lang=zh\r\n", "");
    });
    std::string response_cookies;
    http_request(server.url("/c"), 0, {}, nullptr, &response_cookies);
    EXPECT_EQ(response_cookies, "sid=abc; lang=zh");

    std::string cookies = "old=1; sid=zzz";
    response_cookies.clear();
    http_request(server.url("/c"), 0, {}, &cookies, &response_cookies);
    EXPECT_EQ(cookies, "sid=abc; lang=zh; old=1");
    EXPECT_EQ(response_cookies, "sid=abc; lang=zh; old=1");

    cookies = "old=1; sid=zzz";
    response_cookies.clear();
    http_request(server.url("/c"), 0, {}, &cookies, &response_cookies, {}, nullptr, false, {}, {}, {}, {}, {}, 0,
                 nullptr, nullptr, nullptr, false);
    EXPECT_EQ(cookies, "old=1; sid=zzz");
    EXPECT_EQ(response_cookies, "sid=abc; lang=zh");
    EXPECT_EQ(server.requests().back().values("Cookie"), std::vector<std::string> {"old=1; sid=zzz"});
}

// Only addresses beginning with /old are redirected, so the chain ends after one step at /new. The
// header name is in lower case, so reading the location has to work with that spelling too.
Reply redirecting(const ReceivedRequest& request)
{
    if (request.request_line.starts_with("GET /old"))
        return http_reply("HTTP/1.1 302 Found", "location: /new\r\n", "moved");
    return http_reply("HTTP/1.1 200 OK", "", "arrived");
}

TEST(HttpRequestTest, RedirectFollowedByDefault)
{
    HttpTestServer server(redirecting);
    std::string status;
    std::string location;
    std::string response_headers;
    std::string text = http_request(server.url("/old"), 0, {}, nullptr, nullptr, {}, &response_headers, false, {}, {},
                                    {}, {}, {}, 0, &location, &status);
    EXPECT_EQ(text, "arrived");
    EXPECT_EQ(status, "200 OK");
    // Once the redirect has been followed, the final reply has no location to report.
    EXPECT_EQ(location, "");
    // The headers belong to the last reply; the block of the 302 is not put in front of it.
    EXPECT_TRUE(response_headers.starts_with("HTTP/1.1 200 OK\r\n")) << response_headers;
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].request_line, "GET /new HTTP/1.1");
}

TEST(HttpRequestTest, RedirectNotFollowedGivesLocation)
{
    HttpTestServer server(redirecting);
    std::string status;
    std::string location;
    // The true after the headers argument stops at the first reply, so the caller gets the body,
    // status and location of the 302 itself and no second request is made.
    std::string text = http_request(server.url("/old"), 0, {}, nullptr, nullptr, {}, nullptr, true, {}, {}, {}, {}, {},
                                    0, &location, &status);
    EXPECT_EQ(text, "moved");
    EXPECT_EQ(status, "302 Found");
    EXPECT_EQ(location, "/new");
    EXPECT_EQ(server.requests().size(), 1u);
}

struct CharsetCase {
    const char* name;
    std::string body;
    std::string text;
};

class HttpCharsetTest : public ::testing::TestWithParam<CharsetCase> { };

TEST_P(HttpCharsetTest, BodyDecodedFromTheNamedCharset)
{
    const std::string page = GetParam().body;
    HttpTestServer server([page](const ReceivedRequest&) {
        return http_reply("HTTP/1.1 200 OK", "Content-Type: text/html\r\n", page);
    });
    ByteSet body;
    std::string text = http_request(server.url("/p"), 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {},
                                    0, nullptr, nullptr, &body);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_TRUE(mm::common::is_utf8(text));
    EXPECT_EQ(std::string(body.begin(), body.end()), page);
}

// GBK: "中文" D6 D0 CE C4, "版本前缀" B0 E6 B1 BE C7 B0 D7 BA, "版本后缀" B0 E6 B1 BE BA F3 D7 BA, "體" F3 77
// (not in GB2312); FF is no GBK byte. "é" in windows-1252 is E9. A byte that does not decode becomes
// U+FFFD and the rest of the page decodes.
INSTANTIATE_TEST_SUITE_P(
    Pages, HttpCharsetTest,
    ::testing::Values(
        CharsetCase {"GbkPage", "<meta charset=\"gbk\"><p>\xD6\xD0\xCE\xC4</p>", "<meta charset=\"gbk\"><p>中文</p>"},
        CharsetCase {"Gb2312Page", "<META CONTENT='text/html; charset=gb2312'>\xD6\xD0",
                     "<META CONTENT='text/html; charset=gb2312'>中"},
        CharsetCase {"Gb2312PageReadAsGbk", "<meta charset=gb2312>\xF3\x77", "<meta charset=gb2312>體"},
        CharsetCase {"CapitalGbkPage", "<meta charset=GBK>\xCE\xC4", "<meta charset=GBK>文"},
        CharsetCase {"Utf8Page", "<meta charset=\"utf-8\">版本前缀1.2版本后缀", "<meta charset=\"utf-8\">版本前缀1.2版本后缀"},
        CharsetCase {"Windows1252Page", "<meta charset=windows-1252>caf\xE9", "<meta charset=windows-1252>café"},
        CharsetCase {"NoMetaIsReadAsGbk", "<p>\xD6\xD0\xCE\xC4</p>", "<p>中文</p>"},
        CharsetCase {"NoMetaNotGbkButUtf8KeepsText", "<p>中文</p>", "<p>中文</p>"},
        CharsetCase {"UnknownCharsetIsReadAsGbk", "<meta charset=x-no-such-set>\xD6\xD0", "<meta charset=x-no-such-set>中"},
        CharsetCase {"GbkPageWithABadByte",
                     "<meta charset=gbk>\xB0\xE6\xB1\xBE\xC7\xB0\xD7\xBA"
                     "2.6\xB0\xE6\xB1\xBE\xBA\xF3\xD7\xBA\xFF\xD6\xD0",
                     "<meta charset=gbk>版本前缀2.6版本后缀\uFFFD中"},
        CharsetCase {"NoMetaGbkWithABadByte", "\xD6\xD0\xFF\xCE\xC4", "中\uFFFD文"},
        CharsetCase {"GbkBadByteAtTheEnd", "\xD6\xD0\xCE\xC4\xD6", "中文\uFFFD"},
        CharsetCase {"Utf8PageWithABadByte", "<meta charset=utf-8>版\xFF本", "<meta charset=utf-8>版\uFFFD本"},
        CharsetCase {"Utf8PageCutShort", "<meta charset=utf-8>版\xE6\x9C", "<meta charset=utf-8>版\uFFFD\uFFFD"},
        CharsetCase {"MetaBeyondFirstKilobyteIsReadAsGbk", std::string(1100, ' ') + "<meta charset=utf-8>\xD6\xD0",
                     std::string(1100, ' ') + "<meta charset=utf-8>中"},
        CharsetCase {"TextEndsAtZeroByte", std::string("ab\0cd", 5), "ab"}),
    mm::test::CaseName());

TEST(HttpRequestTest, ConnectionRefusedIsASendFailure)
{
    std::string status;
    // Headers are written only once a response has arrived, so this text must survive a failed
    // connection.
    std::string headers = "untouched";
    std::string text = http_request("http://127.0.0.1:" + std::to_string(closed_port()) + "/", 0, {}, nullptr, nullptr,
                                    {}, &headers, false, {}, {}, {}, {}, {}, 2, nullptr, &status);
    EXPECT_EQ(text, "");
    EXPECT_EQ(status, "711 发送请求失败!");
    EXPECT_EQ(headers, "untouched");
}

TEST(HttpRequestTest, UnresolvableHostIsASendFailure)
{
    std::string status;
    // steady_clock is not moved by changes to the system time, so the measured span can be relied
    // on.
    const auto begin = std::chrono::steady_clock::now();
    std::string text = http_request("http://no-such-host.invalid/", 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {},
                                    {}, {}, {}, 1, nullptr, &status);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(text, "");
    EXPECT_EQ(status, "711 发送请求失败!");
    // Far above the limit of 1 second, so a slow machine passes while a call that hangs does not.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(HttpRequestTest, SilentServerTimesOut)
{
    HttpTestServer server([](const ReceivedRequest&) { return Reply {"", true}; });
    std::string status;
    const auto begin = std::chrono::steady_clock::now();
    std::string text = http_request(server.url("/slow"), 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {},
                                    {}, 1, nullptr, &status);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(text, "");
    EXPECT_EQ(status, "712 服务器未响应!");
    EXPECT_GE(elapsed, std::chrono::milliseconds(900));
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(HttpRequestTest, ServerClosingWithoutAnswerIsNoResponse)
{
    HttpTestServer server([](const ReceivedRequest&) { return Reply {"", false}; });
    std::string status;
    EXPECT_EQ(http_request(server.url("/"), 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {}, 2, nullptr,
                           &status),
              "");
    EXPECT_EQ(status, "712 服务器未响应!");
}

TEST(HttpRequestTest, BrokenOffBodyKeepsWhatWasReadAndSaysSo)
{
    HttpTestServer server([](const ReceivedRequest&) {
        return Reply {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nSet-Cookie: a=1\r\n\r\npartial", false};
    });
    std::string status;
    std::string headers;
    std::string response_cookies;
    std::string text = http_request(server.url("/"), 0, {}, nullptr, &response_cookies, {}, &headers, false, {}, {}, {},
                                    {}, {}, 2, nullptr, &status);
    EXPECT_EQ(text, "partial");
    EXPECT_EQ(status, "713 读取数据失败!");
    EXPECT_TRUE(headers.starts_with("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(response_cookies, "a=1");
}

// Starts a new peak of resident memory; false when the system cannot.
bool reset_peak_memory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// A memory figure of /proc/self/status in bytes ("VmHWM:" the peak since the reset, "VmRSS:" the
// present); nothing when the system does not give it.
std::optional<std::size_t> memory_figure(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return static_cast<std::size_t>(std::stoull(line.substr(key.size()))) * 1024;
    }
    return std::nullopt;
}

TEST(HttpRequestTest, EndlessBodyStopsAtTheBoundWithTheReadFailure)
{
    HttpTestServer server([](const ReceivedRequest&) {
        return Reply {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", false, true};
    });
    const std::optional<std::size_t> before = memory_figure("VmRSS:");
    if (!before || !reset_peak_memory())
        GTEST_SKIP() << "the system does not report peak memory";
    std::string status;
    ByteSet body;
    std::string text = http_request(server.url("/endless"), 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {},
                                    {}, {}, 5, nullptr, &status, &body);
    const std::optional<std::size_t> peak = memory_figure("VmHWM:");
    EXPECT_EQ(status, "713 读取数据失败!");
    EXPECT_EQ(body.size(), mm::shell::http::max_body_bytes);
    EXPECT_EQ(text.size(), mm::shell::http::max_body_bytes);
    ASSERT_TRUE(peak);
    // The body, its copy in `body` and the text: a few times the bound, never what the server sent.
    EXPECT_LT(*peak - std::min(*peak, *before), 16 * mm::shell::http::max_body_bytes);
}

// Bodies up to the bound are read whole; one byte more is a read failure with the bound's bytes.
TEST(HttpRequestTest, BodyUpToTheBoundIsReadWhole)
{
    const std::size_t bound = mm::shell::http::max_body_bytes;
    for (std::size_t size : {bound - 1, bound, bound + 1}) {
        SCOPED_TRACE(size);
        const std::string page(size, 'x');
        HttpTestServer server([&page](const ReceivedRequest&) { return http_reply("HTTP/1.1 200 OK", "", page); });
        std::string status;
        std::string text = http_request(server.url("/big"), 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {},
                                        {}, {}, 10, nullptr, &status);
        EXPECT_EQ(status, size <= bound ? "200 OK" : "713 读取数据失败!");
        EXPECT_EQ(text.size(), std::min(size, bound));
    }
}

TEST(HttpRequestTest, HttpsToAPlainServerFailsWithoutSkippingChecks)
{
    HttpTestServer server([](const ReceivedRequest&) { return http_reply("HTTP/1.1 200 OK", "", "plain"); });
    std::string status;
    // The server speaks plain HTTP and can't complete a TLS handshake. The call must end as a send
    // failure; falling back to an unencrypted request would return "plain".
    std::string text = http_request("https://127.0.0.1:" + std::to_string(server.port()) + "/", 0, {}, nullptr, nullptr,
                                    {}, nullptr, false, {}, {}, {}, {}, {}, 2, nullptr, &status);
    EXPECT_EQ(text, "");
    EXPECT_EQ(status, "711 发送请求失败!");
}

TEST(HttpRequestTest, AddressesThatCannotBeSplit)
{
    // None of these is an http or https address with a host: the scheme is missing or a different
    // one, or nothing follows the slashes. Each must be rejected with 701 while the address is
    // being split.
    for (const char* url : {"", "not a url", "ftp://127.0.0.1/file", "http://", "file:///etc/passwd", "127.0.0.1/x"}) {
        std::string status;
        EXPECT_EQ(http_request(url, 0, {}, nullptr, nullptr, {}, nullptr, false, {}, {}, {}, {}, {}, 1, nullptr,
                               &status),
                  "")
            << url;
        EXPECT_EQ(status, "701 解析URL地址失败!") << url;
    }
}

struct ExtractCase {
    const char* name;
    std::string text;
    std::string left;
    std::string right;
    // Counted from 1: in "[1][2]" a start of 2 passes over the first bracket and finds "2". Values
    // below 1 act like 1, and a start beyond the text gives an empty result.
    int start;
    bool ignore_case;
    std::string expected;
};

class ExtractBetweenMarkersTest : public ::testing::TestWithParam<ExtractCase> { };

TEST_P(ExtractBetweenMarkersTest, CutsBetweenTheMarkers)
{
    const ExtractCase& c = GetParam();
    EXPECT_EQ(extract_between_markers(c.text, c.left, c.right, c.start, c.ignore_case), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExtractBetweenMarkersTest,
    ::testing::Values(
        ExtractCase {"VersionNumber", "<p>最新版本前缀2.3.1版本后缀</p>", "版本前缀", "版本后缀", 1, false, "2.3.1"},
        ExtractCase {"RightMarkerMissing", "版本前缀2.3.1", "版本前缀", "版本后缀", 1, false, ""},
        ExtractCase {"RightMarkerOnlyBefore", "版本后缀x版本前缀2.3", "版本前缀", "版本后缀", 1, false, ""},
        ExtractCase {"LeftMarkerMissing", "2.3版本后缀", "版本前缀", "版本后缀", 1, false, ""},
        ExtractCase {"QuoteMarker", "value=\"42\" x", "value=#引号", "#引号", 1, false, "42"},
        ExtractCase {"CaseSensitiveByDefault", "<B>x</b>", "<b>", "</b>", 1, false, ""},
        ExtractCase {"IgnoreCase", "<B>x</b>", "<b>", "</B>", 1, true, "x"},
        ExtractCase {"IgnoreCaseKeepsOriginalText", "[A]Mixed[/a]", "[a]", "[/A]", 1, true, "Mixed"},
        ExtractCase {"StartSkipsFirstOccurrence", "[1][2]", "[", "]", 2, false, "2"},
        ExtractCase {"StartBelowOne", "[1]", "[", "]", -5, false, "1"},
        ExtractCase {"StartBeyondText", "[1]", "[", "]", 99, false, ""},
        ExtractCase {"EmptyBetween", "ab", "a", "b", 1, false, ""},
        ExtractCase {"EmptyMarker", "ab", "", "b", 1, false, ""}),
    mm::test::CaseName());

}  // namespace
