#include "ZorvikPlatform/Linux/Tools/DiskImages.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"
#include "ZorvikPlatform/PropertyList.h"

std::optional<ToolResult> Tools::hdiutil(const ToolCall &call, const Path &sysRoot)
{
    if (call.arguments != std::vector<std::string>{"info", "-plist"})
        return ToolResult{.status = 1};

    QVariantList images;
    for (const Path &device : KernelFiles::entries(sysRoot / "block")) {
        if (const auto image = KernelFiles::text(device / "loop/backing_file"))
            images.append(QVariantMap{{"image-path", QString::fromUtf8(*image)}});
    }
    return ToolResult{.output = PropertyList::toXml(QVariantMap{{"images", images}})};
}
