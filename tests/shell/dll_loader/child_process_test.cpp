#include "shell/dll_loader/child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace mm::test {
namespace {

using shell::dll_loader::ChildLink;
using shell::dll_loader::ChildProcess;
using shell::dll_loader::Clock;
using Received = ChildLink::Received;

constexpr auto generous = std::chrono::seconds(30);

bool no_child_left()
{
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// The child echoes numbers doubled until it gets 0, then exits with the count it echoed.
TEST(ChildProcess, TalksBothWaysAndEndsWithItsOwnStatus)
{
    auto child = ChildProcess::start([](ChildLink& parent) {
        int echoed = 0;
        for (;;) {
            std::uint32_t value = 0;
            if (parent.receive(&value, sizeof value) != Received::Whole)
                return 99;
            if (value == 0)
                return echoed;
            value *= 2;
            if (!parent.send(&value, sizeof value))
                return 98;
            ++echoed;
        }
    });
    ASSERT_NE(child, nullptr);
    for (std::uint32_t value : {1u, 21u, 0x7FFFFFFFu}) {
        ASSERT_TRUE(child->link().send(&value, sizeof value));
        std::uint32_t doubled = 0;
        ASSERT_EQ(child->link().receive(&doubled, sizeof doubled, Clock::now() + generous), Received::Whole);
        EXPECT_EQ(doubled, value * 2);
    }
    const std::uint32_t stop = 0;
    ASSERT_TRUE(child->link().send(&stop, sizeof stop));
    std::uint32_t none = 0;
    EXPECT_EQ(child->link().receive(&none, sizeof none, Clock::now() + generous), Received::Closed);
    const std::optional<int> status = child->finish();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 3);
    EXPECT_EQ(child->finish(), status) << "the same on every later call";
    EXPECT_TRUE(no_child_left());
}

// A message sent in pieces arrives whole; one that stops halfway is no message.
TEST(ChildProcess, MessagesArriveWholeOrNotAtAll)
{
    auto child = ChildProcess::start([](ChildLink& parent) {
        const char text[] = "abcdefgh";
        for (const char& c : text) {
            if (!parent.send(&c, 1))
                return 1;
        }
        return 0;
    });
    ASSERT_NE(child, nullptr);
    char received[9] = {};
    ASSERT_EQ(child->link().receive(received, sizeof received, Clock::now() + generous), Received::Whole);
    EXPECT_STREQ(received, "abcdefgh");
    EXPECT_EQ(child->link().receive(received, sizeof received, Clock::now() + generous), Received::Closed);

    auto halfway = ChildProcess::start([](ChildLink& parent) { return parent.send("abcd", 4) ? 0 : 1; });
    ASSERT_NE(halfway, nullptr);
    EXPECT_EQ(halfway->link().receive(received, 8, Clock::now() + generous), Received::Closed);
}

// A child that says nothing is late at the deadline, is killed and reaped.
TEST(ChildProcess, ChildThatDoesNotAnswerIsLateAndIsKilled)
{
    auto child = ChildProcess::start([](ChildLink& parent) {
        char never = 0;
        parent.receive(&never, 1);  // the parent never writes
        return 0;
    });
    ASSERT_NE(child, nullptr);
    char nothing = 0;
    EXPECT_EQ(child->link().receive(&nothing, 1, Clock::now() + std::chrono::milliseconds(20)), Received::Late);
    EXPECT_EQ(child->link().receive(&nothing, 1, Clock::now() - std::chrono::seconds(1)), Received::Late)
        << "a deadline already past";
    const std::optional<int> status = child->finish();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), SIGKILL);
    EXPECT_TRUE(no_child_left());
}

