// Mob pages filled through their handlers with every kind of row, saved, dirtied, and the saved
// file dropped back: the rebuilt preview equals the file and the lists equal what was saved.

#include "editor/drop_kinds.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/ai_selector_tables.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/group_options.h"
#include "mob_editor/mob_reader_support.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_names.h"
#include "support/case_name.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

namespace mob_names = mm::mob_editor::mob_names;
namespace general = mm::mob_editor::general_option_names;
namespace specific = mm::mob_editor::specific_option_names;
namespace drops = mm::mob_editor::drop_damage_names;
namespace ai = mm::mob_editor::ai_names;
using mm::mob_editor::OptionInput;

// The fill methods put values in through the window's controls, fields() reads them back as text,
// and dirty_pages() disturbs them between the save and the drop. They share one window, so rows
// gather across calls within a test, while GoogleTest builds a fresh fixture for the next one. The
// type, choose, click and answer helpers are inherited.
class MobRoundTrip : public ::testing::Test, public mm::test::MobReaderFixture {
protected:
    void fill_base()
    {
        type(mob_names::name_box, "骷髅王");
        choose(mob_names::kind_combo, 5);
        type(mob_names::display_name_box, "&c骷髅 王 ☠");
        type(mob_names::health_box, "200");
        type(mob_names::damage_box, "12.5");
        type(mob_names::armor_box, "4");
        type(mob_names::faction_box, "undead");
        type(mob_names::mount_box, "SkeletonHorse");
        // A click flips a check box rather than setting it, so the result depends on the state
        // before. dirty_pages() clicks this same box a second time to turn it back.
        click(mob_names::threat_check);
        click(mob_names::immunity_check);
        click(mob_names::boss_bar_switch);
        click(mob_names::boss_bar_enabled_check);
        type(mob_names::boss_bar_title_box, "&4骷髅王 来了");
        type(mob_names::boss_bar_range_box, "64");
        choose(mob_names::boss_bar_colour_combo, 3);
        choose(mob_names::boss_bar_style_combo, 4);
        click(mob_names::boss_bar_darken_check);
        click(mob_names::boss_bar_music_check);
        // The messages carry characters that mean something in YAML or in placeholders: angle
        // brackets and dots in the first, single quotes in the second. Both go through one box, so
        // the text must be typed again before each add.
        for (const char* message : {"<target.name> 被 <mob.name> 击杀", "再见 'friend'"}) {
            type(mob_names::kill_message_box, message);
            click(mob_names::kill_message_add_button);
        }
    }

    void fill_general_options()
    {
        for (std::size_t row = 0; row < mm::mob_editor::yes_no_options.size(); ++row) {
            choose(general::yes_no_combo, static_cast<int>(row));
            // This row takes its answer from a combo of its own instead of the yes and no radios,
            // so it is added once per despawn answer and the continue keeps it away from the radio
            // loop below.
            if (row == mm::mob_editor::despawn_row) {
                for (std::size_t answer = 0; answer < mm::mob_editor::despawn_answers.size(); ++answer) {
                    choose(general::despawn_combo, static_cast<int>(answer));
                    click(general::yes_no_add_button);
                }
                continue;
            }
            // Both answers are added for the same option, so the list holds two rows in a row that
            // differ in the answer alone. A reader that kept one row per key would come back with
            // a shorter list.
            for (mm::ui::RadioBoxName radio : {general::yes_radio, general::no_radio}) {
                click(radio);
                click(general::yes_no_add_button);
            }
        }
        for (std::size_t row = 0; row < mm::mob_editor::numeric_options.size(); ++row) {
            choose(general::numeric_combo, static_cast<int>(row));
            // The value depends on the row, so a number that lands on the wrong option shows up:
            // row 0 gets 0.1, row 1 gets 0.2 and row 9 gets 0.10. The last differs from 0.1 as
            // text, and the lists are compared as text.
            type(general::numeric_value_box, "0." + std::to_string(row + 1));
            click(general::numeric_add_button);
        }
    }

