/*
 * Checks how a ListPatch folds a run of list changes into the few steps that bring a shown list up
 * to date. A table of small cases fixes the result for each kind of change, and a random test then
 * applies the steps to a mirror and compares it with the real list. The steps have a fixed order:
 * removals, then refreshed rows, then the new rows at the end.
 */
#include "ui/list_patch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace mm::ui {
namespace {

// The index is the one the new row gets, so it must equal the row count before the append; any
// other index forces a reload.
Change appended(int at)
{
    return {ChangeKind::Rows, ListEdit::Appended, at};
}
Change removed(int at)
{
    return {ChangeKind::Rows, ListEdit::Removed, at};
}
Change cell_changed(int at)
{
    return {ChangeKind::Rows, ListEdit::CellChanged, at, 1};
}
Change replaced()
{
    return {ChangeKind::Rows, ListEdit::Replaced};
}

struct PatchCase {
    const char* name;
    // The number of rows on display before the changes.
    int shown;
    std::vector<Change> changes;
    bool reload;
    // In the order to apply them, each index counted after the removals before it: {0, 0, 1} takes
    // rows 0, 1 and 3 of the original four.
    std::vector<int> removals;
    // Indices after all removals, ascending and without repeats.
    std::vector<int> refreshed;
    int kept;
    int appended;
};

class Patches : public ::testing::TestWithParam<PatchCase> { };

TEST_P(Patches, FoldRecordsIntoSteps)
{
    const PatchCase& c = GetParam();
    ListPatch patch(c.shown);
    for (const Change& change : c.changes)
        patch.add(change);
    EXPECT_EQ(patch.reload(), c.reload);
    // After a reload the steps have no meaning, so the zeros and empty lists in those cases are
    // not compared.
    if (c.reload)
        return;
    EXPECT_EQ(patch.removals(), c.removals);
    EXPECT_EQ(patch.refreshed(), c.refreshed);
    EXPECT_EQ(patch.kept(), c.kept);
    EXPECT_EQ(patch.appended(), c.appended);
}

// In "RemovalShiftsLaterRefreshes" rows 1 and 4 of five change, then row 2 goes: old row 4 becomes
// 3, so {1, 3} are refreshed and 4 rows are kept. In "AppendedThenRemovedIsNeverShown" one of two
// new rows goes again, so nothing is removed from the display and one row is appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, Patches,
    ::testing::Values(
        PatchCase {"Nothing", 3, {}, false, {}, {}, 3, 0},
        PatchCase {"AppendedOneByOne", 2, {appended(2), cell_changed(2), appended(3), cell_changed(3)}, false, {}, {}, 2, 2},
        PatchCase {"CellsOfShownRowsOnceEach", 4, {cell_changed(3), cell_changed(1), cell_changed(3)}, false, {}, {1, 3}, 4, 0},
        PatchCase {"RemovalShiftsLaterRefreshes", 5, {cell_changed(1), cell_changed(4), removed(2)}, false, {2}, {1, 3}, 4, 0},
        PatchCase {"RemovedRowIsNotRefreshed", 3, {cell_changed(1), removed(1)}, false, {1}, {}, 2, 0},
        PatchCase {"AppendedThenRemovedIsNeverShown", 1, {appended(1), appended(2), removed(1)}, false, {}, {}, 1, 1},
        PatchCase {"RemovalsInOrder", 4, {removed(0), removed(0), removed(1)}, false, {0, 0, 1}, {}, 1, 0},
        PatchCase {"RemovalThenAppend", 3, {removed(0), appended(2)}, false, {0}, {}, 2, 1},
        PatchCase {"ReplacedReloads", 3, {appended(3), replaced(), appended(0)}, true, {}, {}, 0, 0},
        PatchCase {"AppendAwayFromTheEndReloads", 3, {appended(1)}, true, {}, {}, 0, 0},
        PatchCase {"RemovalPastTheEndReloads", 2, {removed(2)}, true, {}, {}, 0, 0},
        PatchCase {"CellPastTheEndReloads", 2, {cell_changed(5)}, true, {}, {}, 0, 0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// A mirror that follows the patch ends up equal to the list, whatever the records.
TEST(ListPatch, MirrorFollowingThePatchEqualsTheList)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(20240611);
    for (int run = 0; run < 300; ++run) {
        std::vector<std::string> list;
        for (int i = 0; i < static_cast<int>(random() % 6); ++i)
            list.push_back("r" + std::to_string(i));
        std::vector<std::string> mirror = list;
        int next = 100;
        ListPatch patch(static_cast<int>(mirror.size()));
        for (int step = 0; step < 12; ++step) {
            const unsigned what = random() % 10;
            const int size = static_cast<int>(list.size());
            // An empty list can only grow, as there is no row to remove or change.
            if (what < 4 || size == 0) {
                list.push_back("n" + std::to_string(next++));
                // `size` was read before the push, so it is the index of the new row.
                patch.add(appended(size));
            } else if (what < 7) {
                const int at = static_cast<int>(random() % static_cast<unsigned>(size));
                list.erase(list.begin() + at);
                patch.add(removed(at));
            } else if (what < 9) {
                const int at = static_cast<int>(random() % static_cast<unsigned>(size));
                list[static_cast<std::size_t>(at)] = "c" + std::to_string(next++);
                patch.add(cell_changed(at));
            } else {
                list.clear();
                patch.add(replaced());
            }
        }
        if (patch.reload()) {
            mirror = list;
        } else {
            // Applied one by one, since each index counts on the earlier erasures.
            for (int at : patch.removals())
                mirror.erase(mirror.begin() + at);
            ASSERT_EQ(static_cast<int>(mirror.size()), patch.kept());
            // Must follow the removals, because these indices refer to the shortened mirror.
            for (int at : patch.refreshed())
                mirror[static_cast<std::size_t>(at)] = list[static_cast<std::size_t>(at)];
            // New rows are copied in their final state, so changes made to them after the append
            // need no refresh.
            mirror.insert(mirror.end(), list.begin() + patch.kept(), list.end());
            ASSERT_EQ(patch.kept() + patch.appended(), static_cast<int>(list.size()));
        }
        ASSERT_EQ(mirror, list) << "run " << run;
    }
}

}  // namespace
}  // namespace mm::ui
