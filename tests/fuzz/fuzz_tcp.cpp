// TCP frames and sessions: the byte stream a client sends, cut into pieces of a size the first
// byte chooses, is cut into the same frames however it arrives, none longer than the cap; a
// session fed those pieces through its byte-stream entry hands on exactly the user frames that
// follow a marked "_LOGIN", asks for a login only for a marked "_LOGIN", and hears nothing more
// once it closes (an "_X3_TRANSFER" before login, a frame too long).
#include "common/manualscheduler.h"
#include "components/tcpclientsession.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include <QTcpSocket>

using namespace zel;

namespace {

QList<QByteArray> pieces(const QByteArray &stream, int size)
{
    QList<QByteArray> out;
    for (qsizetype at = 0; at < stream.size(); at += size)
        out << stream.mid(at, size);
    return out;
}

struct Cut
{
    QList<QByteArray> frames;
    bool overflowed = false;
};

Cut cut(const QList<QByteArray> &chunks)
{
    Cut result;
    TcpFrameReader reader;
    for (const QByteArray &chunk : chunks) {
        reader.append(chunk);
        while (const std::optional<QByteArray> frame = reader.next())
            result.frames << *frame;
        if (reader.overflowed()) {
            result.overflowed = true;
            break;
        }
    }
    return result;
}

// What a session must hand on for these frames: "command^data" of each user frame after the
// login, and whether it asks for a login.
struct Expected
{
    QStringList userFrames;
    int logins = 0;
    int logouts = 0;
};

Expected expectedFor(const QList<QByteArray> &frames, const TcpFrameCodec &codec)
{
    Expected expected;
    for (const QByteArray &bytes : frames) {
        const TcpFrame frame = codec.decode(bytes);
        if (expected.logins == 0) {
            if (frame.system && frame.command == TcpFrames::X3Transfer)
                break;
            if (frame.system && frame.command == TcpFrames::Login)
                expected.logins = 1;
        } else if (!frame.system) {
            expected.userFrames << frame.command + u'^' + frame.data;
        } else if (frame.command == TcpFrames::ClientLogout) {
            ++expected.logouts;
        }
    }
    return expected;
}

void checkFrames(const QList<QByteArray> &chunks, const QByteArray &stream, const Cut &got)
{
    const Cut whole = cut({ stream });
    fuzz::require(got.overflowed == whole.overflowed, "tcp: the cap does not depend on the cut");
    fuzz::require(got.frames == whole.frames.mid(0, got.frames.size()),
        "tcp: the same frames however the stream is cut");
    if (!got.overflowed)
        fuzz::require(got.frames == whole.frames, "tcp: every frame, however the stream is cut");
    for (const QByteArray &frame : got.frames)
        fuzz::require(frame.size() <= TcpFrames::MaxFrameBytes, "tcp: no frame beyond the cap");
    Q_UNUSED(chunks);
}

void checkSession(const QList<QByteArray> &chunks, const Cut &frames)
{
    ManualScheduler scheduler;
    const TcpFrameCodec codec;
    // Never connected: what the session writes goes nowhere, and its close is immediate.
    auto *session = new TcpClientSession(new QTcpSocket, codec, scheduler, nullptr);
    Expected got;
    QObject::connect(session, &TcpClientSession::loginRequested, session,
        [&](const QString &user, const QString &) {
            ++got.logins;
            session->acceptLogin(user, QString());
        });
    QObject::connect(session, &TcpClientSession::userFrame, session,
        [&](const QString &command, const QString &data) {
            got.userFrames << command + u'^' + data;
        });
    QObject::connect(session, &TcpClientSession::logoutRequested, session, [&] { ++got.logouts; });
    for (const QByteArray &chunk : chunks)
        session->takeBytes(chunk);
    const Expected expected = expectedFor(frames.frames, codec);
    fuzz::require(got.logins == expected.logins, "tcp: a login only for a marked _LOGIN");
    fuzz::require(got.userFrames == expected.userFrames, "tcp: the user frames after the login",
        got.userFrames.join(u'|') + QStringLiteral(" / ") + expected.userFrames.join(u'|'));
    fuzz::require(got.logouts == expected.logouts, "tcp: each logout asked once");
    fuzz::require(!frames.overflowed || session->isClosing(), "tcp: a frame too long ends it");
    delete session;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const int pieceSize = 1 + input.byte() % 97;
    const QByteArray stream = input.rest();
    const QList<QByteArray> chunks = pieces(stream, pieceSize);
    const Cut frames = cut(chunks);
    checkFrames(chunks, stream, frames);
    checkSession(chunks, frames);
    return 0;
}
