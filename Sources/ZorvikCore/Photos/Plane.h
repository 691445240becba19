#pragma once

#include <QImage>

#include <span>
#include <vector>

/// One channel of a picture, in levels from 0 to 255 that are not rounded.
class Plane {
public:
    enum class Channel { Grey, BlueDifference, RedDifference };

    explicit Plane(QSize size);

    /// What is transparent counts as middle grey, against which both black and white show.
    Plane(const QImage &image, Channel channel);

    [[nodiscard]] QSize size() const { return m_size; }
    [[nodiscard]] int width() const { return m_size.width(); }
    [[nodiscard]] int height() const { return m_size.height(); }
    [[nodiscard]] std::span<const float> values() const { return m_values; }

    [[nodiscard]] float operator[](int x, int y) const { return m_values[size_t(y) * size_t(width()) + size_t(x)]; }
    [[nodiscard]] float &operator[](int x, int y) { return m_values[size_t(y) * size_t(width()) + size_t(x)]; }

    /// Each new pixel is the mean of the area that it covers.
    [[nodiscard]] Plane resized(QSize size) const;

    /// Each pixel becomes the mean of the square that reaches `radius` pixels around it.
    [[nodiscard]] Plane blurred(int radius) const;

    [[nodiscard]] Plane operator-(const Plane &other) const;

    [[nodiscard]] float mean() const;
    [[nodiscard]] float rootMeanSquare() const;

private:
    template <typename Window>
    [[nodiscard]] Plane averagedRows(int count, Window window) const;
    [[nodiscard]] Plane transposed() const;

    QSize m_size;
    std::vector<float> m_values;
};
