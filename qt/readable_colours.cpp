#include "qt/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace mm::qt_front {

namespace {

double linear_channel(double srgb)
{
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// A hair above the wanted ratio, so channel rounding never lands below it.
constexpr double rounding_margin = 0.02;

}  // namespace

double relative_luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear_channel(rgb.redF()) + 0.7152 * linear_channel(rgb.greenF()) + 0.0722 * linear_channel(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& colour, const QColor& background, double ratio)
{
    if (contrast_ratio(colour, background) >= ratio)
        return colour;
    // Towards black when black stands out more on the background, towards white otherwise.
    const bool darken = contrast_ratio(Qt::black, background) >= contrast_ratio(Qt::white, background);
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    const float alpha = hsl.alphaF();
    // Lightness moves one way only; the ratio grows along it, so halve the step until it is found.
    float near = hsl.lightnessF();
    float far = darken ? 0.0F : 1.0F;
    for (int i = 0; i < 24; ++i) {
        const float middle = (near + far) / 2;
        if (contrast_ratio(QColor::fromHslF(hue, saturation, middle, alpha), background) >= ratio + rounding_margin)
            far = middle;
        else
            near = middle;
    }
    QColor result = QColor::fromHslF(hue, saturation, far, alpha).toRgb();
    if (contrast_ratio(result, background) < ratio)
        result = darken ? QColor(Qt::black) : QColor(Qt::white);
    return result;
}

QColor blend(const QColor& from, const QColor& to, double amount)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    auto mix = [amount](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), mix(a.alpha(), b.alpha()));
}

}  // namespace mm::qt_front
