#pragma once

// A small threaded HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of the HTTP client.
// Each connection carries one request; the handler's reply is written as given and the connection
// is closed, unless the reply asks to hang, which keeps the connection open without answering
// until the client gives up or the server stops, or to go on, which sends a body longer than any
// client should keep. Every request received is kept for inspection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mm::test {

struct ReceivedRequest {
    std::string request_line;  // "GET /path HTTP/1.1"
    std::vector<std::string> headers;  // header lines as sent, without their line ends
    std::string body;

    // Values of every header named `name` (ASCII case ignored), in order.
    std::vector<std::string> values(std::string_view name) const
    {
        std::vector<std::string> found;
        for (const std::string& line : headers) {
            std::size_t colon = line.find(':');
            if (colon == std::string::npos || colon != name.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < colon; ++i)
                same = same && lower(line[i]) == lower(name[i]);
            if (!same)
                continue;
            std::size_t start = line.find_first_not_of(' ', colon + 1);
            found.push_back(start == std::string::npos ? std::string() : line.substr(start));
        }
        return found;
    }

    // The header names in the order sent.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const std::string& line : headers)
            out.push_back(line.substr(0, line.find(':')));
        return out;
    }

private:
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

struct Reply {
    std::string bytes;  // written as they are
    bool hang = false;  // answer nothing and keep the connection open
    bool endless = false;  // after the bytes, send "a" until the client goes away (256 MiB at most)
};

// A complete response with Content-Length and "Connection: close"; `headers` are whole lines with
// their CR LF.
inline Reply http_reply(std::string_view status_line, std::string_view headers, std::string_view body)
{
    std::string out(status_line);
    out += "\r\n";
    out += headers;
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    out += body;
    return {out, false};
}

class HttpTestServer final {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    explicit HttpTestServer(Handler handler)
        : m_handler(std::move(handler))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listener < 0)
            throw std::runtime_error("test server: no socket");
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(m_listener);
            throw std::runtime_error("test server: cannot listen");
        }
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { accept_loop(); });
    }

    ~HttpTestServer()
    {
        m_stop = true;
        m_acceptor.join();
        for (std::thread& worker : m_workers)
            worker.join();
        ::close(m_listener);
    }

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return m_port; }

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }

    std::vector<ReceivedRequest> requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void accept_loop()
    {
        while (!m_stop) {
            pollfd waiting {m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            m_workers.emplace_back([this, client] { serve(client); });
        }
    }

    // Waits up to 20 ms for readable data; false when the server stops first.
    bool wait_readable(int client) const
    {
        while (!m_stop) {
            pollfd waiting {client, POLLIN, 0};
            int ready = ::poll(&waiting, 1, 20);
            if (ready > 0)
                return true;
            if (ready < 0)
                return false;
        }
        return false;
    }

    void serve(int client)
    {
        std::string data;
        std::size_t head_end = std::string::npos;
        char buffer[4096];
        while (head_end == std::string::npos) {
            if (!wait_readable(client))
                return close_client(client);
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return close_client(client);
            data.append(buffer, static_cast<std::size_t>(got));
            head_end = data.find("\r\n\r\n");
        }
        ReceivedRequest request;
        std::string head = data.substr(0, head_end);
        std::size_t line_start = 0;
        bool first = true;
        while (line_start <= head.size()) {
            std::size_t line_end = head.find("\r\n", line_start);
            if (line_end == std::string::npos)
                line_end = head.size();
            std::string line = head.substr(line_start, line_end - line_start);
            if (first)
                request.request_line = line;
            else
                request.headers.push_back(line);
            first = false;
            line_start = line_end + 2;
        }
        std::size_t body_length = 0;
        for (const std::string& value : request.values("Content-Length"))
            body_length = static_cast<std::size_t>(std::strtoul(value.c_str(), nullptr, 10));
        request.body = data.substr(head_end + 4);
        while (request.body.size() < body_length) {
            if (!wait_readable(client))
                return close_client(client);
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.body.append(buffer, static_cast<std::size_t>(got));
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        Reply reply = m_handler(request);
        std::size_t sent = 0;
        while (sent < reply.bytes.size()) {
            ssize_t put = ::send(client, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                break;
            sent += static_cast<std::size_t>(put);
        }
        if (reply.endless) {
            // Ends after 256 MiB all the same, to spare the machine when a client keeps it all.
            const std::string chunk(64 * 1024, 'a');
            for (int i = 0; i < 4096 && !m_stop; ++i) {
                if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0)
                    break;
            }
        }
        if (reply.hang) {
            // Until the client closes its end or the server stops.
            while (wait_readable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        }
        close_client(client);
    }

    static void close_client(int client) { ::close(client); }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop {false};
    std::thread m_acceptor;
    std::vector<std::thread> m_workers;  // touched by the acceptor only until it is joined
    mutable std::mutex m_mutex;
    std::vector<ReceivedRequest> m_requests;
};

}  // namespace mm::test
