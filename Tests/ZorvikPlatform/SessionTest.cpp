#include "Support/SessionServices.h"
#include "Support/Testing.h"
#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/LoginItem.h"
#include "ZorvikPlatform/UserInput.h"
#include "ZorvikPlatform/WakeLock.h"

#include <QScopeGuard>

TEST(Session, ServicesThatAreAbsentSaySo)
{
    EXPECT_FALSE(UserInput::idleTime());
    EXPECT_FALSE(WakeLock::take("reason"));
}

TEST(UserInput, AsksTheXServerExceptUnderWayland)
{
    const SessionServices services;
    EXPECT_EQ(UserInput::idleTime(), SessionServices::idleTime);

    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "unix", "-noreset"});
    const auto stop = qScopeGuard([&] {
        server.terminate();
        server.waitForFinished();
    });
    ASSERT_TRUE(server.waitForReadyRead());
    qputenv("DISPLAY", ":" + server.readLine().trimmed());

    ASSERT_TRUE(eventually([] { return UserInput::idleTime() > 300ms; }));
    const Date beforeInput = Dates::now();
    Home::shell("xdotool key a");
    const auto idle = UserInput::idleTime().value();
    EXPECT_LE(idle, Dates::now() - beforeInput + 10ms);

    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_EQ(UserInput::idleTime(), SessionServices::idleTime);
}

TEST(LoginItem, StartsExactlyThatProgramAndFollowsTheDesktopsSwitch)
{
    const Path entry = ".config/autostart/app.desktop";
    const Path program = Home::write(R"(my "apps" $HOME `id` \/run)", "#!/bin/sh\ntouch ~/started\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const LoginItem item("app");
    EXPECT_FALSE(item.isEnabled());
    for (const char *switchedOff : {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n"}) {
        ASSERT_TRUE(item.enable(displayPath(program)));
        EXPECT_TRUE(item.isEnabled());
        Home::write(entry, Home::read(entry) + switchedOff);
        EXPECT_FALSE(item.isEnabled());
    }

    ASSERT_TRUE(item.enable(displayPath(program)));
    Home::shell("gio launch ~/.config/autostart/app.desktop");
    EXPECT_TRUE(eventually([] { return FileSystem::exists(Home::path("started")); }));

    EXPECT_TRUE(item.disable());
    EXPECT_TRUE(item.disable());
    EXPECT_FALSE(item.isEnabled());
}
