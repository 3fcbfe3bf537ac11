#pragma once

// The program's own widget style, over Fusion (which draws every part from the palette, so a skin
// looks the same on every desktop). What it changes, for layouts drawn for a classic desktop:
// - a group box's caption sits on its top border, whose line runs through the caption's middle,
//   so the frame at the layout's rectangle holds the controls placed in it;
// - tab pages and the selected tab have the window's colour, so every caption on a page stands
//   on the same background;
// - tabs take less padding, so a page control's tabs fit the layout's width;
// - the boxes of check and radio boxes and the edges of fields and lists have an outline that
//   shows on every skin;
// - a caption whose colour would not stand out from its background (a layout's red on a dark
//   skin) is drawn darker or lighter in the same hue until it does.

#include <QProxyStyle>

class QApplication;
class QGroupBox;
class QPalette;

namespace mm::qt_front {

class EditorStyle final : public QProxyStyle {
    Q_OBJECT

public:
    EditorStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returned = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role = QPalette::NoRole) const override;
};

// Colours the style derives from a palette.
QColor frame_colour(const QPalette& palette);
// The outline of a check or radio box: stands out from the window at the control contrast.
QColor indicator_outline_colour(const QPalette& palette);
// An unselected tab.
QColor inactive_tab_colour(const QPalette& palette);
// The colour a text of `role` is drawn in: the palette's, made readable on the role's background.
QColor drawn_text_colour(const QPalette& palette, QPalette::ColorRole role);

// Where the group box's style draws its frame, the caption's rectangle (the frame's top line stops
// there; empty without a caption) and the caption's letters, in the box's own coordinates.
QRect group_box_frame(const QGroupBox& box);
QRect group_box_caption(const QGroupBox& box);
QRect group_box_caption_letters(const QGroupBox& box);

// Makes the editor style the application's style.
void use_editor_style(QApplication& app);

}  // namespace mm::qt_front
