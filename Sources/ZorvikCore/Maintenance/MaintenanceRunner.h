#pragma once

#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Maintenance/MaintenanceTask.h"

/// Does the cleaning of one task. Nobody is asked, so each task takes less than its screen would offer. Both calls
/// block.
class MaintenanceRunner {
public:
    struct Candidates {
        std::vector<ScanItem> items;
        std::vector<Path> roots;
    };

    MaintenanceRunner(Path home, Path temporaryRoot);

    [[nodiscard]] Candidates candidates(MaintenanceTask task, Date now) const;

    [[nodiscard]] RemovalResult
    run(MaintenanceTask task, const Trasher &trasher = Trasher::standard(L10n::tr("Mantenimiento automático"))) const;

private:
    [[nodiscard]] Candidates scan(MaintenanceTask task, Date now) const;

    Path m_home;
    Path m_temporaryRoot;
};
