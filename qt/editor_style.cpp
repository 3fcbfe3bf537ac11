/*
 * Draws group boxes, top tabs, field frames and check and radio indicators itself, and leaves the
 * rest to a Fusion base style. subControlRect is the one source of group box geometry:
 * drawComplexControl paints from it, and the group_box_* functions ask the box's style for the
 * same rectangles through an option they build themselves. Colours are derived from the palette at
 * hand on each call, so nothing is cached and a new palette takes effect at the next paint.
 * Captions pass through drawItemText, which adjusts the text colour to its background.
 * use_editor_style installs the style first and then changes the application palette.
 */
#include "qt/editor_style.h"

#include "qt/readable_colours.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace mm::qt_front {

namespace {

// From the box's left edge to the caption's rectangle, and around the caption's text.
constexpr int caption_indent = 6;
// Counted on both sides in the caption's width, but added only on the left when the text is
// placed, so drawing and group_box_caption_letters must use the same value.
constexpr int caption_padding = 2;
constexpr int caption_raise = 1;
// Horizontal padding of a tab around its text: Fusion's is wide enough that the layouts' page
// controls need scroll arrows.
constexpr int tab_text_padding = 7;
// Unselected tabs sit this much lower than the selected one.
constexpr int tab_drop = 2;

bool captioned(const QStyleOptionGroupBox& box)
{
    return !box.text.isEmpty();
}

// Checkable boxes are left wholly to the base style, in drawing and in geometry alike. Taking over
// only one of the two would put the check box and the caption where the other does not expect
// them.
bool checkable(const QStyleOptionGroupBox& box)
{
    return box.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
}

// Tabs of other shapes (south, west, east) keep Fusion's drawing, since draw_north_tab assumes
// that the page lies below.
bool north_tab(const QStyleOptionTab& tab)
{
    return tab.shape == QTabBar::RoundedNorth || tab.shape == QTabBar::TriangularNorth;
}

// Pairs a text role with the palette role it is normally drawn over. NoRole means the background
// is not known, and callers then leave the text colour as it is.
QPalette::ColorRole background_of(QPalette::ColorRole text_role)
{
    switch (text_role) {
    case QPalette::WindowText: return QPalette::Window;
    case QPalette::ButtonText: return QPalette::Button;
    case QPalette::Text: return QPalette::Base;
    case QPalette::ToolTipText: return QPalette::ToolTipBase;
    case QPalette::HighlightedText: return QPalette::Highlight;
    default: return QPalette::NoRole;
    }
}

// The mark and the fill of a check or radio indicator in its state.
struct IndicatorColours {
    QColor mark;
    QColor fill;
};

// The Disabled group is named outright for the mark, so it fades even if the palette's current
// group is another one. A disabled indicator is filled with the window colour instead of the field
// colour, and a pressed one gets a little of the mark's colour mixed in.
IndicatorColours indicator_colours(const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    const QColor mark = enabled ? palette.color(QPalette::Text) : palette.color(QPalette::Disabled, QPalette::Text);
    QColor fill = enabled ? palette.color(QPalette::Base) : palette.color(QPalette::Window);
    if (option.state.testFlag(QStyle::State_Sunken))
        fill = blend(fill, mark, 0.15);
    return {mark, fill};
}

void draw_check_box(const QStyleOption& option, QPainter& painter)
{
    const QPalette& palette = option.palette;
    const auto [mark, fill] = indicator_colours(option);
    // A one pixel outline drawn by drawRect covers one more column and row than the rectangle's
    // size, so the box is made one smaller to stay inside option.rect.
    const QRect box = option.rect.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setPen(indicator_outline_colour(palette));
    painter.setBrush(fill);
    painter.drawRect(box);
    if (option.state.testFlag(QStyle::State_On)) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The stroke grows with the box but never gets thinner than 1.5: a 13 pixel indicator
        // gives a box width of 12 and a pen of about 1.7.
        QPen pen(mark, std::max(1.5, box.width() / 7.0));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
        // Left arm, low point and right arm of the tick. With a 12 by 12 box at the origin, inner
        // runs from 3 to 9, so the points are (3, 6.3), (5.4, 9) and (9, 3).
        const QPointF points[] = {
            {inner.left(), inner.top() + inner.height() * 0.55},
            {inner.left() + inner.width() * 0.4, inner.bottom()},
            {inner.right(), inner.top()},
        };
        painter.drawPolyline(points, 3);
    } else if (option.state.testFlag(QStyle::State_NoChange)) {
        // A bar for the partly checked state. For a box height of 12 the top moves down 5 and the
        // bottom up 4, leaving 3 rows, 5 to 7, around the middle row 6. The right inset is 2
        // against 3 on the left because the outline reaches one column past the box's width.
        painter.fillRect(box.adjusted(3, box.height() / 2 - 1, -2, -(box.height() / 2 - 2)), mark);
    }
    painter.restore();
}