    // Every option of every owner with every choice; a value option gets a value with a blank.
    void fill_owner_options(std::span<const mm::mob_editor::OptionOwner> owners, mm::ui::ComboBoxName owner_combo,
                            mm::ui::ComboBoxName option_combo, mm::ui::ComboBoxName choice_combo, mm::ui::EditBoxName value_box,
                            mm::ui::ButtonName add_button)
    {
        for (std::size_t owner = 0; owner < owners.size(); ++owner) {
            choose(owner_combo, static_cast<int>(owner));
            const auto& options = owners[owner].options;
            for (std::size_t option = 0; option < options.size(); ++option) {
                choose(option_combo, static_cast<int>(option));
                const OptionInput input = options[option].input;
                // The number of adds for one option: two for a yes or no option, one for a free
                // value, and the size of the option's own choice table for the other inputs, Pose
                // among them. An option in that last group with an empty table would add no row.
                const std::size_t choices = input == OptionInput::YesNo ? 2
                    : input == OptionInput::Value                       ? 1
                                                                        : options[option].choices.size();
                for (std::size_t choice = 0; choice < choices; ++choice) {
                    // A free value has no choice to pick, so the choice combo is left alone and
                    // the single pass of the loop goes straight to the value box.
                    if (input != OptionInput::Value)
                        choose(choice_combo, static_cast<int>(choice));
                    // The box is typed for each add, also for inputs that go by the choice, so no
                    // value is carried over from the option before. Pose gets three parts ending
                    // in the choice, so choice 2 gives 0to90,0,2; other inputs get the option's
                    // index, so option 3 gives a b3.
                    type(value_box, input == OptionInput::Pose ? "0to90,0," + std::to_string(choice) : "a b" + std::to_string(option));
                    click(add_button);
                }
            }
        }
    }

    // Every goal and target of every group; each question gets its own answer.
    void fill_ai()
    {
        // The counter is captured by reference and runs on from the goals into the targets, so no
        // two questions get the same answer. Answers swapped between two questions or two rows
        // therefore change the text.
        int answer_number = 0;
        auto fill = [&](std::span<const mm::mob_editor::AiGroup> groups) {
            for (const mm::mob_editor::AiGroup& group : groups) {
                for (std::size_t row = 0; row < group.rows.size(); ++row) {
                    choose(group.combo, static_cast<int>(row));
                    // Answers are queued before the click, since the questions come up while the
                    // add handler runs. As many are queued as the row has asked keys: one too many
                    // would stay behind and shift the answers of later questions, which the
                    // pending count in the test would reveal.
                    for (std::size_t asked = 0; asked < mm::mob_editor::ai_asked_keys(group.rows[row]).size(); ++asked)
                        answer(std::to_string(++answer_number));
                    click(group.add_button);
                }
            }
        };
        fill(mm::mob_editor::ai_goal_groups);
        fill(mm::mob_editor::ai_target_groups);
    }

    // Every drop kind with values that hold blanks where the line allows them.
    void fill_drops()
    {
        // The boxes are typed again for each kind, whichever of them that kind uses. Kind 3, for
        // instance, gets say hi 3, ID3, name3, 1to4 and 0.3; the amount's upper bound is the kind
        // plus one, so the range never runs backwards.
        for (std::size_t kind = 0; kind < mm::editor::drop_kinds.size(); ++kind) {
            choose(drops::drop_kind_combo, static_cast<int>(kind));
            type(drops::command_box, "say hi " + std::to_string(kind));
            type(drops::id_box, "ID" + std::to_string(kind));
            type(drops::name_box, "name" + std::to_string(kind));
            type(drops::amount_box, "1to" + std::to_string(kind + 1));
            type(drops::chance_box, "0." + std::to_string(kind));
            click(drops::drop_add_button);
        }
    }

    void fill_damage()
    {
        for (std::size_t cause = 0; cause < mm::mob_editor::damage_causes.size(); ++cause) {
            choose(drops::damage_combo, static_cast<int>(cause));
            // The first cause is answered with an empty text to cover that path, the others with a
            // number of their own, such as 2.5 for cause 2. The answer must be queued before the
            // add button asks for it.
            answer(cause == 0 ? "" : std::to_string(cause) + ".5");
            click(drops::damage_add_button);
        }
    }

