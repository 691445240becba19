#pragma once

#include "Support/Home.h"
#include "ZorvikCore/Cleaning/ScanItem.h"

#include <QCoroTask>
#include <QDebug>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testing;
using std::chrono::days;

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const ScanItem &item, std::ostream *out);

/// Runs the event loop until `condition` holds. False when it never does.
[[nodiscard]] bool eventually(const std::function<bool()> &condition, std::chrono::milliseconds patience = 20s);

/// The file names of the items, in order.
[[nodiscard]] QStringList names(const std::vector<ScanItem> &items);

/// Refuses to run outside the sandbox, and makes every warning of Qt or QML fail the test that caused it.
void prepareTests(int &argc, char *argv[]);

template <typename Application>
int runTests(int argc, char *argv[])
{
    prepareTests(argc, argv);
    const Application application(argc, argv);
    return RUN_ALL_TESTS();
}
