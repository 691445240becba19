#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// One page of the manual, localised.
struct HelpTopic {
    Q_GADGET
    QML_VALUE_TYPE(helpTopic)
    Q_PROPERTY(QString topicId MEMBER id)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList lines MEMBER lines)
    Q_PROPERTY(int section MEMBER section)
    Q_PROPERTY(QString group READ group)

public:
    QString id;
    QString icon;
    QString title;
    QStringList lines;
    int section = -1; ///< The screen that it describes; none for the topics of the guide.

    [[nodiscard]] static std::vector<HelpTopic> guide();
    [[nodiscard]] static std::vector<HelpTopic> sections();

    [[nodiscard]] QString group() const;

    /// Whatever the case and the accents.
    [[nodiscard]] bool contains(const QString &search) const;

    [[nodiscard]] QString key() const { return id; }
    bool operator==(const HelpTopic &) const = default;
};
