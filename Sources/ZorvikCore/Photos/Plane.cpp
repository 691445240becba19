#include "ZorvikCore/Photos/Plane.h"

#include <cmath>
#include <numeric>

namespace {

struct Weights {
    float red, green, blue, offset;
};

/// As JPEG has them, in the order of Plane::Channel.
constexpr Weights channelWeights[] = {
    {0.299F, 0.587F, 0.114F, 0},
    {-0.168736F, -0.331264F, 0.5F, 128},
    {0.5F, -0.418688F, -0.081312F, 128},
};

} // namespace

Plane::Plane(QSize size)
    : m_size(size)
    , m_values(size_t(size.width()) * size_t(size.height()))
{
}

Plane::Plane(const QImage &image, Channel channel)
    : Plane(image.size())
{
    const QImage source =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const auto [red, green, blue, offset] = channelWeights[std::to_underlying(channel)];
    for (int y = 0; y < height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        std::transform(row, row + width(), &(*this)[0, y], [=](QRgb pixel) {
            const int behind = (255 - qAlpha(pixel)) / 2;
            return red * float(qRed(pixel) + behind) + green * float(qGreen(pixel) + behind)
                + blue * float(qBlue(pixel) + behind) + offset;
        });
    }
}

/// Makes `count` rows, each the mean of this plane's rows between the two heights that `window` gives for it.
template <typename Window>
Plane Plane::averagedRows(int count, Window window) const
{
    Plane result(QSize(width(), count));
    for (int row = 0; row < count; ++row) {
        const auto [from, to] = window(row);
        const double top = std::max(from, 0.0);
        const double bottom = std::min(to, double(height()));
        for (int y = int(top); y < bottom; ++y) {
            const auto share = float((std::min(bottom, y + 1.0) - std::max(top, double(y))) / (bottom - top));
            for (int x = 0; x < width(); ++x)
                result[x, row] += share * (*this)[x, y];
        }
    }
    return result;
}

Plane Plane::transposed() const
{
    constexpr int strip = 8; // Few enough rows at a time to stay in the processor's cache.
    Plane result(m_size.transposed());
    for (int top = 0; top < height(); top += strip) {
        for (int x = 0; x < width(); ++x) {
            for (int y = top; y < std::min(top + strip, height()); ++y)
                result[y, x] = (*this)[x, y];
        }
    }
    return result;
}

Plane Plane::resized(QSize size) const
{
    if (size == m_size)
        return *this;
    const auto toRows = [](const Plane &plane, int count) {
        const double step = double(plane.height()) / count;
        return plane.averagedRows(count, [step](int row) { return std::pair(row * step, (row + 1) * step); })
            .transposed();
    };
    return toRows(toRows(*this, size.height()), size.width());
}

Plane Plane::blurred(int radius) const
{
    const auto around = [radius](int row) { return std::pair(double(row - radius), double(row + radius + 1)); };
    return averagedRows(height(), around).transposed().averagedRows(width(), around).transposed();
}

Plane Plane::operator-(const Plane &other) const
{
    Plane result(m_size);
    std::ranges::transform(m_values, other.m_values, result.m_values.begin(), std::minus());
    return result;
}

float Plane::mean() const
{
    return float(std::reduce(m_values.begin(), m_values.end(), 0.0) / double(m_values.size()));
}

float Plane::rootMeanSquare() const
{
    const double squares = std::transform_reduce(m_values.begin(), m_values.end(), m_values.begin(), 0.0);
    return float(std::sqrt(squares / double(m_values.size())));
}
