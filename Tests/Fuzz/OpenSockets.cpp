#include "Input.h"

#include "ZorvikCore/Network/NetworkProcesses.h"

ZORVIK_FUZZ(input)
{
    const std::vector<Connection> connections = NetworkProcesses::parseConnections(input.text());
    for (const Connection &connection : NetworkProcesses::listeningPorts(connections))
        (void)scopeOf(connection.localHost);
}
