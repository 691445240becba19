#include "Zorvik/Uninstaller/BundleIcon.h"

#include "ZorvikCore/Applications/AppBundle.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/FileSystem.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>

namespace {

/// Enough for a row on a screen of double density.
constexpr int side = 64;

/// An icon file holds several sizes in no order. The first that is large enough saves decoding the rest.
QImage iconOf(const Path &bundle)
{
    const auto file = AppBundle(bundle).icon();
    QByteArray contents = file ? FileSystem::read(*file).value_or(QByteArray()) : QByteArray();
    if (!contents.startsWith("icns"))
        return {};

    QBuffer buffer(&contents);
    QImageReader reader(&buffer, "icns");
    QImage best;
    for (int index = 0; best.width() < side && index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        if (const QImage image = reader.read(); image.width() > best.width())
            best = image;
    }
    return best.isNull() ? best : best.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QCoro::Task<> BundleIcon::load(Location bundle)
{
    // Rows come and go as the list scrolls.
    static QCache<std::string, QImage> recent(200);

    const QImage *known = recent.object(bundle.path);
    m_bundle = bundle;
    m_image = known ? *known : QImage();
    Q_EMIT changed();
    if (known)
        co_return;

    const QImage image = co_await background(this, [bundle] { return iconOf(bundle.path); });
    recent.insert(bundle.path, new QImage(image));
    if (m_bundle == bundle) {
        m_image = image;
        Q_EMIT changed();
    }
}
