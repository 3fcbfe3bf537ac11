// Any bytes as the reply of an HTTP server on 127.0.0.1 to the program's HTTP client, with the
// outputs the client gives (headers, cookies merged into a kept list, location, status, body
// decoded from the charset its page names, always valid UTF-8) and the start window's version label
// made of the body. A post text with Chinese and a character GBK lacks goes out as GBK. Redirects are
// never followed, so no reply can send the client anywhere else.

#include "common/encoding.h"
#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"
#include "shell/http/header_texts.h"
#include "shell/http/http_client.h"
#include "shell/program.h"
#include "shell/skins.h"
#include "ui/window_manager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using mm::fuzz::check;

// Answers each connection with the current reply: reads the request head, writes the reply, ends
// its side and waits for the client to close, so the reply is never cut off by a reset.
class ReplyServer final {
public:
    ReplyServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        check(m_listener >= 0, "no socket for the reply server");
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        check(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listener, 16) == 0 && ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0,
              "the reply server cannot listen");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
        m_thread.detach();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/version"; }

    void set_reply(std::string reply)
    {
        std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    }

private:
    static bool readable(int socket, int milliseconds)
    {
        pollfd waiting {socket, POLLIN, 0};
        return ::poll(&waiting, 1, milliseconds) > 0;
    }

    void serve()
    {
        for (;;) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && readable(client, 2000)) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            std::string reply;
            {
                std::lock_guard lock(m_mutex);
                reply = m_reply;
            }
            std::size_t sent = 0;
            while (sent < reply.size()) {
                const ssize_t put = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (put <= 0)
                    break;
                sent += static_cast<std::size_t>(put);
            }
            ::shutdown(client, SHUT_WR);
            while (readable(client, 2000) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
            ::close(client);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_reply;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ReplyServer server;
    static mm::ui::WindowManager windows;
    static mm::ui::Window& start_window = windows.create(mm::shell::start_names::window_layout);

    mm::fuzz::FuzzInput input(data, size);
    const int method = input.byte() % 8;
    const std::uint8_t flags = input.byte();
    std::string cookies = input.short_text();
    server.set_reply(std::string(input.rest()));

    std::string response_cookies;
    std::string response_headers;
    std::string location;
    std::string status;
    mm::shell::http::ByteSet body;
    const std::string text = mm::shell::http::http_request(server.url(), method, (flags & 1) ? "a=中文&b=\xF0\x9F\x98\x80" : "", &cookies, &response_cookies, {}, &response_headers, true, {}, {}, {}, {}, {}, 5, &location, &status, &body, (flags & 2) != 0, (flags & 4) != 0, {}, (flags & 8) != 0);

    check(mm::common::is_utf8(text), "the body text is not UTF-8");

    // What the program does with a fetched page: the version label between its markers.
    mm::shell::on_start_window_created(start_window, [&text](std::string_view) { return text; });
    (void)mm::shell::http::header_value(response_headers, "Content-Type");
    (void)mm::shell::http::extract_between_markers(text, "<title>", "</title>", 1, true);
    return 0;
}
