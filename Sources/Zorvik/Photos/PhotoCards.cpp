#include "Zorvik/Photos/PhotoCards.h"

#include "Zorvik/Support/ShownItem.h"
#include "ZorvikCore/Text/Format.h"

int PhotoCardRow::safety() const
{
    return ShownSafety::of(group->safety(*photo));
}

QString PhotoCardRow::sizeLine() const
{
    return L10n::tr("%lld × %lld · %@", photo->width, photo->height, Format::fileSize(photo->fileSize));
}

QString PhotoCardRow::scoreLine() const
{
    return L10n::tr("Puntuación %lld · Nitidez %lld", group->scores.value(photo->id), qint64(photo->sharpness))
        + (photo->isFavorite ? " · ♥" : "") + (photo->isEdited ? " · Editada" : "");
}

QString PhotoCardRow::date() const
{
    return photo->date ? Format::date(*photo->date, Format::DateStyle::Abbreviated, Format::TimeStyle::Shortened)
                       : QString();
}

PhotoCards::PhotoCards(QObject *parent)
    : QObject(parent)
{
    connect(this, &PhotoCards::changed, this, &PhotoCards::refresh);
}

void PhotoCards::setModel(PhotoCleanerModel *model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (model)
        connect(model, &PhotoCleanerModel::selectedChanged, this, &PhotoCards::refresh);
    Q_EMIT changed();
}

void PhotoCards::refresh()
{
    std::vector<PhotoCardRow> rows;
    rows.reserve(m_group->photos.size());
    for (const PhotoMetrics &photo : m_group->photos)
        rows.push_back({m_group, &photo, m_model && m_model->selected().contains(photo.id)});
    m_rows.setRows(std::move(rows));
}
