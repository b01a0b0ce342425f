// Sends a steady flood of datagrams from one local address to another, paced each millisecond.
//
//   bench-udp-flood FROM_IP TO_IP TO_PORT RATE SECONDS
//
// Text lines of 32 to 64 bytes, every hundredth a binary datagram of 1 KB. Prints "sent=<n>",
// "seconds=<s>" and "rate=<datagrams/s>". Refuses any destination off loopback.
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in address(const char *ip, int port)
{
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    if (inet_pton(AF_INET, ip, &a.sin_addr) != 1) {
        std::fprintf(stderr, "bench-udp-flood: %s is not an IPv4 address\n", ip);
        std::exit(2);
    }
    if ((ntohl(a.sin_addr.s_addr) >> 24) != 127) {
        std::fprintf(stderr, "bench-udp-flood: %s is not a loopback address\n", ip);
        std::exit(2);
    }
    return a;
}

double seconds(const timespec &from, const timespec &to)
{
    return double(to.tv_sec - from.tv_sec) + double(to.tv_nsec - from.tv_nsec) / 1e9;
}

void addMs(timespec &t, long ms)
{
    t.tv_nsec += ms * 1000000L;
    while (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
}

std::string payload(long n)
{
    if (n % 100 == 99) {
        std::string binary(1024, '\0');
        for (size_t i = 0; i < binary.size(); ++i)
            binary[i] = char((n + long(i)) & 0xff);
        return binary;
    }
    std::string text = "flood " + std::to_string(n) + " from another host";
    text.append(size_t(n % 33), '.');
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s FROM_IP TO_IP TO_PORT RATE SECONDS\n", argv[0]);
        return 2;
    }
    const sockaddr_in from = address(argv[1], 0);
    const sockaddr_in to = address(argv[2], std::atoi(argv[3]));
    const long rate = std::atol(argv[4]);
    const long durationMs = std::atol(argv[5]) * 1000L;
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) != 0) {
        std::perror("bench-udp-flood: bind");
        return 1;
    }
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    timespec tick = start;
    long sent = 0;
    for (long ms = 1; ms <= durationMs; ++ms) {
        // Catch up on whatever this millisecond owes, so a late wake-up keeps the rate.
        const long due = rate * ms / 1000;
        for (; sent < due; ++sent) {
            const std::string data = payload(sent);
            ::sendto(fd, data.data(), data.size(), 0, reinterpret_cast<const sockaddr *>(&to),
                sizeof to);
        }
        addMs(tick, 1);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
    }
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double took = seconds(start, end);
    std::printf("sent=%ld\nseconds=%.3f\nrate=%.0f\n", sent, took, double(sent) / took);
    ::close(fd);
    return 0;
}
