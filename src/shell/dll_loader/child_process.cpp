#include "shell/dll_loader/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace mm::shell::dll_loader {

namespace {

// In the child: a crash ends it silently, without a core file, and nothing it prints reaches the
// parent's output.
void silence_child()
{
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGPIPE})
        std::signal(signal, SIG_DFL);
    const rlimit no_core {0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

// The milliseconds to wait for `deadline`, rounded up so that a wait never ends just before it.
int milliseconds_until(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(std::min<std::int64_t>(ms, 1'000'000));
}

pid_t wait_for(pid_t pid, int& status, int options)
{
    pid_t waited = 0;
    do {
        waited = ::waitpid(pid, &status, options);
    } while (waited < 0 && errno == EINTR);
    return waited;
}

}  // namespace

ChildLink::~ChildLink()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool ChildLink::send(const void* data, std::size_t size)
{
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = ::send(m_socket, at, size, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

ChildLink::Received ChildLink::receive(void* data, std::size_t size, std::optional<Clock::time_point> deadline)
{
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        pollfd ready {m_socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, deadline ? milliseconds_until(*deadline) : -1);
        if (polled < 0) {
            if (errno == EINTR)
                continue;
            return Received::Closed;
        }
        if (polled == 0) {
            if (deadline && Clock::now() < *deadline)
                continue;  // woke a little early
            return Received::Late;
        }
        const ssize_t got = ::recv(m_socket, at, size, MSG_DONTWAIT);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return Received::Closed;
        }
        if (got == 0)
            return Received::Closed;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return Received::Whole;
}

std::unique_ptr<ChildProcess> ChildProcess::start(const Work& work)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return nullptr;
    }
    if (child == 0) {
        ::close(ends[0]);
        silence_child();
        // The child's end stays open until _exit, so the parent sees it close only once the exit
        // status is set and a kill can no longer change it.
        ChildLink link(ends[1]);
        int status = 1;
        try {
            status = work(link);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    ::close(ends[1]);
    return std::unique_ptr<ChildProcess>(new ChildProcess(child, ends[0]));
}

ChildProcess::~ChildProcess()
{
    finish();
}

std::optional<int> ChildProcess::finish()
{
    if (m_reaped)
        return m_status;
    m_reaped = true;
    int status = 0;
    // A child that has ended is reaped without a signal, so no signal can reach another process
    // that took over its number.
    pid_t waited = wait_for(m_pid, status, WNOHANG);
    if (waited == 0) {
        ::kill(m_pid, SIGKILL);
        waited = wait_for(m_pid, status, 0);
    }
    if (waited == m_pid)
        m_status = status;
    return m_status;
}

}  // namespace mm::shell::dll_loader
