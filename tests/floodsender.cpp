// A schedule server faster than any reader: it answers every request with one chunk of nearly
// 2 GiB, the data set's header and then transmission lines, written as fast as the socket
// takes them. It listens on 127.0.0.1 and prints its port.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
        listen(listener, 4) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return 1;
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);

    const std::string line = "9420;0000-2400;;GRC;Voice of Greece;GR;Eu;;1;;\r\n";
    std::string block;
    while (block.size() < 4 * 1024 * 1024)
        block += line;
    const std::string head =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n7ffffff0\r\n"
        "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;"
        "Start:60;Stop:60;\r\n";
    for (;;) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            return 1;
        char request[4096];
        if (recv(connection, request, sizeof request, 0) > 0 &&
            send(connection, head.data(), head.size(), 0) > 0) {
            while (send(connection, block.data(), block.size(), 0) > 0) {
            }
        }
        close(connection);
    }
}
