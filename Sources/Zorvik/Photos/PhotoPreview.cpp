#include "Zorvik/Photos/PhotoPreview.h"

#include "ZorvikCore/Photos/PhotoLibraryService.h"
#include "ZorvikCore/Tasks/Background.h"

#include <QSemaphore>

namespace {

/// A few at a time, so that the cards which a fast scroll has left behind are never decoded at all.
QImage fetch(const QString &id, int side, const std::stop_token &stop)
{
    static QSemaphore turns(4);
    turns.acquire();
    const QSemaphoreReleaser turn(turns);
    return stop.stop_requested() ? QImage() : PhotoLibraryService::preview(PhotoLibrary(), id, side);
}

} // namespace

PhotoPreview::~PhotoPreview()
{
    m_load.request_stop();
}

void PhotoPreview::componentComplete()
{
    connect(this, &PhotoPreview::photoIdChanged, this, [this] { load(); });
    load();
}

QCoro::Task<> PhotoPreview::load()
{
    m_load.request_stop();
    const std::stop_token stop = (m_load = {}).get_token();

    // At once: the previous photo's picture over this one's check box could have the wrong photo deleted.
    m_image = {};
    Q_EMIT imageChanged();

    QImage image = co_await background(this, [id = m_photoId, side = m_side, stop] { return fetch(id, side, stop); });
    if (stop.stop_requested())
        co_return;
    m_image = std::move(image);
    Q_EMIT imageChanged();
}
