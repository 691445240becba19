#include "ZorvikPlatform/PropertyList.h"

#include "Support/Testing.h"

namespace {

QByteArray binaryList(const QByteArray &pythonThatMakesValue)
{
    return Home::shell("python3 -c 'import plistlib, sys, datetime\nsys.setrecursionlimit(9999)\n"
                       + pythonThatMakesValue
                       + "\nsys.stdout.buffer.write(plistlib.dumps(value, fmt=plistlib.FMT_BINARY))'");
}

} // namespace

TEST(PropertyList, ReadsABinaryListWithItsTypes)
{
    const auto list = PropertyList::parse(binaryList(
        R"(value = {"text": "año", "n": -7, "on": True, "at": datetime.datetime(2020, 1, 2), "all": ["a" * 40]})"));
    ASSERT_TRUE(list);
    EXPECT_EQ(PropertyList::as<QString>(list->value("text")), "año");
    EXPECT_EQ(PropertyList::as<qint64>(list->value("n")), -7);
    EXPECT_EQ(PropertyList::as<QString>(list->value("n")), std::nullopt);
    EXPECT_EQ(PropertyList::as<bool>(list->value("on")), true);
    EXPECT_EQ(PropertyList::as<QDateTime>(list->value("at")), QDateTime({2020, 1, 2}, {0, 0}, Qt::UTC));
    EXPECT_EQ(PropertyList::asListOf<QString>(list->value("all")), QStringList{QString(40, 'a')});
}

TEST(PropertyList, RefusesWhatIsDamagedOrWouldExhaustTheParser)
{
    const QByteArray sound = binaryList(R"(value = {"a": ["b", 1]})");
    for (qsizetype length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(PropertyList::parse(sound.first(length))) << length;

    EXPECT_FALSE(PropertyList::parse("<plist><array/></plist>"));
    EXPECT_FALSE(PropertyList::parse("<plist><dict><key>a</key>" + QByteArray("<array>").repeated(500'000)));
    EXPECT_FALSE(PropertyList::parse(binaryList("a = []\nfor _ in range(60): a = [a, a]\nvalue = {\"bomb\": a}")));
    EXPECT_FALSE(PropertyList::read(Home::fifo("pipe.plist")));
    EXPECT_FALSE(PropertyList::read(Home::link("zero.plist", "/dev/zero")));
}
