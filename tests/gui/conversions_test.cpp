/*
 * Checks the conversions between model text, whose lines end in CR LF, and the text of Qt widgets,
 * along with the rich text made for hover tips and the text made from dropped addresses. Tables of
 * named cases feed one test body per conversion. Line ends are tried in both directions there,
 * while inputs that would not come back unchanged have one-way tests of their own.
 */
#include "qt/conversions.h"

#include "support/text_diff.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace mm::qt_front {
namespace {

struct LineCase {
    // Becomes the end of the test's name, so GoogleTest needs it unique within its list and made
    // of letters, digits and underscores.
    const char* name;
    std::string model;
    QString widget;
};

class LineEnds : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineEnds, ModelToWidgetAndBack)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(to_widget_lines(c.model), c.widget);
    // Starts from the expected widget text, not from the result above, so a fault in one direction
    // does not show up as a failure of the other.
    EXPECT_TEXT_EQ(c.model, to_model_lines(c.widget));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEnds,
                         ::testing::Values(
                             LineCase {"Empty", "", ""},
                             LineCase {"OneLine", "Mobs:", "Mobs:"},
                             LineCase {"TwoLines", "a\r\nb", "a\nb"},
                             LineCase {"TrailingBreak", "a\r\n", "a\n"},
                             LineCase {"EmptyLines", "\r\n\r\nx\r\n", "\n\nx\n"},
                             LineCase {"Chinese", "生物实体\r\n  显示名: 骷髅", QString::fromUtf8("生物实体\n  显示名: 骷髅")},
                             LineCase {"SymbolsOutsideGb2312", "☠✦\r\n", QString::fromUtf8("☠✦\n")}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LineEnds, DocumentSeparatorsBecomeCrLf)
{
    // U+2029 and U+2028 are the paragraph and line separators Qt's text documents use in place of
    // line feeds; both have to end up as CR LF.
    const QString widget = QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + QStringLiteral("b") + QChar(QChar::LineSeparator) + QStringLiteral("c");
    EXPECT_TEXT_EQ("a\r\nb\r\nc", to_model_lines(widget));
}

TEST(LineEnds, LoneLineFeedShowsAsLineBreak)
{
    // One way only: "a\nb" would go back to the model as "a\r\nb", as the TwoLines case shows.
    EXPECT_EQ(to_widget_lines("a\nb"), QStringLiteral("a\nb"));
}

struct TipCase {
    const char* name;
    std::string tip;
    QString rich;
};

class TipText : public ::testing::TestWithParam<TipCase> { };

TEST_P(TipText, BecomesRichText)
{
    EXPECT_EQ(tip_rich_text(GetParam().tip), GetParam().rich);
}

// Known markup such as font and b stays, even when wrongly nested. Another "<" becomes "&lt;"
// while ">" is left alone, and "&" is escaped unless it already starts an entity: "<&sq>" gives
// "&lt;&amp;sq>", but "a&amp;b" is unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, TipText,
                         ::testing::Values(
                             TipCase {"Plain", "名称", QString::fromUtf8("<qt>名称</qt>")},
                             TipCase {"CrLfBreaks", "a\r\nb\r\n", QStringLiteral("<qt>a<br>b<br></qt>")},
                             TipCase {"LfBreak", "a\nb", QStringLiteral("<qt>a<br>b</qt>")},
                             TipCase {"MarkupKept", "<font color = #D98719><b>提示</font></b>\r\n说明",
                                      QString::fromUtf8("<qt><font color = #D98719><b>提示</font></b><br>说明</qt>")},
                             TipCase {"PlaceholdersAndColourCodesAsTyped", "请使用<&sq>替代 &6 <trigger.uuid> a&amp;b",
                                      QString::fromUtf8("<qt>请使用&lt;&amp;sq>替代 &amp;6 &lt;trigger.uuid> a&amp;b</qt>")}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct DropCase {
    const char* name;
    QList<QUrl> urls;
    std::string text;
};

class DroppedFiles : public ::testing::TestWithParam<DropCase> { };

TEST_P(DroppedFiles, GiveTheDropTargetText)
{
    EXPECT_TEXT_EQ(GetParam().text, dropped_files_text(GetParam().urls));
}

// A single path stands bare, while with several each one ends in CR LF. Web addresses are dropped
// before that choice is made, so one file beside a web address still gives "/a.yml" without a line
// end.
INSTANTIATE_TEST_SUITE_P(Cases, DroppedFiles,
                         ::testing::Values(
                             DropCase {"None", {}, ""},
                             DropCase {"OneFile", {QUrl::fromLocalFile("/srv/Mobs/骷髅.yml")}, "/srv/Mobs/骷髅.yml"},
                             DropCase {"TwoFiles", {QUrl::fromLocalFile("/a.yml"), QUrl::fromLocalFile("/b.yml")}, "/a.yml\r\n/b.yml\r\n"},
                             DropCase {"WebAddressIgnored", {QUrl("https://example.org/a.yml")}, ""},
                             DropCase {"WebAddressAmongFilesLeftOut",
                                       {QUrl("https://example.org/x"), QUrl::fromLocalFile("/a.yml")},
                                       "/a.yml"},
                             DropCase {"PathWithSpaces", {QUrl::fromLocalFile("/tmp/my mobs/a b.yml")}, "/tmp/my mobs/a b.yml"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace mm::qt_front
