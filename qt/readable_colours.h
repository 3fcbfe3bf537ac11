#pragma once

// Contrast of text and control colours as WCAG 2 measures it, and colours made readable on a
// background while keeping their hue.

#include <QColor>

namespace mm::qt_front {

// WCAG AA for normal text.
inline constexpr double min_text_contrast = 4.5;
// WCAG AA for the parts of a control that show its state (a box's outline, a check mark).
inline constexpr double min_control_contrast = 3.0;

// 0 for black to 1 for white, from the sRGB channels.
double relative_luminance(const QColor& colour);
// From 1 (the same luminance) to 21 (black on white); symmetric.
double contrast_ratio(const QColor& a, const QColor& b);

// `colour` when it reaches `ratio` against `background`; otherwise the same hue and saturation,
// darker on a light background or lighter on a dark one, just far enough to reach it.
QColor readable_on(const QColor& colour, const QColor& background, double ratio = min_text_contrast);

// `from` moved towards `to` by `amount` (0: from, 1: to), channel by channel.
QColor blend(const QColor& from, const QColor& to, double amount);

}  // namespace mm::qt_front
