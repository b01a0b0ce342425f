#include "tcpframing.h"

#include "common/fetch.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zel {

namespace {

constexpr char Unmappable = '\x1a'; // what Qt's converters put for a character a page lacks
constexpr char DefaultChar = '?';

} // namespace

QString TcpFrames::alreadyLoggedIn(const QString &userName)
{
    return u"u\u017cytkownik [ "_qs + userName + u" ] ju\u017c jest zalogowany"_qs;
}

TcpFrameCodec::TcpFrameCodec(const QByteArray &codePage)
    : m_codePage(isUsableCodePage(codePage) ? codePage : QByteArray(TcpFrames::DefaultCodePage))
    , m_terminator(toBytes(TcpFrames::SendTerminatorText))
{ }

bool TcpFrameCodec::isUsableCodePage(const QByteArray &codePage)
{
    if (codePage.isEmpty())
        return false;
    QStringEncoder encoder(codePage.constData());
    QStringDecoder decoder(codePage.constData());
    // Single-byte only: the terminator and the frame lengths are counted in bytes of one
    // character each.
    return encoder.isValid() && decoder.isValid()
        && QByteArray(encoder.encode(QStringView(u"\u0105\u00e9\u00fe"))).size() == 3;
}

QByteArray TcpFrameCodec::toBytes(QStringView text) const
{
    QStringEncoder encoder(m_codePage.constData());
    const QByteArray bytes = encoder.encode(text);
    if (!bytes.contains(Unmappable))
        return bytes;
    // The control character itself may be in the text: replace only what the page lacked.
    QByteArray out;
    out.reserve(bytes.size());
    for (const QChar c : text) {
        const QByteArray one = encoder.encode(QStringView(&c, 1));
        const bool lacked
            = one == QByteArrayView(&Unmappable, 1) && c != QChar(char16_t(Unmappable));
        out += lacked ? QByteArray(1, DefaultChar) : one;
    }
    return out;
}

QString TcpFrameCodec::toText(QByteArrayView bytes) const
{
    QStringDecoder decoder(m_codePage.constData());
    return decoder.decode(bytes);
}

QByteArray TcpFrameCodec::encode(bool system, const QString &command, const QString &data) const
{
    QByteArray frame;
    if (system)
        frame += TcpFrames::SystemMark;
    frame += toBytes(command);
    frame += '^';
    frame += toBytes(data);
    frame += m_terminator;
    return frame;
}

TcpFrame TcpFrameCodec::decode(QByteArrayView frame) const
{
    TcpFrame decoded;
    if (frame.startsWith(TcpFrames::SystemMark)) {
        decoded.system = true;
        frame = frame.sliced(TcpFrames::SystemMark.size());
    }
    decoded.data = toText(frame);
    decoded.command = Fetch(decoded.data, u"^");
    return decoded;
}

void TcpFrameReader::append(QByteArrayView bytes)
{
    m_buffer.append(bytes);
}

std::optional<QByteArray> TcpFrameReader::next()
{
    if (m_overflowed)
        return std::nullopt;
    const qsizetype at = m_buffer.indexOf(TcpFrames::ReceiveTerminator, m_searchFrom);
    if (at < 0) {
        // Frames taken so far leave the buffer in one move, not one move per frame.
        m_buffer.remove(0, m_start);
        m_start = 0;
        // The terminator may have arrived in part: search from its possible start next time.
        const qsizetype tail = TcpFrames::ReceiveTerminator.size() - 1;
        m_searchFrom = std::max<qsizetype>(0, m_buffer.size() - tail);
        return std::nullopt;
    }
    if (at - m_start > TcpFrames::MaxFrameBytes) {
        m_overflowed = true;
        return std::nullopt;
    }
    QByteArray frame = m_buffer.sliced(m_start, at - m_start);
    m_start = at + TcpFrames::ReceiveTerminator.size();
    m_searchFrom = m_start;
    return frame;
}

bool TcpFrameReader::overflowed() const
{
    const qsizetype partial = m_buffer.size() - m_start;
    return m_overflowed
        || partial > TcpFrames::MaxFrameBytes + TcpFrames::ReceiveTerminator.size() - 1;
}

} // namespace zel
