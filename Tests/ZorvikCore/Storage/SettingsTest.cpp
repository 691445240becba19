#include "ZorvikCore/Storage/Settings.h"

#include "Support/Testing.h"
#include "ZorvikCore/Storage/Json.h"

TEST(Settings, ValuesKeepTheirTypesBeforeAndAfterARestart)
{
    const Path file = Home::path("new/settings.plist");
    Settings written(file);
    written.set("off", false);
    written.set("count", -3);
    written.set("whole", 2.0);
    written.set("word", " <true> & ");
    written.set("one", QStringList{"es"});
    written.set("bytes", QByteArray("\0\xff", 2));
    written.set("gone", 1);
    written.remove("gone");

    const Settings reread(file);
    for (const Settings *settings : {&std::as_const(written), &reread}) {
        EXPECT_EQ(settings->get<bool>("off"), false);
        EXPECT_EQ(settings->get<qint64>("count"), -3);
        EXPECT_EQ(settings->get<double>("whole"), 2.0);
        EXPECT_EQ(settings->get<QString>("word"), " <true> & ");
        EXPECT_EQ(settings->get<bool>("word"), std::nullopt);
        EXPECT_EQ(settings->list<QString>("one"), QStringList{"es"});
        EXPECT_EQ(settings->get<QByteArray>("bytes"), QByteArray("\0\xff", 2));
        EXPECT_EQ(settings->get<qint64>("gone"), std::nullopt);
    }
}

TEST(Settings, WhatDoesNotLoadIsSetAside)
{
    Settings settings(Home::write("settings.plist", "<plist><dict><key>cut"));
    for (const QByteArray damaged : {"[1, 2.5]", "[1,"}) {
        settings.set("numbers", damaged);
        EXPECT_FALSE(settings.record("numbers", Json::decode<std::vector<qint64>>));
    }
    EXPECT_EQ(Home::read("settings.plist.damaged"), "<plist><dict><key>cut");
    EXPECT_EQ(settings.get<QByteArray>("numbers.damaged"), "[1, 2.5]");
    EXPECT_EQ(settings.get<QByteArray>("numbers.damaged-2"), "[1,");
}
