#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/External/ExternalModel.h"
#include "Zorvik/Home/DashboardModel.h"
#include "ZorvikPlatform/Linux/MountTable.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/Volumes.h"

TEST(DashboardModel, TheOverallScanAddsUpTheActiveListsRemovesNothingAndIsRemembered)
{
    Home::file(".cache/app/data", 1);
    Home::age(Home::file(Places::temporaryFolder() / "old", 2), days(2));
    Home::file(".npm/_cacache/package", 4);
    JunkModel junk;
    FileListModel *temporary = FileListModel::temporary(&junk);
    DashboardModel dashboard;
    EXPECT_FALSE(dashboard.lastScan());

    QCoro::waitFor(dashboard.scan(&junk, temporary));
    EXPECT_EQ(dashboard.lastScan().value().junk, 3 * Home::block);

    junk.setDeveloperEnabled(true);
    QmlTask second = dashboard.scan(&junk, temporary);
    junk.setLogDays(7); // Replaces a list that the scan is waiting for.
    ASSERT_TRUE(eventually([&] { return second.isReady(); }));
    EXPECT_EQ(DashboardModel().lastScan().value().junk, 7 * Home::block);
    EXPECT_THAT(Home::trashed(), IsEmpty());
}

TEST(DashboardModel, SplitsTheDiskInFourOnceWhereverAFolderCannotBeRead)
{
    if (MountTable::isApartFromSystem(MountTable::read("/"), resolved(Home::path())))
        GTEST_SKIP() << "All that is used on a file system of the home's own is the users'";
    Home::file("Private/diary", 5);
    Home::lock("Private");
    DashboardModel dashboard;
    const auto parts = [&] {
        QCoro::waitFor(dashboard.refresh());
        std::vector<std::pair<QString, qint64>> parts;
        for (const QVariant &part : dashboard.diskParts())
            parts.emplace_back(part.toMap().value("label").toString(), part.toMap().value("bytes").toLongLong());
        return parts;
    };

    const auto split = parts();
    EXPECT_THAT(split,
                ElementsAre(Pair("Sistema", Gt(1'000'000'000)), Pair("Apps", Ge(0)),
                            Pair("Tus archivos", Lt(10'000'000)), Pair("Libre", Gt(0))));

    // A later visit shows the same reading rather than measuring once more.
    Home::file("Documents/report", 5'000);
    EXPECT_EQ(parts(), split);
}

TEST(ExternalModel, ListsOnlyTheDisksThatAreNotPartOfTheMachine)
{
    Home::write("root/sys/devices/usb1/sdb/sdb1/partition", "1\n");
    Home::link("root/sys/dev/block/8:17", "../../devices/usb1/sdb/sdb1");
    const Path stick = Home::folder("my stick");
    Home::write("root/proc/self/mountinfo",
                "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                "2 1 8:2 / /data rw - ext4 /dev/sda2 rw\n"
                "3 1 8:1 /srv /media/own rw - ext4 /dev/sda1 rw\n"
                "4 1 0:9 / /media/memory rw - tmpfs tmpfs rw\n"
                "cut short\n"
                "5 1 8:33 / /run/media/ana/gone rw - vfat /dev/sdc1 rw\n"
                "6 1 8:17 / "
                    + QByteArray(stick.c_str()).replace(" ", "\\040") + " rw shared:1 - vfat /dev/sdb1 rw\n");
    EXPECT_THAT(Volumes::external(Home::path("root")), ElementsAre("/run/media/ana/gone", stick));

    ExternalModel model(nullptr, Home::path("root"));
    const Stage stage("External/ExternalView.qml", {{"model", QVariant::fromValue(&model)}, {"openMap", 0}});
    EXPECT_TRUE(stage.shows("my stick"));
    EXPECT_THAT(model.volumes()->rows(), ElementsAre(Field(&VolumeRow::total, 0), Field(&VolumeRow::total, Gt(0))));
}
