#include "shell/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps of the mix toward white or black: fine enough that a mixed colour
// is hardly further from the original than it must be.
constexpr int kMixSteps = 64;

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &panel)
{
    if (contrastRatio(colour, panel) >= kLeastContrast)
        return colour;
    const QColor toward = luminance(panel) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    QColor mixed = colour;
    for (int step = 1; step <= kMixSteps && contrastRatio(mixed, panel) < kLeastContrast; ++step) {
        const double t = double(step) / kMixSteps;
        mixed = QColor::fromRgbF(colour.redF() + (toward.redF() - colour.redF()) * t,
                                 colour.greenF() + (toward.greenF() - colour.greenF()) * t,
                                 colour.blueF() + (toward.blueF() - colour.blueF()) * t);
    }
    return mixed;
}