    void fill_value_pages()
    {
        type(mob_names::head_box, "DIAMOND_HELMET");
        type(mob_names::chest_box, "骷髅 胸甲");
        type(mob_names::legs_box, "IRON_LEGGINGS");
        type(mob_names::feet_box, "IRON_BOOTS");
        type(mob_names::main_hand_box, "BOW");
        type(mob_names::off_hand_box, "SHIELD");
        type(mob_names::level_health_box, "10");
        type(mob_names::level_damage_box, "1.5");
        type(mob_names::level_knockback_box, "0.1");
        type(mob_names::level_power_box, "2");
        type(mob_names::level_armor_box, "1 2");
        type(mob_names::level_speed_box, "0.01");
        // The text has an empty line in the middle and ends with CR LF. The reader ends each piece
        // with CR LF, so a text typed without the last one would not compare equal after the read.
        type(mob_names::attribute_box, "物理伤害: 10\r\n\r\n暴击几率: 5%\r\n");
    }

    // What the reader must give back beyond the lists: fields, checks and choices.
    std::map<std::string, std::string> fields() const
    {
        // Values are kept as text under the control's name, so a failed comparison of two maps
        // names the control that differs. A combo is stored by its selected index, for example 5
        // for the kind chosen in fill_base().
        std::map<std::string, std::string> out;
        for (const mm::ui::Control* control : {&window.control(mob_names::kind_combo),
                                               &window.control(mob_names::boss_bar_colour_combo),
                                               &window.control(mob_names::boss_bar_style_combo),
                                               &window.control(mob_names::disguise_kind_combo)})
            out[control->name()] = std::to_string(window.combo_box(control->name()).selected());
        for (mm::ui::CheckBoxName check :
             {mob_names::threat_check, mob_names::immunity_check, mob_names::disguise_dynamic_name_check,
              mob_names::boss_bar_switch, mob_names::boss_bar_enabled_check, mob_names::boss_bar_fog_check,
              mob_names::boss_bar_darken_check, mob_names::boss_bar_music_check}) {
            const mm::ui::CheckBox& box = window.check_box(check);
            // The caption is joined to the state, so a read that sets the check but leaves the
            // caption of the other state still counts as a difference.
            out[std::string(check.text())] = (box.checked() ? "checked " : "unchecked ") + box.caption();
        }
        for (mm::ui::RadioBoxName radio : {mob_names::disguise_player_radio, mob_names::disguise_kind_radio})
            out[std::string(radio.text())] = window.radio_box(radio).checked() ? "checked" : "unchecked";
        for (mm::ui::AnyName shown : std::initializer_list<mm::ui::AnyName> {mob_names::boss_bar_group, mob_names::disguise_player_box, mob_names::disguise_kind_combo})
            out[std::string(shown.text)] = window.control(shown).visible() ? "shown" : "hidden";
        for (mm::ui::EditBoxName box :
             {mob_names::name_box, mob_names::display_name_box, mob_names::health_box, mob_names::damage_box,
              mob_names::armor_box, mob_names::faction_box, mob_names::mount_box, mob_names::disguise_player_box,
              mob_names::boss_bar_title_box, mob_names::boss_bar_range_box, mob_names::head_box, mob_names::chest_box,
              mob_names::legs_box, mob_names::feet_box, mob_names::main_hand_box, mob_names::off_hand_box,
              mob_names::level_health_box, mob_names::level_damage_box, mob_names::level_knockback_box,
              mob_names::level_power_box, mob_names::level_armor_box, mob_names::level_speed_box,
              mob_names::attribute_box})
            out[std::string(box.text())] = text(box);
        return out;
    }

    void fill_every_page()
    {
        fill_base();
        // The disguise is set up as a player with a blank in the name. The other radio and its
        // kind combo are not touched here, so this fill covers the player form alone.
        click(mob_names::disguise_player_radio);
        type(mob_names::disguise_player_box, "Notch Two");
        click(mob_names::disguise_dynamic_name_check);
        fill_general_options();
        fill_owner_options(mm::mob_editor::specific_entity_kinds(), specific::kind_combo, specific::option_combo,
                           specific::choice_combo, specific::value_box, specific::add_button);
        fill_owner_options(mm::mob_editor::option_groups(), specific::group_combo, specific::group_option_combo,
                           specific::group_choice_combo, specific::group_value_box, specific::group_add_button);
        fill_ai();
        fill_drops();
        fill_damage();
        fill_value_pages();
    }

