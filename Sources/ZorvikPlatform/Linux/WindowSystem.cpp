#include "ZorvikPlatform/Linux/WindowSystem.h"

#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/XExtensions.h"
#include "ZorvikPlatform/Linux/XcbReply.h"

#include <QList>

#include <xcb/xcb.h>

namespace {

/// Null when the module is not installed: then no window has a known owner, and no idle time is known.
const XExtensions *extensions()
{
    static const auto *const loaded = Module::load<XExtensions>("XExtensions");
    return loaded;
}

} // namespace

WindowSystem::WindowSystem()
    : m_connection(nullptr, xcb_disconnect)
{
    int screen = 0;
    m_connection.reset(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(m_connection.get()))
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get()));
    for (; screen > 0; --screen)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
}

std::vector<WindowSystem::Window> WindowSystem::windows() const
{
    if (!m_root)
        return {};
    const quint32 type = atom("_NET_WM_WINDOW_TYPE");
    const quint32 panel = atom("_NET_WM_WINDOW_TYPE_DOCK");
    const quint32 backdrop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const QList<quint32> manager = identifiers(m_root, atom("_NET_SUPPORTING_WM_CHECK"));

    std::vector<Window> found;
    for (const quint32 id : manager + identifiers(m_root, atom("_NET_CLIENT_LIST"))) {
        const qint32 pid = owner(id);
        if (pid <= 0)
            continue;
        const QList<quint32> types = identifiers(id, type);
        found.push_back({
            .id = id,
            .pid = pid,
            .application = QString::fromUtf8(property(id, XCB_ATOM_WM_CLASS).split('\0').value(1)),
            .isPartOfDesktop = manager.contains(id) || types.contains(panel) || types.contains(backdrop),
        });
    }
    return found;
}

void WindowSystem::close(const Window &window) const
{
    constexpr quint32 onBehalfOfUser = 2;
    const xcb_client_message_event_t request{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = window.id,
        .type = atom("_NET_CLOSE_WINDOW"),
        .data = {.data32 = {XCB_CURRENT_TIME, onBehalfOfUser}},
    };
    const auto sent = xcb_send_event_checked(m_connection.get(), false, m_root,
                                             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                             reinterpret_cast<const char *>(&request));
    // The server drops what it has not yet read from a connection that ends.
    Xcb::owned(xcb_request_check(m_connection.get(), sent));
}

std::optional<std::chrono::milliseconds> WindowSystem::idleTime() const
{
    if (!m_root || !extensions())
        return std::nullopt;
    return extensions()->idleTime(m_connection.get(), m_root);
}

quint32 WindowSystem::atom(std::string_view name) const
{
    const auto asked = xcb_intern_atom(m_connection.get(), false, quint16(name.size()), name.data());
    const auto reply = Xcb::owned(xcb_intern_atom_reply(m_connection.get(), asked, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

QByteArray WindowSystem::property(quint32 window, quint32 name) const
{
    constexpr quint32 mostWords = 16384;
    const auto asked = xcb_get_property(m_connection.get(), false, window, name, XCB_ATOM_ANY, 0, mostWords);
    const auto reply = Xcb::owned(xcb_get_property_reply(m_connection.get(), asked, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())};
}

QList<quint32> WindowSystem::identifiers(quint32 window, quint32 name) const
{
    const QByteArray bytes = property(window, name);
    QList<quint32> words(bytes.size() / qsizetype(sizeof(quint32)));
    std::copy_n(bytes.data(), words.size() * sizeof(quint32), reinterpret_cast<char *>(words.data()));
    return words;
}

/// From the server, which knows who is connected. What a window says of itself is missing from old programs, and
/// names a stranger when the program runs in a container.
qint32 WindowSystem::owner(quint32 window) const
{
    return extensions() ? extensions()->owner(m_connection.get(), window) : 0;
}
