#pragma once

// A forked child process that does one piece of work which may crash, abort or hang, and talks to
// its parent over a socket pair while it runs. All the process handling lives here: fork, the
// close-on-exec socket, waiting with a deadline, kill and reap, and EINTR on every call.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace mm::shell::dll_loader {

using Clock = std::chrono::steady_clock;

// One end of the socket pair between a parent and its child. Messages are byte blocks of a size
// both sides know; each is sent and received whole. A signal that interrupts a call is retried, and
// writing to a peer that has gone fails instead of raising SIGPIPE.
class ChildLink final {
public:
    explicit ChildLink(int socket)
        : m_socket(socket)
    {
    }
    ~ChildLink();
    ChildLink(const ChildLink&) = delete;
    ChildLink& operator=(const ChildLink&) = delete;

    // Whether all `size` bytes went out; false when the peer has gone.
    bool send(const void* data, std::size_t size);

    enum class Received {
        Whole,  // all `size` bytes are in `data`
        Closed,  // the peer ended (or closed its end) before they came
        Late,  // the deadline passed first
    };
    // Waits for `size` bytes until `deadline`, or as long as it takes without one.
    Received receive(void* data, std::size_t size, std::optional<Clock::time_point> deadline = std::nullopt);

    int descriptor() const { return m_socket; }

private:
    int m_socket;
};

class ChildProcess final {
public:
    // The child's work: it gets its end of the link and gives the child's exit status.
    using Work = std::function<int(ChildLink& link)>;

    // Forks a child that runs `work` and then ends with _exit, so that neither the parent's
    // clean-up nor its buffered output runs twice. In the child, crash signals have their default
    // action and standard output and error go to /dev/null: a child that crashes dies silently,
    // without a core file.
    // Nothing when the socket pair or the fork cannot be had.
    static std::unique_ptr<ChildProcess> start(const Work& work);

    // Ends the child (see finish).
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The parent's end of the link.
    ChildLink& link() { return m_link; }
    pid_t pid() const { return m_pid; }

    // Kills the child unless it has been reaped, and reaps it; the wait status that waitpid gave,
    // the same on every later call. A child whose link was seen closed has ended by itself and
    // keeps its own status. A child reaped by someone else gives nothing.
    std::optional<int> finish();

private:
    ChildProcess(pid_t pid, int socket)
        : m_link(socket)
        , m_pid(pid)
    {
    }

    ChildLink m_link;
    pid_t m_pid;
    bool m_reaped = false;
    std::optional<int> m_status;
};

}  // namespace mm::shell::dll_loader
