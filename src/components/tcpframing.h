#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace zel {

// The TCP user protocol: a frame is an optional system mark, a command, "^", the data and a
// 12-byte terminator, all 8-bit text in one single-byte code page.
namespace TcpFrames {

inline constexpr QByteArrayView SystemMark { "@##@" };
// What every received frame ends with.
inline constexpr QByteArrayView ReceiveTerminator { "?#@*55AA*@#?" };
// What every sent frame ends with, put through the code page: where the page has no letter
// thorn (windows-1250, ISO-8859-2) it becomes the same bytes as ReceiveTerminator.
inline constexpr char16_t SendTerminatorText[] = u"\u00fe#@*55AA*@#\u00fe";

// Longest frame accepted from a client, terminator not counted. A client that sends more
// without a terminator is cut off, so that its buffer never grows beyond this.
inline constexpr qsizetype MaxFrameBytes = 64 * 1024;

inline constexpr QLatin1StringView Login { "_LOGIN" };
inline constexpr QLatin1StringView X3Transfer { "_X3_TRANSFER" };
inline constexpr QLatin1StringView ICanLive { "__I_CAN_LIVE" };
inline constexpr QLatin1StringView ClientLogout { "_CLIENT_LOGOUT_---" };
inline constexpr QLatin1StringView LoginOk { "_LOGIN_OK" };
inline constexpr QLatin1StringView LoginError { "_LOGIN_ERROR" };
inline constexpr QLatin1StringView UsersList { "_LISTA_USEROW_+++" };
inline constexpr QLatin1StringView ServerGoDown { "___SERVER_GO_DOWN" };

// The reasons a login is refused with, as the clients show them.
inline constexpr char16_t NoUserName[] = u"brak nazwy u\u017cytkownika";
inline constexpr char16_t NoUsersDefined[] = u"nie zdefiniowano u\u017cytkownik\u00f3w";
inline constexpr char16_t BadNameOrPassword[] = u"z\u0142a nazwa lub has\u0142o u\u017cytkownika";
inline constexpr char16_t UnknownLoginError[] = u"nieznany b\u0142\u0105d logowania";
QString alreadyLoggedIn(const QString &userName);

// The code page used when none is chosen: Central European, the page the refusal texts and
// the terminator were made for.
inline constexpr const char *DefaultCodePage = "windows-1250";

} // namespace TcpFrames

struct TcpFrame
{
    bool system = false;
    QString command;
    QString data;
};

// Frames to and from bytes in one single-byte code page. A character the page lacks is sent
// as "?", as the system converters of single-byte pages do.
class TcpFrameCodec
{
public:
    // An unknown page name falls back to TcpFrames::DefaultCodePage.
    explicit TcpFrameCodec(const QByteArray &codePage = TcpFrames::DefaultCodePage);

    QByteArray codePage() const { return m_codePage; }
    static bool isUsableCodePage(const QByteArray &codePage);

    // The whole frame, terminator included.
    QByteArray encode(bool system, const QString &command, const QString &data) const;
    // One received frame without its terminator: the system mark is noted and removed, the
    // command is the text before the first "^", the data the rest; both stripped of spaces.
    TcpFrame decode(QByteArrayView frame) const;

    QByteArray toBytes(QStringView text) const;
    QString toText(QByteArrayView bytes) const;

private:
    QByteArray m_codePage;
    QByteArray m_terminator;
};

// Cuts a received byte stream into frames at the terminator, holding at most one frame of
// MaxFrameBytes (plus a terminator that has not fully arrived) and one read between turns.
class TcpFrameReader
{
public:
    void append(QByteArrayView bytes);
    // The oldest complete frame without its terminator; nothing once the reader has overflowed.
    std::optional<QByteArray> next();
    // A frame has outgrown MaxFrameBytes, complete or not: the connection must end. Known for
    // the partial frame once next() has given every complete one.
    bool overflowed() const;
    // Bytes of a frame whose terminator has not arrived yet (once next() has given the rest).
    bool hasPartialFrame() const { return m_buffer.size() > m_start; }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0; // where the first frame not yet given begins
    qsizetype m_searchFrom = 0;
    bool m_overflowed = false;
};

} // namespace zel
