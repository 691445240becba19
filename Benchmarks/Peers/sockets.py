import resource
import socket

import measure


def compare():
    resource.setrlimit(resource.RLIMIT_NOFILE, [resource.getrlimit(resource.RLIMIT_NOFILE)[1]] * 2)
    server = socket.create_server(("127.0.0.1", 0))
    ends = [end for _ in range(1000) for end in (socket.create_connection(server.getsockname()), server.accept()[0])]

    reading = measure.run("sockets", 5)
    ss, lsof = measure.command_seconds("ss", "-tinp"), measure.command_seconds("lsof", "-nP", "-i")
    reading_seconds = measure.job_seconds("sockets", 5)
    measure.report_pairs("2,000 sockets: reading", reading_seconds, "ss + lsof", lambda: ss() + lsof(), target=1)

    tab = measure.job("network-apps", 10, runs=1, program="zorvik-bench-screens")
    assert min(reading["sockets"], tab["sockets"]) > len(ends)
    for what, share, limit in (("2,000 sockets: their tab", tab["shown"], 5), ("network model, idle", tab["idle"], 0.1)):
        measure.report(what, f"{share * 100:.2f} % of one core", f"{limit} %", share * 100 < limit)
