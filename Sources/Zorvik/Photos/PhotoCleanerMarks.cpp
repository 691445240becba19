// The half of PhotoCleanerModel that marks photos, asks about them and deletes them.

#include "Zorvik/Photos/PhotoCleanerModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Tasks/Background.h"

namespace {

QString outdatedText(const PhotoIDs &ids)
{
    return L10n::tr("%lld fotos ya no están o cambiaron desde el análisis, y salieron de la lista.", ids.size());
}

QString summary(const PhotoLibraryService::Deletion &deletion)
{
    QStringList sentences;
    if (!deletion.moved.isEmpty() || (!deletion.firstReason && deletion.outdated.isEmpty())) {
        sentences.append(L10n::tr("%lld fotos pasaron a «Eliminado» en Fotos. Puedes recuperarlas durante 30 días.",
                                  deletion.moved.size()));
    }
    if (!deletion.outdated.isEmpty())
        sentences.append(outdatedText(deletion.outdated));
    if (const auto &reason = deletion.firstReason) {
        sentences.append(deletion.moved.isEmpty()
                             ? L10n::tr("No se borró nada: %@", *reason)
                             : L10n::tr("%lld no se pudieron borrar: %@", deletion.refused, *reason));
    }
    return sentences.join(' ');
}

} // namespace

void PhotoCleanerModel::setSelected(PhotoIDs ids)
{
    assign(m_selected, std::move(ids), this, &PhotoCleanerModel::selectedChanged);
}

void PhotoCleanerModel::setMarked(const QString &photoId, bool isMarked)
{
    setSelected(isMarked ? m_selected + PhotoIDs{photoId} : m_selected - PhotoIDs{photoId});
}

void PhotoCleanerModel::markAllButBest(const ShownGroup &group)
{
    PhotoIDs ids = m_selected;
    for (const PhotoMetrics &photo : group->photos) {
        if (photo.id == group->bestID())
            ids.remove(photo.id);
        else if (!photo.isFavorite)
            ids.insert(photo.id);
    }
    setSelected(std::move(ids));
}

std::vector<PhotoMetrics> PhotoCleanerModel::selectedPhotos() const
{
    std::vector<PhotoMetrics> photos;
    for (const PhotoGroup &group : groups()) {
        std::ranges::copy_if(group.photos, std::back_inserter(photos),
                             [this](const PhotoMetrics &photo) { return m_selected.contains(photo.id); });
    }
    return photos;
}

qint64 PhotoCleanerModel::selectedSize() const
{
    qint64 size = 0;
    for (const PhotoMetrics &photo : selectedPhotos())
        size += photo.fileSize;
    return size;
}

int PhotoCleanerModel::emptiedGroups() const
{
    return int(
        std::ranges::count_if(groups(), [this](const PhotoGroup &group) { return group.isEmptiedBy(m_selected); }));
}

PhotoCleanerModel::Choice PhotoCleanerModel::choice() const
{
    Choice choice{.emptiedGroups = emptiedGroups()};
    for (const PhotoMetrics &photo : selectedPhotos())
        choice.ids.insert(photo.id);
    std::ranges::copy_if(groups(), std::back_inserter(choice.groups), [&](const PhotoGroup &group) {
        return std::ranges::any_of(group.photos,
                                   [&](const PhotoMetrics &photo) { return choice.ids.contains(photo.id); });
    });
    return choice;
}

QmlTask PhotoCleanerModel::askToDelete()
{
    if (m_isDeleting)
        co_return;
    const PhotoIDs outdated = co_await background(this, [library = m_library, groups = choice().groups] {
        return PhotoLibraryService::outdated(*library, groups);
    });
    if (!outdated.isEmpty()) {
        drop(outdated);
        setMessage(outdatedText(outdated));
    }
    if (Choice question = choice(); !question.ids.isEmpty() && !m_question && !m_isDeleting)
        setQuestion(std::move(question));
}

QmlTask PhotoCleanerModel::confirmDeletion()
{
    if (std::optional<Choice> question = m_question) {
        cancelDeletion();
        co_await deletePhotos(std::move(*question));
    }
}

QCoro::Task<> PhotoCleanerModel::deletePhotos(Choice choice)
{
    if (m_isDeleting)
        co_return;
    assign(m_isDeleting, true, this, &PhotoCleanerModel::isDeletingChanged);
    const auto deletion = co_await background(this, [library = m_library, choice = std::move(choice)] {
        return PhotoLibraryService::deletePhotos(*library, choice.groups, choice.ids, DeletionLog::shared());
    });
    drop(deletion.moved + deletion.outdated);
    setMessage(summary(deletion));
    assign(m_isDeleting, false, this, &PhotoCleanerModel::isDeletingChanged);
}

void PhotoCleanerModel::drop(const PhotoIDs &ids)
{
    std::vector<PhotoGroup> remaining;
    for (const PhotoGroup &group : groups()) {
        if (auto rest = group.removing(ids))
            remaining.push_back(std::move(*rest));
    }
    m_selected -= ids;
    setGroups(std::move(remaining));
}

void PhotoCleanerModel::setQuestion(std::optional<Choice> question)
{
    m_question = std::move(question);
    Q_EMIT questionChanged();
}

QString PhotoCleanerModel::questionTitle() const
{
    return m_question ? L10n::tr("¿Borrar %lld fotos?", m_question->ids.size()) : QString();
}

QString PhotoCleanerModel::questionMessage() const
{
    QString text = L10n::tr(
        "Irán al álbum «Eliminado» de Fotos durante 30 días. Si usas Fotos de iCloud, se quitan también de tus otros dispositivos.");
    if (m_question && m_question->emptiedGroups > 0)
        text += L10n::tr("\n\nAtención: en %lld grupos marcaste todas las copias; no quedará ninguna.",
                         m_question->emptiedGroups);
    return text;
}
