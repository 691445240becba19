#include "ZorvikCore/Disk/Duplicates/DuplicateFinder.h"

#include "Support/Testing.h"
#include "ZorvikPlatform/FileSystem.h"

namespace {

const QByteArray content(4096, 'a');

std::vector<DuplicateGroup> search(
    const std::vector<Path> &relatives, const DuplicateFinder::Progress &progress = [](const QString &) {},
    const std::stop_token &stop = {})
{
    std::vector<Path> folders;
    std::ranges::transform(relatives, std::back_inserter(folders), Home::path);
    return DuplicateFinder(4096, PathGuard(Home::path())).scan(folders, progress, stop);
}

/// The paths of each group from the home on, in one line.
QStringList described(const std::vector<DuplicateGroup> &groups)
{
    QStringList lines;
    for (const DuplicateGroup &group : groups) {
        QStringList paths;
        for (const DuplicateFile &file : group.files)
            paths << displayPath(file.url().lexically_relative(Home::path()));
        lines << paths.join(' ');
    }
    return lines;
}

void writeAll(std::initializer_list<const char *> files, const QByteArray &contents = content)
{
    for (const char *file : files) {
        Home::write(file, contents);
        Home::age(file, days(3));
    }
}

QByteArray changedAt(QByteArray bytes, qsizetype offset)
{
    ++bytes[offset];
    return bytes;
}

} // namespace

