#include "Zorvik/MenuBar/Runners/Runner.h"

#include "Zorvik/MenuBar/Runners/RunnerArt.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

struct Description {
    L10n::Key label;
    int frames;
    bool isColored;
    bool glows;
    void (*draw)(Sketch &, const Pose &);
};

// clang-format off
constexpr Description descriptions[] = {
    //                       frames  coloured  glows
    {"Robot Android"_key,     8,     false,    false, RunnerArt::drawAndroid},
    {"Destello de IA"_key,    8,     false,    true,  RunnerArt::drawSpark},
    {"Manzana brillante"_key, 8,     true,     true,  RunnerArt::drawApple},
    {"Planeta Tierra"_key,    24,    true,     true,  RunnerArt::drawEarth},
    {"Claude"_key,            24,    true,     true,  RunnerArt::drawClaude},
    {"Z giratoria"_key,       16,    true,     true,  RunnerArt::drawZ},
    {"Cohete"_key,            8,     true,     true,  RunnerArt::drawRocket},
    {"Reactor"_key,           24,    true,     true,  RunnerArt::drawReactor},
    {"Cocker spaniel"_key,    8,     true,     false, RunnerArt::drawCocker},
};
// clang-format on

const Description &describe(Runner runner)
{
    return descriptions[std::to_underlying(runner)];
}

} // namespace

QString Runners::rawValue(Runner runner)
{
    return describe(runner).label.toString();
}

int Runners::frames(Runner runner)
{
    return describe(runner).frames;
}

bool Runners::glows(Runner runner)
{
    return describe(runner).glows;
}

bool Runners::isColored(Runner runner)
{
    return describe(runner).isColored;
}

std::chrono::duration<double> Runners::frameInterval(double load)
{
    return std::chrono::duration<double>(1 / (std::clamp(load, 0.0, 1.0) * 18.5 + 1.5));
}

QColor Runners::loadColor(double load)
{
    return colorAlong(
        {{0, rgb(0.19, 0.82, 0.35)}, {0.4, rgb(1, 0.80, 0)}, {0.7, rgb(1, 0.54, 0)}, {1, rgb(1, 0.23, 0.19)}}, load);
}

QImage Runners::image(Runner runner, qint64 frame, double load, double scale, const QColor &tint)
{
    QImage image(qCeil(size.width() * scale), qCeil(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    Sketch sketch(image, scale);
    describe(runner).draw(sketch, Pose(double(frame % frames(runner)) / frames(runner), load));
    if (!isColored(runner))
        sketch.recolor(tint);
    sketch.end();
    return image;
}
