#include "ZorvikCore/Cleaning/FinderTrash.h"

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/FileSystem.h"

namespace FinderTrash {
namespace {

std::string script(const Path &url)
{
    const std::string item = "POSIX file " + Automation::quoted(url.native()) + " as alias";
    return "with timeout of 300 seconds\n"
           "    tell application \"Finder\"\n"
           "        activate\n"
           "        delete ("
        + item
        + ")\n"
          "    end tell\n"
          "end timeout";
}

Failure failure(const Automation::Error &error)
{
    if (error.number == Automation::notPermitted)
        return {true,
                L10n::tr("Permite a Zorvik controlar el Finder en Ajustes › Privacidad y seguridad › Automatización")};
    if (error.number == Automation::cancelledByUser)
        return {true, L10n::tr("Cancelaste la contraseña")};
    return {false, error.message.value_or(L10n::tr("El Finder no pudo moverlo"))};
}

} // namespace

std::expected<void, Failure> move(const Path &url, const Automation::Runner &run)
{
    const Automation::Reply reply = run({script(url), Automation::FinderMove{url}});
    if (!reply)
        return std::unexpected(failure(reply.error()));
    if (!FileSystem::isMissing(url))
        return std::unexpected(failure({}));
    return {};
}

} // namespace FinderTrash