// A child that aborts ends its link; its death is reaped by the destructor.
TEST(ChildProcess, CrashOfTheChildClosesTheLinkAndTheParentGoesOn)
{
    {
        auto child = ChildProcess::start([](ChildLink&) -> int { std::abort(); });
        ASSERT_NE(child, nullptr);
        char nothing = 0;
        EXPECT_EQ(child->link().receive(&nothing, 1, Clock::now() + generous), Received::Closed);
        EXPECT_FALSE(child->link().send("x", 1)) << "writing to a child that has gone fails without SIGPIPE";
        const std::optional<int> status = child->finish();
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(WIFSIGNALED(*status));
        EXPECT_EQ(WTERMSIG(*status), SIGABRT);
    }
    {
        auto child = ChildProcess::start([](ChildLink&) -> int { throw std::runtime_error("in the child"); });
        ASSERT_NE(child, nullptr);
        char nothing = 0;
        EXPECT_EQ(child->link().receive(&nothing, 1, Clock::now() + generous), Received::Closed);
        const std::optional<int> status = child->finish();
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
    }
    {
        auto running = ChildProcess::start([](ChildLink& parent) {
            char never = 0;
            parent.receive(&never, 1);
            return 0;
        });
        ASSERT_NE(running, nullptr);
    }
    EXPECT_TRUE(no_child_left()) << "the destructor killed and reaped the running child";
}

struct ChildSees {
    bool output_is_null;
    bool error_is_null;
    bool link_closes_on_exec;
};

// The child's standard output and error are /dev/null, and both ends of the link close on exec.
TEST(ChildProcess, ChildPrintsNothingAndTheLinkClosesOnExec)
{
    auto child = ChildProcess::start([](ChildLink& parent) {
        struct stat null { };
        struct stat out { };
        struct stat err { };
        ::stat("/dev/null", &null);
        ::fstat(STDOUT_FILENO, &out);
        ::fstat(STDERR_FILENO, &err);
        const ChildSees sees {out.st_rdev == null.st_rdev && S_ISCHR(out.st_mode),
                              err.st_rdev == null.st_rdev && S_ISCHR(err.st_mode),
                              (::fcntl(parent.descriptor(), F_GETFD) & FD_CLOEXEC) != 0};
        return parent.send(&sees, sizeof sees) ? 0 : 1;
    });
    ASSERT_NE(child, nullptr);
    ChildSees sees {};
    ASSERT_EQ(child->link().receive(&sees, sizeof sees, Clock::now() + generous), Received::Whole);
    EXPECT_TRUE(sees.output_is_null);
    EXPECT_TRUE(sees.error_is_null);
    EXPECT_TRUE(sees.link_closes_on_exec);
    EXPECT_NE(::fcntl(child->link().descriptor(), F_GETFD) & FD_CLOEXEC, 0);
}

volatile std::sig_atomic_t alarms = 0;

void count_alarm(int)
{
    alarms = alarms + 1;
}

// Signals that interrupt the parent's wait (no SA_RESTART) neither end it early nor lose bytes.
TEST(ChildProcess, InterruptedWaitsGoOn)
{
    struct sigaction action { };
    action.sa_handler = count_alarm;
    sigemptyset(&action.sa_mask);
    struct sigaction before { };
    ASSERT_EQ(::sigaction(SIGALRM, &action, &before), 0);
    const itimerval every_millisecond {{0, 1000}, {0, 1000}};
    ASSERT_EQ(::setitimer(ITIMER_REAL, &every_millisecond, nullptr), 0);

    auto child = ChildProcess::start([](ChildLink& parent) {
        char go = 0;
        if (parent.receive(&go, 1) != Received::Whole)
            return 1;
        // Wait for the parent's alarms to fire before answering.
        ::usleep(100'000);
        const std::uint64_t answer = 0x1122334455667788u;
        return parent.send(&answer, sizeof answer) ? 0 : 1;
    });
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->link().send("g", 1));
    std::uint64_t answer = 0;
    const Received received = child->link().receive(&answer, sizeof answer, Clock::now() + generous);
    char nothing = 0;
    const Received end = child->link().receive(&nothing, 1, Clock::now() + generous);
    const std::optional<int> status = child->finish();

    const itimerval off {};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &before, nullptr);
    EXPECT_GT(alarms, 0) << "the wait was interrupted";
    EXPECT_EQ(received, Received::Whole);
    EXPECT_EQ(answer, 0x1122334455667788u);
    EXPECT_EQ(end, Received::Closed);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace mm::test
