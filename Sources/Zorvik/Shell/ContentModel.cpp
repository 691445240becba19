#include "Zorvik/Shell/ContentModel.h"

#include "Zorvik/Help/HelpTopic.h"
#include "Zorvik/Shell/ScreenFacts.h"

ContentModel::ContentModel(Navigation &navigation, MaintenanceModel &maintenance, EnergyModel &energy,
                           NetworkModel &network)
    : navigation(&navigation)
    , maintenance(&maintenance)
    , energy(&energy)
    , network(&network)
{
}

void ContentModel::openInDiskMap(const Location &folder)
{
    diskMap->start(folder.path);
    navigation->setSelection(Section::DiskMap);
}

void ContentModel::ask()
{
    assistant->open(assistantContext(navigation->selection()));
}

AssistantContext ContentModel::assistantContext(Section section)
{
    const QString howTo = HelpTopic::sections().at(section).lines.last();
    return {
        .screen = L10n::tr("%@. Consejo del equipo: %@", Sections::displayName(section), howTo),
        .facts = screenFacts(*this, section),
        .perform = std::bind_front(&ContentModel::perform, this),
    };
}

QCoro::Task<QString> ContentModel::perform(AssistantCommand command)
{
    switch (command) {
    case AssistantCommand::Scan:
        if (dashboard->isScanning())
            co_return L10n::tr("Ya hay un escaneo en marcha.");
        co_await dashboard->scan(junk, temporary);
        co_return dashboard->headline();
    }
}
