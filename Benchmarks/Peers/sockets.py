import resource
import socket

import measure

REFRESH_SECONDS = 2


def compare():
    resource.setrlimit(resource.RLIMIT_NOFILE, [resource.getrlimit(resource.RLIMIT_NOFILE)[1]] * 2)
    server = socket.create_server(("127.0.0.1", 0))
    ends = [end for _ in range(1000) for end in (socket.create_connection(server.getsockname()), server.accept()[0])]

    result = measure.job("sockets", 5)
    assert result["sockets"] > len(ends)
    seconds = result["seconds"]
    peers = measure.peer("ss", "-tinp") + measure.peer("lsof", "-nP", "-i")
    measure.report_ratio("2,000 sockets", seconds, "ss + lsof", peers, target=1)
    share = 100 * seconds / REFRESH_SECONDS
    measure.report("2,000 sockets, refreshing", f"{share:.1f} % of one core", "5 %", share < 5)
