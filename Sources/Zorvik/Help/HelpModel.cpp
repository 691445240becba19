#include "Zorvik/Help/HelpModel.h"

#include "Zorvik/Support/Assign.h"

HelpModel::HelpModel(QObject *parent)
    : QObject(parent)
{
    search({});
}

void HelpModel::search(const QString &text)
{
    std::vector<HelpTopic> topics = HelpTopic::guide();
    std::ranges::move(HelpTopic::sections(), std::back_inserter(topics));
    std::erase_if(topics, [&text](const HelpTopic &topic) { return !topic.contains(text); });
    m_topics.setRows(std::move(topics));
    Q_EMIT currentChanged();
}

void HelpModel::select(const QString &id)
{
    assign(m_selected, id, this, &HelpModel::currentChanged);
}

HelpTopic HelpModel::current() const
{
    if (const HelpTopic *selected = m_topics.find(m_selected))
        return *selected;
    return m_topics.rows().empty() ? HelpTopic() : m_topics.rows().front();
}