    // Changes that a read of a generated file must undo.
    void dirty_pages()
    {
        // The changes are of several sorts on purpose: values replaced, a check turned back, a
        // check set that the fill left alone, a box emptied and rows added. A reader that skipped
        // what the file does not mention, or appended to the lists without clearing them, would
        // leave traces.
        type(mob_names::name_box, "别的生物");
        choose(mob_names::kind_combo, 0);
        click(mob_names::threat_check);
        // fill_every_page() does not click this check, so the reader has to put it back although
        // the fill never turned it on.
        click(mob_names::boss_bar_fog_check);
        type(mob_names::kill_message_box, "多余的");
        click(mob_names::kill_message_add_button);
        type(mob_names::head_box, "");
        type(mob_names::attribute_box, "多余: 1");
        choose(drops::damage_combo, 0);
        // The queued 9 gives the first cause a second row with an amount, where fill_damage() gave
        // it an empty answer. It is used up by the click that follows.
        answer("9");
        click(drops::damage_add_button);
    }
};

// The option display lines the reader gives differently from what the add showed: shared keys
// show the first writer row's label, and Despawn's no entry the wording of every other no entry.
std::set<std::pair<std::string, std::string>> expected_option_differences()
{
    // Each pair holds the line as the add showed it, then the line as the reader shows it;
    // swapping the two would make the test fail. Being a set, it lists a difference once however
    // many rows show it.
    return {
        {"[实体是否会随区块卸载而消失] [是与否： 否] [通用]", "[实体是否会随区块卸载而消失] [是或否： 否] [通用]"},
        {"[是否已驯服] [是或否： 是] [特定实体]", "[是否被驯服] [是或否： 是] [特定实体]"},
        {"[是否已驯服] [是或否： 否] [特定实体]", "[是否被驯服] [是或否： 否] [特定实体]"},
        {"[是否装备箱子] [是或否： 是] [特定实体]", "[是否装备箱子[作用于驴]] [是或否： 是] [特定实体]"},
        {"[是否装备箱子] [是或否： 否] [特定实体]", "[是否装备箱子[作用于驴]] [是或否： 否] [特定实体]"},
        {"[是否防止僵尸化] [是或否： 是] [特定实体]", "[是否防止疣猪兽僵尸化] [是或否： 是] [特定实体]"},
        {"[是否防止僵尸化] [是或否： 否] [特定实体]", "[是否防止疣猪兽僵尸化] [是或否： 否] [特定实体]"},
        {"[可染色] [棕色] [特定组选项]", "[毛色] [棕色] [特定实体]"},
        {"[可染色] [灰色] [特定组选项]", "[毛色] [灰色] [特定实体]"},
        {"[可染色] [白色] [特定组选项]", "[毛色] [白色] [特定实体]"},
    };
}

TEST_F(MobRoundTrip, EveryPageComesBackAsSaved)
{
    fill_every_page();
    // An answer left in the queue would mean that a page asked fewer questions than the fill
    // expected, and it would be handed to a later question. The test stops here, as later results
    // would mislead.
    ASSERT_EQ(program.desktop.pending_answers(), 0U);

    const std::string preview = mob_preview();
    // The lists and fields are copied before the pages are dirtied, because they are read from the
    // live window and would otherwise follow its changes.
    const mm::test::MobLists lists = mm::test::mob_lists_of(window);
    const std::map<std::string, std::string> saved_fields = fields();
    const std::filesystem::path path = save_mob();
    const std::string file = file_text(path);
    EXPECT_TEXT_EQ(preview, file);

    dirty_pages();
    // The count is taken just before the drop, so messages from the fills and the save do not
    // matter.
    const std::size_t messages_before = program.desktop.messages.size();
    drop_mob_file(path);

    EXPECT_TEXT_EQ(file, mob_preview());
    EXPECT_EQ(fields(), saved_fields);
    mm::test::MobLists read = mm::test::mob_lists_of(window);
    const std::string options = std::string(general::display_list.text());
    const std::vector<std::string> written = lists.lists.at(options);
    const std::vector<std::string> shown = read.lists.at(options);
    // Stops the test when the sizes differ, since the loop below indexes both lists by the size of
    // the written one.
    ASSERT_EQ(shown.size(), written.size());
    std::set<std::pair<std::string, std::string>> differences;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Rows are paired by position, so a change of order shows up as differences too, not just
        // a changed label.
        if (written[i] != shown[i])
            differences.insert({written[i], shown[i]});
    }
    // The match is exact in both directions: a new difference fails, and so does an expected one
    // that no longer occurs. A changed label in the option tables may therefore need a change in
    // the expected pairs.
    EXPECT_EQ(differences, expected_option_differences());
    // The option list has just been compared with its allowed differences, so it is taken out of
    // both sides and the rest must be equal without exception. The saved lists are const, hence
    // the copy.
    read.lists.erase(options);
    mm::test::MobLists saved = lists;
    saved.lists.erase(options);
    EXPECT_EQ(read, saved);

    // The drop message alone: no warning, nothing left unread.
    ASSERT_EQ(program.desktop.messages.size(), messages_before + 1);
    // The last message is known to be the drop's own because the count grew by exactly one.
    EXPECT_EQ(program.desktop.messages.back(), "清除相对应的配置内容,并读取相对应的配置文件");
    EXPECT_EQ(window.page_control("整体高级选择夹").current(), 0);
    EXPECT_EQ(window.page_control(mob_names::mob_pages).current(), 0);
}

