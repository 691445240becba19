#pragma once

#include "Zorvik/Support/QmlTask.h"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

enum class AssistantCommand { Scan };

/// What the assistant is opened with: one screen, as it was at that moment.
struct AssistantContext {
    QUuid id = QUuid::createUuid();
    QString screen;
    QStringList facts;
    std::function<QCoro::Task<QString>(AssistantCommand)> perform;
};

/// The assistant's sheet, which is open for as long as it holds a context.
class AssistantModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QStringList facts READ facts NOTIFY changed)
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY changed)
    Q_PROPERTY(bool isWorking MEMBER m_isWorking NOTIFY changed)
    Q_PROPERTY(QString outcome MEMBER m_outcome NOTIFY changed)

public:
    using QObject::QObject;

    void open(std::optional<AssistantContext> context);
    Q_INVOKABLE void close() { open(std::nullopt); }

    /// The outcome is shown only in the sheet that asked for it.
    Q_INVOKABLE QmlTask scan();

    [[nodiscard]] bool isOpen() const { return m_context.has_value(); }
    [[nodiscard]] QString screen() const { return m_context ? m_context->screen : QString(); }
    [[nodiscard]] QStringList facts() const { return m_context ? m_context->facts : QStringList(); }
    [[nodiscard]] static QString unavailableReason();

Q_SIGNALS:
    void changed();

private:
    std::optional<AssistantContext> m_context;
    bool m_isWorking = false;
    QString m_outcome;
};
