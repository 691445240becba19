#include "Zorvik/Support/ProgressStream.h"

#include "ZorvikCore/Tasks/RaceDetector.h"

ProgressStream::ProgressStream(std::stop_token stop, Receiver receive)
    : m_stop(std::move(stop))
    , m_receive(std::move(receive))
{
}

void ProgressStream::send(const QString &text)
{
    const std::scoped_lock lock(m_lock);
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(&m_mailbox, RaceDetector::Handed([this] { deliver(); }), Qt::QueuedConnection);
    m_pending.append(text);
}

void ProgressStream::deliver()
{
    std::unique_lock lock(m_lock);
    const QStringList texts = std::exchange(m_pending, {});
    lock.unlock();
    if (!m_stop.stop_requested())
        m_receive(texts);
}
