#pragma once

#include "Zorvik/Junk/FileListModel.h"
#include "ZorvikCore/Cleaning/FileKind.h"

/// The large-files screen: its list, narrowed by three choices. Making any choice, even the same, clears the marks.
class LargeFilesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(FileListModel *list MEMBER list CONSTANT)
    Q_PROPERTY(qint64 minimumSize MEMBER m_minimumSize WRITE setMinimumSize NOTIFY choicesChanged)
    Q_PROPERTY(int kind MEMBER m_kind WRITE setKind NOTIFY choicesChanged)
    Q_PROPERTY(int minimumAgeDays MEMBER m_minimumAgeDays WRITE setMinimumAgeDays NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)

public:
    static constexpr int anyKind = -1;

    using QObject::QObject;

    void setMinimumSize(qint64 bytes);

    /// A FileKind, or anyKind.
    void setKind(int kind);
    void setMinimumAgeDays(int days);

    /// The options of the picker of kinds.
    [[nodiscard]] static QVariantList kinds();

    FileListModel *const list = FileListModel::largeFiles(this);

Q_SIGNALS:
    void choicesChanged();

private:
    void applyFilter();

    qint64 m_minimumSize = 100'000'000;
    int m_kind = anyKind;
    int m_minimumAgeDays = 0;
};
