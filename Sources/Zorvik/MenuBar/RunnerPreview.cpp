#include "Zorvik/MenuBar/RunnerPreview.h"

#include "Zorvik/MenuBar/Runners/Runner.h"
#include "ZorvikPlatform/Date.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

constexpr double enlargement = 2.2;
constexpr std::chrono::milliseconds pace{150};

} // namespace

RunnerPreview::RunnerPreview(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitSize(qCeil(Runners::size.width() * enlargement), qCeil(Runners::size.height() * enlargement));
    advance();
}

void RunnerPreview::paint(QPainter *painter)
{
    const double density = window()->effectiveDevicePixelRatio();
    QImage image = Runners::image(Runners::allCases.at(m_runner), m_frame, m_load, enlargement * density, m_tint);
    image.setDevicePixelRatio(density);
    painter->drawImage(0, 0, image);
}

void RunnerPreview::advance()
{
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(abs(Dates::now() - Dates::reference));
    m_frame = elapsed / pace;
    m_timer.start(int((pace - elapsed % pace).count()), Qt::PreciseTimer, this);
    update();
}
