#include "ZorvikPlatform/Linux/XExtensions.h"

#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/XcbReply.h"

#include <xcb/res.h>
#include <xcb/screensaver.h>

namespace {

class ResourceAndScreenSaver final : public XExtensions {
public:
    [[nodiscard]] qint32 owner(xcb_connection_t *connection, quint32 window) const override
    {
        const xcb_res_client_id_spec_t question{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        const auto asked = xcb_res_query_client_ids(connection, 1, &question);
        const auto reply = Xcb::owned(xcb_res_query_client_ids_reply(connection, asked, nullptr));
        if (!reply || reply->num_ids == 0)
            return 0;
        return qint32(*xcb_res_client_id_value_value(xcb_res_query_client_ids_ids_iterator(reply.get()).data));
    }

    [[nodiscard]] std::optional<std::chrono::milliseconds> idleTime(xcb_connection_t *connection,
                                                                    quint32 root) const override
    {
        const auto asked = xcb_screensaver_query_info(connection, root);
        const auto reply = Xcb::owned(xcb_screensaver_query_info_reply(connection, asked, nullptr));
        return reply ? std::optional(std::chrono::milliseconds(reply->ms_since_user_input)) : std::nullopt;
    }
};

} // namespace

ZORVIK_MODULE(XExtensions, ResourceAndScreenSaver)
