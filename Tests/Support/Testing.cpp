#include "Support/Testing.h"

#include <QTest>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << PrintToString(bytes.toStdString());
}

void PrintTo(const ScanItem &item, std::ostream *out)
{
    *out << item.url << " (" << item.size << " bytes, " << item.category.toStdString() << ", "
         << item.note.value_or("no note").toStdString() << ')';
}

bool eventually(const std::function<bool()> &condition, std::chrono::milliseconds patience)
{
    return QTest::qWaitFor(condition, int(patience.count()));
}

QStringList names(const std::vector<ScanItem> &items)
{
    QStringList names;
    for (const ScanItem &item : items)
        names.append(item.name());
    return names;
}

void prepareTests(int &argc, char *argv[])
{
    InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("ZORVIK_BIN"))
        qFatal("These tests move files. Run them with scripts/test or ctest, which give each a home of its own.");

    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            std::cerr << message.toStdString() << '\n';
        else
            ADD_FAILURE() << message.toStdString();
    });
}