// Blanks that a hand edit left after the tags of a saved file (section headers, lines and end
// markers alike) change no value: every box, check and list reads as from the file itself, and the
// rebuilt text is the file again but for those blanks (a YAML line keeps them as read).
TEST_F(MobRoundTrip, BlanksAfterTheTagsChangeNoValue)
{
    fill_every_page();
    const std::filesystem::path path = save_mob();
    const std::string file = file_text(path);
    // The baseline is what the reader makes of the unchanged file, not what the fill showed,
    // because the reader words some option lines differently. Comparing two reads needs no table
    // of expected differences.
    drop_mob_file(path);
    const std::map<std::string, std::string> clean_fields = fields();
    const mm::test::MobLists clean_lists = mm::test::mob_lists_of(window);

    // Without this the second read would start from pages that already hold the right values, and
    // a reader that did nothing would pass.
    dirty_pages();
    drop_mob_file(write_file("空格.yml", mm::test::with_blanks_after_tags(file)));
    EXPECT_EQ(fields(), clean_fields);
    const mm::test::MobLists read = mm::test::mob_lists_of(window);
    // These lists hold lines of the file as they were read, so the added blanks stay in their
    // rows. They are the ones allowed to differ, and by blanks at the ends alone.
    const std::set<std::string> yaml_lists = {std::string(general::yaml_list.text()), std::string(ai::goal_yaml_list.text()),
                                              std::string(ai::target_yaml_list.text()), std::string(mob_names::drops_yaml_list.text()),
                                              std::string(mob_names::damage_yaml_list.text())};
    for (const auto& [name, items] : clean_lists.lists) {
        const std::vector<std::string>& got = read.lists.at(name);
        // Rows of the YAML lists are trimmed before the comparison, while rows of other lists must
        // match as they are: a blank that slipped into a displayed value there is a failure. The
        // name is printed to tell which list differs.
        EXPECT_EQ(yaml_lists.contains(name) ? mm::test::without_blanks_at_ends(got) : got, items) << name;
    }
    EXPECT_EQ(read.drop_rows, clean_lists.drop_rows);
    // Blanks are stripped from the rebuilt text but not from the file, so this also requires that
    // the saved file has no blanks at its line ends.
    EXPECT_TEXT_EQ(file, mm::test::without_blanks_at_line_ends(mob_preview()));
}

// A typed value that holds the mob text's own fixed texts (a line's opening, its comment tag, its
// closing quote, another line's key) comes back as typed, and the next save writes the same file.
struct TypedValueCase {
    const char* name;
    // The one box the case is about; the test gives the boxes around it ordinary values.
    mm::ui::EditBoxName box;
    std::string typed;
    std::string read_back;  // the box after the read: the attribute box ends each piece with CR LF
};

// TestWithParam already brings in the GoogleTest base, so this fixture stands beside MobRoundTrip
// instead of deriving from it, and has the reader helpers but not the fill methods.
class MobTypedValue : public ::testing::TestWithParam<TypedValueCase>, public mm::test::MobReaderFixture { };

