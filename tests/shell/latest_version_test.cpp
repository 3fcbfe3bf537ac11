#include "shell/program.h"
#include "shell/settings.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        EXPECT_EQ(f.fetched_urls[0], mm::shell::settings::version_page_url);
        EXPECT_TRUE(f.desktop.messages.empty());
    }
}

TEST(LatestVersion, PageIsFetchedBeforeTheStartWindowIsShown)
{
    mm::test::TempDir dir;
    mm::test::RecordingDesktop desktop(dir.path());
    mm::ui::WindowManager windows;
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

}  // namespace
