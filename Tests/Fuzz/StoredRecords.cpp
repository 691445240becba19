#include "Input.h"

#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikCore/Contacts/Direct/Keychain.h"
#include "ZorvikCore/Maintenance/Schedule.h"
#include "ZorvikCore/Monitoring/EnergyLog.h"
#include "ZorvikCore/Network/DataUsage.h"
#include "ZorvikCore/Storage/Json.h"

// Zorvik's own records, as they are read back from its files, settings and keyring, and then first used.
ZORVIK_FUZZ(input)
{
    const QByteArray text = input.bytes();
    const Date now = Dates::fromSecondsSinceReference(8e8);
    const QDate today = QDate(2026, 3, 31);

    if (const auto records = Json::decode<std::vector<RecoveryHistory::Record>>(text)) {
        (void)RecoveryHistory::totalBytes(*records);
        (void)RecoveryHistory::report(*records, now);
    }
    if (auto log = Json::decode<EnergyLog>(text)) {
        (void)log->total(30, now);
        log->add(20, EnergyLog::Seconds(60), now);
    }
    if (const auto schedule = Schedules::decode(text)) {
        for (const auto &[task, setting] : *schedule)
            (void)setting.isDue(now);
    }
    if (auto usage = DataUsage::decode(text)) {
        (void)usage->cycle(today, 31);
        usage->add({1, 1}, today);
    }
    (void)Json::decode<DirectCredentials>(text);
}