TEST(DuplicateFinder, NarrowsByLengthThenEndsThenContentAndLeavesNoTrace)
{
    const QByteArray large(2 * 1024 * 1024, 'l');
    writeAll({"in/a1", "in/a2", "in/a3"}, large);
    writeAll({"in/b1", "in/b2"}, changedAt(large, 1'500'000));
    writeAll({"in/middle"}, changedAt(large, 70'000));
    writeAll({"in/head"}, changedAt(large, 65'535));
    writeAll({"in/tail"}, changedAt(large, large.size() - 65'536));
    writeAll({"in/c1", "in/c2"});
    writeAll({"in/alone"}, content + 'x');
    writeAll({"in/small1", "in/small2"}, content.chopped(1));
    // Up to twice an edge, only the head is compared at first.
    writeAll({"in/d1"}, large.first(131'072));
    writeAll({"in/d2"}, changedAt(large.first(131'072), 131'071));

    QStringList texts;
    const auto groups = search({"in"}, [&](const QString &text) { texts << text; });

    ASSERT_THAT(described(groups), ElementsAre("in/a1 in/a2 in/a3", "in/b1 in/b2", "in/c1 in/c2"));
    EXPECT_EQ(groups[0].recoverableBytes(), 2 * large.size());
    EXPECT_EQ(groups[0].original().url(), Home::path("in/a1"));
    EXPECT_THAT(texts,
                ElementsAre("Listando archivos…", "Comparando 12 archivos del mismo tamaño…",
                            "Confirmando grupo 1 de 3…", "Confirmando grupo 2 de 3…", "Confirmando grupo 3 de 3…"));
    EXPECT_EQ(FileSystem::status(Home::path("in/a1"))->accessed, Home::now() - days(3));
    EXPECT_EQ(groups[0].id, QString(Home::shell("sha256sum in/a1").first(64)));
}

TEST(DuplicateFinder, ConsidersEachOrdinaryFileOnce)
{
    writeAll({"in/a", "in/Node_Modules/b", "vendor/c"});
    writeAll({"in/.hidden", "in/.folder/x", "in/Tool.app/x", "in/deep/node_modules/x", "in/Pods/x", "in/x.icloud",
              ".ssh/x", "Library/Mail/x", "in/closed"});
    Home::lock("in/closed");
    Home::link("in/link", "a");
    Home::link("alias", "in");
    Home::fifo("in/pipe");
    std::filesystem::create_hard_link(Home::path("in/a"), Home::path("vendor/hard"));

    EXPECT_THAT(described(search({"in", "in/Node_Modules", "alias", "in", "vendor", ".ssh", "Library", "missing"})),
                ElementsAre("in/a vendor/c in/Node_Modules/b"));
}

TEST(DuplicateFinder, PassesOverFilesThatChangeAfterTheListing)
{
    writeAll({"in/a", "in/b", "in/gone", "in/pipe", "in/shrunk", "in/grown"});
    const auto meddle = [](const QString &text) {
        if (text.startsWith("Comparando"))
            Home::shell("cd in && rm gone pipe && mkfifo pipe && : > shrunk && echo more >> grown");
    };
    EXPECT_THAT(described(search({"in"}, meddle)), ElementsAre("in/a in/b"));
}

TEST(DuplicateFinder, AStopEndsEvenAFileWithoutEnd)
{
    writeAll({"in/a", "in/b"});
    for (const char *name : {"in/vast1", "in/vast2"})
        std::filesystem::resize_file(Home::write(name, ""), 1'000'000'000'000);

    for (const char *stage : {"Listando", "Comparando", "Confirmando"}) {
        std::stop_source stop;
        const auto cancel = [&](const QString &text) { text.startsWith(stage) && stop.request_stop(); };
        EXPECT_THAT(search({"in"}, cancel, stop.get_token()), IsEmpty()) << stage;
    }
}

TEST(DuplicateFinder, ProposesToKeepThePlainNameThenTheOlderThenTheShorter)
{
    for (const char *name : {"foto(2).jpg", "foto (12)", "informe COPY.pdf", "informe_copia.pdf", "a-copia 3.txt"})
        EXPECT_TRUE(DuplicateFinder::looksLikeCopy(name)) << name;
    for (const char *name : {"datos (2).tar.gz", "fotocopia.pdf", "copy.txt", "a (b).txt", "a copy/b.txt"})
        EXPECT_FALSE(DuplicateFinder::looksLikeCopy(name)) << name;

    const Date old = Home::now() - days(9);
    const std::vector<DuplicateFile> ordered{
        {"/a/older but longer", 0, old}, {"/a/ññ", 0, Home::now()}, {"/a/bbb", 0, Home::now()},
        {"/a/ccc", 0, Home::now()},      {"/a/u", 0, std::nullopt}, {"/a/b copia", 0, old - days(1)},
    };
    EXPECT_EQ(DuplicateFinder::originalFirst({ordered.rbegin(), ordered.rend()}), ordered);
}

TEST(DuplicateFinder, ARemovalAlwaysLeavesOneFileThatIsAsTheSearchSawIt)
{
    const struct {
        const char *change;
        std::string marked;
        QString removed;
    } cases[] = {
        {"true", "", ""},
        {"true", "bc", "bc"},
        {"true", "a", "a"},
        {"true", "abc", "bc"},
        {"rm a/a", "bc", "c"},
        {"rm a/a", "abc", "ac"},
        {"rm c/c", "bc", "bc"},
        {"rm a/a b/b c/c", "bc", ""},
        {"echo edit >> a/a", "bc", "c"},
        {"echo edit >> b/b", "bc", "c"},
        {"touch -d @$(stat -c %Y a/a).5 a/a", "bc", "c"},
        {"cp -p a/a old && ln -sf ../b/b a/a && touch -hr old a/a", "bc", "c"},
        {"rm -r a && mv b/b b/a && ln b/a b/b && ln -s b a", "bc", "c"},
    };
    for (const auto &[change, marked, removed] : cases) {
        std::filesystem::remove_all(Home::path("in"));
        writeAll({"in/a/a", "in/b/b", "in/c/c"});
        const DuplicateGroup group = search({"in"}).at(0);
        DuplicateFinder::Selection selected;
        for (const char name : marked)
            selected.insert(Home::path("in") / std::string{name} / std::string{name});
        Home::shell(QByteArray("cd in && ") + change);

        EXPECT_EQ(names(DuplicateFinder::removal(group, selected)).join(""), removed) << change << ", " << marked;
    }
}