void draw_radio_box(const QStyleOption& option, QPainter& painter)
{
    const QPalette& palette = option.palette;
    const auto [mark, fill] = indicator_colours(option);
    // The circle takes the shorter side and stays at the rectangle's top left, so an oblong
    // rectangle does not stretch it into an ellipse.
    const int side = std::min(option.rect.width(), option.rect.height());
    const QRectF circle = QRectF(option.rect.left(), option.rect.top(), side, side).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(indicator_outline_colour(palette), 1.25));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    if (option.state.testFlag(QStyle::State_On)) {
        // This is a radius, not a diameter: a side of 13 gives 3.64, so the dot is a little over
        // half as wide as the indicator.
        const qreal dot = side * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawEllipse(circle.center(), dot, dot);
    }
    painter.restore();
}

// A tab on top of its page: the selected one in the page's colour, open towards the page; the
// others lower and a shade darker, over the page's top line.
void draw_north_tab(const QStyleOptionTab& tab, QPainter& painter)
{
    const QPalette& palette = tab.palette;
    const bool selected = tab.state.testFlag(QStyle::State_Selected);
    QRect r = tab.rect;
    QColor fill = palette.color(QPalette::Window);
    if (!selected) {
        // setTop keeps the bottom edge, so the tab gets shorter instead of moving down: a 24 pixel
        // high tab keeps 22 rows and still meets the page.
        r.setTop(r.top() + tab_drop);
        fill = tab.state.testFlag(QStyle::State_MouseOver) ? blend(inactive_tab_colour(palette), palette.color(QPalette::Highlight), 0.2)
                                                           : inactive_tab_colour(palette);
    }
    painter.save();
    painter.fillRect(r, fill);
    painter.setPen(frame_colour(palette));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.drawLine(r.topRight(), r.bottomRight());
    // The selected tab gets no bottom line. Its fill is the window colour that PE_FrameTabWidget
    // also uses for the page, so the two run together.
    if (!selected)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.restore();
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style passed to it.
EditorStyle::EditorStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

// Cases that return replace Fusion's drawing completely; those that break reach the base call at
// the end. The frames are drawn one pixel smaller than option->rect so that their right and bottom
// lines stay inside it.
void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    case PE_FrameGroupBox:
        painter->save();
        painter->setPen(frame_colour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_FrameTabWidget:
        painter->save();
        painter->fillRect(option->rect, option->palette.color(QPalette::Window));
        painter->setPen(frame_colour(option->palette));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_FrameLineEdit:
    case PE_Frame: {
        // The edge of a field stands out from the window as a check box's does, or a dark field on a
        // dark skin would not show where it is.
        if (element == PE_Frame && !qstyleoption_cast<const QStyleOptionFrame*>(option))
            break;
        const bool focused = option->state.testFlag(State_HasFocus) && option->state.testFlag(State_Enabled);
        painter->save();
        // The focus colour is the highlight, adjusted against the window to the minimum contrast
        // for controls, so focus still shows in a skin whose highlight is close to its window
        // colour. A disabled field gets the plain outline even if its state carries focus.
        painter->setPen(focused ? readable_on(option->palette.color(QPalette::Highlight), option->palette.color(QPalette::Window), min_control_contrast)
                                : indicator_outline_colour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    case PE_IndicatorCheckBox: draw_check_box(*option, *painter); return;
    case PE_IndicatorRadioButton: draw_radio_box(*option, *painter); return;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void EditorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == CE_TabBarTabShape) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && north_tab(*tab)) {
            draw_north_tab(*tab, *painter);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Only group boxes without a check box are drawn here. The frame comes first, with the caption's
// rectangle cut out of the clip, and then the caption's text goes into that gap. Either part is
// skipped when its bit is missing from subControls.
void EditorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (!box || checkable(*box)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    painter->save();
    if (box->subControls.testFlag(SC_GroupBoxFrame)) {
        // The frame's top line stops at the caption and goes on after it.
        QRegion clip(box->rect);
        if (!caption.isEmpty())
            clip -= caption;
        painter->setClipRegion(clip);
        QStyleOptionFrame frame;
        // Copies only the part common to all style options, such as state, palette and font
        // metrics. The frame's own fields follow one by one, and rect must be replaced afterwards
        // because the copy brought the whole box's rectangle.
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        // Going through proxy() lets a style wrapped around this one have its say; otherwise the
        // call ends in the PE_FrameGroupBox case of drawPrimitive.
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        // The clip leaves out exactly the caption's rectangle, so with it still on the caption's
        // text would not appear.
        painter->setClipping(false);
    }
    if (!caption.isEmpty() && box->subControls.testFlag(SC_GroupBoxLabel)) {
        QPalette palette = box->palette;
        // The option's own text colour goes in as WindowText because drawItemText looks the colour
        // up by role, and that role is also the one it checks against the window colour.
        if (box->textColor.isValid())
            palette.setColor(QPalette::WindowText, box->textColor);
        proxy()->drawItemText(painter, caption.adjusted(caption_padding, 0, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette,
                              box->state.testFlag(State_Enabled), box->text, QPalette::WindowText);
    }
    painter->restore();
}

// For a 200 by 100 box at the origin, a font height of 16 and a text 50 wide, the caption is at
// (6, -1), 54 wide and 16 high. The frame then starts at y 6, the caption's middle, and the
// contents at y 15, just below the caption's last row, 14. Without a caption the frame is the
// whole box and the contents are inset by 2 on all sides.
QRect EditorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const
{
    const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    if (!box || checkable(*box))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = box->rect;
    const int caption_height = captioned(*box) ? box->fontMetrics.height() : 0;
    // The caption's line box starts one pixel above the box: its top row holds no ink, and the
    // letters end one row higher, clear of controls placed close below (the layouts were drawn for
    // a smaller font).
    const QRect caption = captioned(*box) ? QRect(r.left() + caption_indent, r.top() - caption_raise,
                                                  std::clamp(box->fontMetrics.horizontalAdvance(box->text) + 2 * caption_padding, 0,
                                                             std::max(0, r.width() - 2 * caption_indent)),
                                                  caption_height)
                                          : QRect();
    switch (sub) {
    case SC_GroupBoxFrame: return captioned(*box) ? r.adjusted(0, caption.center().y() - r.top(), 0, 0) : r;
    case SC_GroupBoxLabel: return caption;
    case SC_GroupBoxContents: return r.adjusted(2, std::max(caption.bottom() - r.top() + 1, 2), -2, -2);
    case SC_GroupBoxCheckBox: return {};
    default: break;
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

int EditorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The metric is the space for both sides of the text together, hence twice the padding: 14
    // pixels.
    if (metric == PM_TabBarTabHSpace)
        return 2 * tab_text_padding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

// The hint's result is an int, so the colour travels as its packed RGBA value. Without an option
// there is no palette to read, and the base style answers.
int EditorStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returned) const
{
    // A caption stands on the window, so it takes the window's text colour (Fusion gives the
    // colour of text in fields).
    if (hint == SH_GroupBox_TextLabelColor && option)
        return static_cast<int>(option->palette.color(QPalette::WindowText).rgba());
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void EditorStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                               const QString& text, QPalette::ColorRole role) const
{
    // Disabled texts keep their faded colour: they are meant to recede.
    if (!enabled || background_of(role) == QPalette::NoRole) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
        return;
    }
    QPalette readable = palette;
    // Only the current colour group is changed, in a copy: drawn_text_colour reads the role from
    // that group, and the base call draws with it. The caller's palette stays untouched.
    readable.setColor(palette.currentColorGroup(), role, drawn_text_colour(palette, role));
    QProxyStyle::drawItemText(painter, rect, flags, readable, enabled, text, role);
}

// A quiet line, mixed from window and text colour with no minimum contrast, unlike
// indicator_outline_colour, which marks things the user has to find and operate.
QColor frame_colour(const QPalette& palette)
{
    return blend(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.4);
}

QColor indicator_outline_colour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    // The even mix is only the starting point. readable_on holds it to the minimum control
    // contrast, which matters in skins where window and text colours lie close together.
    return readable_on(blend(window, palette.color(QPalette::WindowText), 0.5), window, min_control_contrast);
}

QColor inactive_tab_colour(const QPalette& palette)
{
    return blend(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.08);
}

// Gives the colour that drawItemText uses for enabled text, so other code can learn what is really
// painted instead of reading the raw palette entry.
QColor drawn_text_colour(const QPalette& palette, QPalette::ColorRole role)
{
    const QPalette::ColorRole background = background_of(role);
    if (background == QPalette::NoRole)
        return palette.color(role);
    return readable_on(palette.color(role), palette.color(background));
}

namespace {

// Builds the option outside a paint event. The text, the font metrics and rectangle from initFrom,
// and the check box bit must match the box, since subControlRect bases the geometry on them and
// the bit decides whether the base style computes it.
QStyleOptionGroupBox group_box_option(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!box.title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return option;
}

}  // namespace

QRect group_box_frame(const QGroupBox& box)
{
    const QStyleOptionGroupBox option = group_box_option(box);
    // Asks the style the box really uses, so the answer also holds for a box given another style.
    // The rectangle is in the box's own coordinates.
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
}

QRect group_box_caption(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return {};
    const QStyleOptionGroupBox option = group_box_option(box);
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

QRect group_box_caption_letters(const QGroupBox& box)
{
    const QRect caption = group_box_caption(box);
    if (caption.isEmpty())
        return {};
    // Drawn centred in the caption's rectangle, after its padding.
    const QFontMetrics metrics(box.font());
    // tightBoundingRect measures from a baseline origin, with the letters' top negative, so the
    // rectangle is moved to where the text is drawn. With a caption top of -1, equal heights and
    // an ascent of 13, the baseline is at y 12; the text starts at x 8, indent plus padding.
    const int baseline = caption.top() + (caption.height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.tightBoundingRect(box.title()).translated(caption.left() + caption_padding, baseline);
}

void use_editor_style(QApplication& app)
{
    // The application takes ownership of the style. Setting a style can reset the application
    // palette, so the palette is read and adjusted only after this call.
    app.setStyle(new EditorStyle);
    // The look before a skin is chosen: chosen rows darker where their text would not read.
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        // Here the background gives way to the text, the reverse of drawn_text_colour: the
        // highlight is changed until the selected text reads on it. The Disabled group is left as
        // it is.
        palette.setColor(group, QPalette::Highlight, readable_on(palette.color(group, QPalette::Highlight), text));
    }
    QApplication::setPalette(palette);
}

}  // namespace mm::qt_front
