#include "common/settings.h"
#include "shell/program.h"
#include "shell/skins.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// A server on 127.0.0.1 that takes one connection, reads the request head and answers with
// `response` (or, when `answer` is false, keeps the connection open without a word until stopped).
class OnePageServer final {
public:
    OnePageServer(std::string response, bool answer)
        : m_response(std::move(response))
        , m_answer(answer)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    // The shutdown wakes a thread still blocked in accept. The join then waits for serve() to end,
    // which for a silent server means until the client has closed its side.
    ~OnePageServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }

    // The thread holds this object's address and the destructor closes the descriptor, so a copy
    // would close it twice.
    OnePageServer(const OnePageServer&) = delete;
    OnePageServer& operator=(const OnePageServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/version"; }

private:
    void serve()
    {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        std::string request;
        char buffer[1024];
        // The blank line that ends the request head may arrive split over two reads, so the search
        // runs over everything gathered so far and not over the last chunk.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // MSG_NOSIGNAL turns a send to a client that has already gone into an error return;
        // otherwise SIGPIPE could end the whole test process.
        if (m_answer) {
            ::send(client, m_response.data(), m_response.size(), MSG_NOSIGNAL);
        } else {
            // Silent until the client gives up and closes.
            while (::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        }
        ::close(client);
    }

    std::string m_response;
    bool m_answer;
    int m_listener = -1;
    unsigned short m_port = 0;
    std::thread m_thread;
};

std::string ok_response(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The start window with its version page fetched over HTTP from `url` in place of the setting.
struct StartedOverHttp {
    // The fetcher ignores the address the program passes and uses the captured one. Since start()
    // runs in the constructor, timing the construction also times the fetch.
    explicit StartedOverHttp(std::string url)
        : program(windows, desktop, [url = std::move(url)](std::string_view) {
            return mm::shell::fetch_page_over_http(url);
        })
    {
        program.start();
    }

    std::string latest_version() const
    {
        return program.start_window()->label(mm::shell::start_names::latest_version_label).caption();
    }

    mm::test::TempDir dir;
    mm::test::RecordingDesktop desktop {dir.path()};
    mm::ui::WindowManager windows;
    mm::shell::Program program;
};

using mm::test::ProgramFixture;
namespace names = mm::shell::start_names;

struct VersionPageCase {
    const char* name;
    std::string page;
    std::string shown;
};

TEST(LatestVersion, LabelShowsTheTextBetweenTheMarkersOfTheVersionPage)
{
    const VersionPageCase cases[] = {
        {"MarkersAroundVersion", "版本前缀2.6版本后缀", "2.6"},
        {"MarkersInsideHtml", "<html><body><p>最新：版本前缀2.6.1版本后缀</p></body></html>\r\n", "2.6.1"},
        {"FirstPairWins", "版本前缀3.0版本后缀 版本前缀4.0版本后缀", "3.0"},
        {"NoEndMarker", "版本前缀2.6", ""},
        {"EndMarkerOnlyBeforeStart", "版本后缀2.6版本前缀2.7", ""},
        {"NoStartMarker", "2.6版本后缀", ""},
        {"NothingBetween", "版本前缀版本后缀", ""},
        {"FailedFetch", "", ""},
    };
    for (const VersionPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFixture f({}, c.page);
        EXPECT_EQ(f.start_window().label(names::latest_version_label).caption(), c.shown);
        ASSERT_EQ(f.fetched_urls.size(), 1u);
        EXPECT_EQ(f.fetched_urls[0], mm::settings::version_page_url);
        EXPECT_TRUE(f.desktop.messages.empty());
    }
}

TEST(LatestVersion, PageIsFetchedBeforeTheStartWindowIsShown)
{
    mm::test::TempDir dir;
    mm::test::RecordingDesktop desktop(dir.path());
    mm::ui::WindowManager windows;
    // Stays at -1 if the fetcher is never called, which keeps that failure apart from the expected
    // count of 0 windows.
    int open_during_fetch = -1;
    mm::shell::Program program(windows, desktop, [&](std::string_view) {
        open_during_fetch = static_cast<int>(windows.open_windows().size());
        return std::string("版本前缀2.6版本后缀");
    });
    program.start();
    EXPECT_EQ(open_during_fetch, 0);
    ASSERT_EQ(windows.open_windows().size(), 1u);
    EXPECT_EQ(program.start_window()->label(names::latest_version_label).caption(), "2.6");
}

TEST(LatestVersion, WithoutFetcherTheStartWindowOpensWithAnEmptyLabel)
{
    mm::test::TempDir dir;
    mm::test::RecordingDesktop desktop(dir.path());
    mm::ui::WindowManager windows;
    mm::shell::Program program(windows, desktop);
    program.start();
    ASSERT_EQ(windows.open_windows().size(), 1u);
    EXPECT_EQ(program.start_window()->label(names::latest_version_label).caption(), "");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(LatestVersionOverHttp, VersionPageServedLocallyFillsTheLabel)
{
    // In GBK "最新版本：" is D7 EE D0 C2 B0 E6 B1 BE A3 BA, "版本前缀" B0 E6 B1 BE C7 B0 D7 BA and
    // "版本后缀" B0 E6 B1 BE BA F3 D7 BA; FF is no GBK byte, 81 leads a pair that a blank cannot end
    // and D6 at the end leads a pair that never comes.
    const std::string latest = "\xD7\xEE\xD0\xC2\xB0\xE6\xB1\xBE\xA3\xBA";
    const std::string start = "\xB0\xE6\xB1\xBE\xC7\xB0\xD7\xBA";
    const std::string end = "\xB0\xE6\xB1\xBE\xBA\xF3\xD7\xBA";
    const VersionPageCase cases[] = {
        {"Utf8PageWithoutMeta", "<html><body>最新版本：版本前缀2.6版本后缀</body></html>", "2.6"},
        {"GbkPageWithoutMeta", "<html><body>" + latest + start + "2.6" + end + "</body></html>", "2.6"},
        {"GbkPageWithABadByte", "<html><body>\xFF" + latest + start + "2.7" + end + "</body></html>", "2.7"},
        {"GbkPageNamingGbkWithABadByte", "<meta charset=gbk><p>" + latest + "\x81 " + start + "2.8" + end + "</p>", "2.8"},
        {"GbkPageWithABadByteAtTheEnd", start + "2.9" + end + "\xD6", "2.9"},
        {"Utf8PageNamingUtf8WithABadByte", "<meta charset=utf-8><p>\xFF最新版本：版本前缀3.0版本后缀</p>", "3.0"},
    };
    for (const VersionPageCase& c : cases) {
        SCOPED_TRACE(c.name);
        OnePageServer server(ok_response(c.page), true);
        StartedOverHttp started(server.url());
        EXPECT_EQ(started.latest_version(), c.shown);
        EXPECT_TRUE(started.desktop.messages.empty());
    }
}

TEST(LatestVersionOverHttp, RefusedConnectionLeavesTheLabelEmptyAtOnce)
{
    std::string url;
    {
        // The inner block destroys the server and closes its port, while the address in url lives
        // on for the second attempt.
        OnePageServer closed(ok_response(""), true);
        url = closed.url();
        // Take the one connection so the server ends; afterwards the port refuses.
        mm::shell::fetch_page_over_http(url);
    }
    const auto begin = std::chrono::steady_clock::now();
    StartedOverHttp started(url);
    // A refused connection is reported by the system straight away, so a longer wait would mean
    // the fetch sat out a timeout instead of giving up.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    ASSERT_EQ(started.windows.open_windows().size(), 1u);
    EXPECT_EQ(started.latest_version(), "");
    EXPECT_TRUE(started.desktop.messages.empty());
}

TEST(LatestVersionOverHttp, SilentServerKeepsTheStartWindowBackOnlyAFewSeconds)
{
    OnePageServer server("", false);
    const auto begin = std::chrono::steady_clock::now();
    // Returns only when the fetch has given up, because the server reads the request and never
    // answers. The bound below is loose on purpose of timing noise: it proves that a limit exists,
    // not its exact length.
    StartedOverHttp started(server.url());
    const auto waited = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(waited, std::chrono::seconds(10));
    ASSERT_EQ(started.windows.open_windows().size(), 1u);
    EXPECT_EQ(started.latest_version(), "");
    EXPECT_TRUE(started.desktop.messages.empty());
}

}  // namespace
