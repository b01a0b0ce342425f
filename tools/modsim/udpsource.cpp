/*
 * Sends a datagram with a chosen IPv4 sender address by attaching an IP_PKTINFO control message to
 * sendmsg(). On other systems than Linux it reports false without sending, and the caller has to
 * send another way.
 */
#include "udpsource.h"

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace zel {

#ifndef Q_OS_LINUX
// Elsewhere the system picks the sender address.
bool sendFromAddress(int, const QByteArray &, const QHostAddress &, quint16, const QHostAddress &)
{
    return false;
}
#else
bool sendFromAddress(int fd, const QByteArray &data, const QHostAddress &peer, quint16 peerPort,
    const QHostAddress &source)
{
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(peerPort);
    // toIPv4Address() returns host byte order, while the socket structure needs network order.
    to.sin_addr.s_addr = htonl(peer.toIPv4Address());
    iovec part { const_cast<char *>(data.constData()), size_t(data.size()) };
    // The local address goes in ipi_spec_dst: the system sends from it.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr message {};
    message.msg_name = &to;
    message.msg_namelen = sizeof to;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IP;
    header->cmsg_type = IP_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    // The interface index stays 0, which leaves the choice of the outgoing interface to routing.
    in_pktinfo info {};
    info.ipi_spec_dst.s_addr = htonl(source.toIPv4Address());
    std::memcpy(CMSG_DATA(header), &info, sizeof info);
    // An error returns -1, which never equals the data size, so it gives false.
    return ::sendmsg(fd, &message, 0) == ssize_t(data.size());
}
#endif

} // namespace zel
