#include "Zorvik/Assistant/AssistantModel.h"

#include "ZorvikCore/Assistant/AIAdvisor.h"

void AssistantModel::open(std::optional<AssistantContext> context)
{
    m_context = std::move(context);
    m_isWorking = false;
    m_outcome.clear();
    Q_EMIT changed();
}

QmlTask AssistantModel::scan()
{
    if (!m_context || std::exchange(m_isWorking, true))
        co_return;
    m_outcome.clear();
    Q_EMIT changed();

    const AssistantContext asked = *m_context;
    const QString outcome = co_await asked.perform(AssistantCommand::Scan);
    if (!m_context || m_context->id != asked.id)
        co_return;
    m_outcome = outcome;
    m_isWorking = false;
    Q_EMIT changed();
}

QString AssistantModel::unavailableReason()
{
    return AIAdvisor::unavailableReason().value_or(QString());
}
