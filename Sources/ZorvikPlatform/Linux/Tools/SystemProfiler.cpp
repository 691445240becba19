#include "ZorvikPlatform/Linux/Tools/SystemProfiler.h"

#include "ZorvikPlatform/Battery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<ToolResult> Tools::systemProfiler(const ToolCall &call, const Path &root)
{
    if (call.arguments != std::vector<std::string>{"SPPowerDataType", "-json"})
        return ToolResult{.status = 1};

    QJsonArray entries;
    if (const auto battery = Battery::read(root)) {
        QJsonObject health;
        if (battery->maximumCapacity)
            health["sppower_battery_health_maximum_capacity"] = QString::number(*battery->maximumCapacity) + u'%';
        if (battery->condition)
            health["sppower_battery_health"] = *battery->condition;
        entries.append(QJsonObject{{"sppower_battery_health_info", health}});
    }
    return ToolResult{.output = QJsonDocument(QJsonObject{{"SPPowerDataType", entries}}).toJson()};
}
