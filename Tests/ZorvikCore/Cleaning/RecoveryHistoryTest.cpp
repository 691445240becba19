#include "ZorvikCore/Cleaning/RecoveryHistory.h"

#include "Support/Testing.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"

namespace {

constexpr Date ten = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 10h;

auto record(const char *category, qint64 count, qint64 bytes)
{
    return FieldsAre(_, _, category, count, bytes);
}

} // namespace

TEST(RecoveryHistory, MergesABurstOfOneCategoryAndSurvivesARestart)
{
    RecoveryHistory history(Home::path("new/history.json"));
    history.add("Caché", 1, ten);
    history.add("Fotos", 2, ten + 1s);
    history.add("Caché", 4, ten + 599s);
    history.add("Fotos", 8, ten - 500s);
    history.add("Caché", 16, ten + 600s);

    EXPECT_THAT(history.records(), ElementsAre(record("Caché", 2, 5), record("Fotos", 2, 10), record("Caché", 1, 16)));
    EXPECT_EQ(history.records().front().date, ten);
    EXPECT_EQ(RecoveryHistory(Home::path("new/history.json")).records(), history.records());
}

TEST(RecoveryHistory, KeepsTheStoredFormat)
{
    RecoveryHistory history(Home::write("history.json", R"([{"id": "0a1b2c3d-0000-4000-8000-00000000000f", "date": 0.5,
        "category": "a/b", "count": 1, "bytes": 9007199254740993}])"));
    history.add("a/b", 0, Dates::reference);
    EXPECT_EQ(
        Home::read("history.json"),
        R"([{"bytes":9007199254740993,"category":"a\/b","count":2,"date":0.5,"id":"0A1B2C3D-0000-4000-8000-00000000000F"}])");
}

TEST(RecoveryHistory, AFileThatDoesNotLoadIsSetAsideAndNeverOverAnEarlierOne)
{
    const QByteArray start = R"([{"id":"0A1B2C3D-0000-4000-8000-00000000000F","date":1,"category":"a","bytes":1)";
    const std::pair<QByteArray, const char *> cases[] = {
        {start, "history.json.damaged"},
        {start + "}]", "history.json.damaged-2"},
        {start + R"(,"count":"1"}])", "history.json.damaged-3"},
    };
    for (const auto &[contents, keptAs] : cases) {
        RecoveryHistory(Home::write("history.json", contents)).add("Caché", 1, ten);
        EXPECT_THAT(RecoveryHistory(Home::path("history.json")).records(), ElementsAre(record("Caché", 1, 1)));
    }
    for (const auto &[contents, keptAs] : cases)
        EXPECT_EQ(Home::read(keptAs), contents);
}

TEST(RecoveryHistory, ShortCategories)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Imágenes · Descargas", "Imágenes"},
        {"Simulador: a · b", "Simulador"},
        {":\tx\n", "x\n"},
        {"·", "Otros"},
        {" · ", ""},
    };
    for (const auto &[category, counted] : cases)
        EXPECT_EQ(RecoveryHistory::shortCategory(category), counted);
}

TEST(RecoveryHistory, Report)
{
    const RecoveryHistory::Record records[] = {
        {{}, ten, "Caché", 1, 1000},
        {{}, ten + 1h, "Fotos", 3, 2'500'000},
        {{}, ten + 2h, "Caché", 2, 2000},
    };
    EXPECT_EQ(RecoveryHistory::report(records, ten + days(1)), R"(Informe de limpieza de Zorvik
Generado: 2 de marzo de 2026, 10:00

Total: 2,5 MB en 6 elementos (2503000 bytes)

Por tipo:
  Fotos: 2,5 MB, 3 elementos
  Caché: 3 KB, 3 elementos

Limpiezas:
  1 mar 2026, 12:00  Caché: 2 elementos, 2 KB (2000 bytes)
  1 mar 2026, 11:00  Fotos: 3 elementos, 2,5 MB (2500000 bytes)
  1 mar 2026, 10:00  Caché: 1 elementos, 1 KB (1000 bytes)

Lo movido a la Papelera libera espacio cuando la vacías.
)");
}

TEST(DeletionLog, OnlyWhatFreesSpaceReachesTheHistoryInEitherLanguage)
{
    for (const auto language : {L10n::Language::Spanish, L10n::Language::English}) {
        L10n::setLanguage(language);
        const QString toTrash = L10n::tr("A la Papelera");
        const ScanItem item{.url = "/a", .size = 10, .category = "Imágenes · Descargas"};
        RecoveryHistory history(Home::path(std::to_string(int(language))));
        DeletionLog log;

        log.record(item, toTrash, std::nullopt);
        log.keepHistory(history);
        log.record(item, toTrash, std::nullopt);
        log.record(item, toTrash, "failed");
        log.record(item, L10n::tr("Movido") + " a x", std::nullopt);
        log.note("a card", 5, toTrash, std::nullopt, std::nullopt);

        EXPECT_THAT(log.entries(), SizeIs(5));
        EXPECT_THAT(history.records(), ElementsAre(FieldsAre(_, log.entries()[1].date, "Imágenes", 1, 10)));
    }
}