TEST_P(MobTypedValue, ComesBackAsTypedAndSavesTheSameFile)
{
    // Ordinary values go into neighbouring boxes first, so the file holds real lines next to the
    // odd one. If the reader took a piece of the typed value for another key's line, a neighbour
    // would change and the rebuilt text would no longer equal the saved one.
    type(mob_names::name_box, "骷髅");
    choose(mob_names::kind_combo, 5);
    // The boss bar gets both a title and a range, because some cases put the key of one inside the
    // value of the other.
    click(mob_names::boss_bar_switch);
    type(mob_names::boss_bar_title_box, "标题");
    type(mob_names::boss_bar_range_box, "64");
    type(mob_names::faction_box, "undead");
    type(mob_names::level_damage_box, "2");
    type(mob_names::attribute_box, "物理伤害: 10\r\n");
    // Typed after the ordinary values, since a case may use one of the same boxes and its value
    // has to be the one that stays.
    type(GetParam().box, GetParam().typed);
    const std::filesystem::path path = save_mob();
    const std::string saved = file_text(path);

    // The box is overwritten so that finding the expected text afterwards shows that the read put
    // it there.
    type(GetParam().box, "别的");
    const std::size_t messages_before = program.desktop.messages.size();
    drop_mob_file(path);
    EXPECT_EQ(text(GetParam().box), GetParam().read_back);
    // The drop message alone: nothing was left unread.
    ASSERT_EQ(program.desktop.messages.size(), messages_before + 1);
    EXPECT_EQ(program.desktop.messages.back(), "清除相对应的配置内容,并读取相对应的配置文件");
    EXPECT_TEXT_EQ(saved, mob_preview());
    // Saving again checks the file on disk and not just the preview, so a value that gained or
    // lost an escape on each trip would be caught here.
    EXPECT_TEXT_EQ(saved, file_text(save_mob()));
}

// The read-back text differs from the typed one in the attribute cases alone, by a CR LF at the
// end. The whole-line case types two pieces, the first looking like a finished line with opening,
// closing quote and tag; it must come back as the same two pieces, not be cut at the inner quote.
// A case for another box belongs here with its typed and read-back text.
INSTANTIATE_TEST_SUITE_P(
    Values, MobTypedValue,
    ::testing::Values(
        TypedValueCase {"AttributeOrdinary", mob_names::attribute_box, "物理伤害: 10\r\n\r\n暴击几率: 5%", "物理伤害: 10\r\n\r\n暴击几率: 5%\r\n"},
        TypedValueCase {"AttributeHoldingTheOpening", mob_names::attribute_box, "a  - \"b", "a  - \"b\r\n"},
        TypedValueCase {"AttributeOpeningAtItsStart", mob_names::attribute_box, "  - \"x", "  - \"x\r\n"},
        TypedValueCase {"AttributeHoldingTheClosing", mob_names::attribute_box, "a\"  #[AP属性]***b", "a\"  #[AP属性]***b\r\n"},
        TypedValueCase {"AttributeClosingAtItsEnd", mob_names::attribute_box, "x\"  #[AP属性]***", "x\"  #[AP属性]***\r\n"},
        TypedValueCase {"AttributeHoldingAWholeLine", mob_names::attribute_box, "  - \"x\"  #[AP属性]***\r\ny", "  - \"x\"  #[AP属性]***\r\ny\r\n"},
        TypedValueCase {"AttributeHoldingTagPieces", mob_names::attribute_box, "a  #[b]***", "a  #[b]***\r\n"},
        TypedValueCase {"LevelOrdinary", mob_names::level_health_box, "1 2", "1 2"},
        TypedValueCase {"LevelHoldingATagOpening", mob_names::level_health_box, "1  #[x", "1  #[x"},
        TypedValueCase {"LevelHoldingItsTagButTheClose", mob_names::level_health_box, "2  #[[等级调整]实体血量]", "2  #[[等级调整]实体血量]"},
        TypedValueCase {"LevelHoldingAKey", mob_names::level_armor_box, "a: b", "a: b"},
        TypedValueCase {"BossBarTitleHoldingTheRangeKey", mob_names::boss_bar_title_box, "x    Range: 9", "x    Range: 9"},
        TypedValueCase {"BossBarTitleHoldingItsOpening", mob_names::boss_bar_title_box, "    Title: 'x", "    Title: 'x"},
        TypedValueCase {"BossBarRangeHoldingTheTitleKey", mob_names::boss_bar_range_box, "9    Title: 'x", "9    Title: 'x"},
        TypedValueCase {"EquipmentHoldingTheOpening", mob_names::head_box, "骷髅  - 头", "骷髅  - 头"},
        TypedValueCase {"NameThatBeginsAKeyLine", mob_names::name_box, "  Faction", "  Faction"}),
    mm::test::CaseName());

}  // namespace
