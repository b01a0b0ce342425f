/*
 * Hands out the fuzzer's bytes through one cursor, m_at, which only moves forward.
 */
#include "fuzzinput.h"

namespace zel::fuzz {

Input::Input(const uint8_t *data, size_t size)
    : m_bytes(reinterpret_cast<const char *>(data), qsizetype(size))
{ }

quint8 Input::byte()
{
    return atEnd() ? 0 : quint8(m_bytes[m_at++]);
}

QByteArray Input::line()
{
    if (atEnd())
        return {};
    qsizetype end = m_bytes.indexOf('\n', m_at);
    if (end < 0)
        end = m_bytes.size();
    const QByteArray out = m_bytes.mid(m_at, end - m_at);
    // Steps over the LF; without one this is size + 1, which atEnd() still takes for the end.
    m_at = end + 1;
    return out;
}

QByteArray Input::rest()
{
    const QByteArray out = m_bytes.mid(m_at);
    m_at = m_bytes.size();
    return out;
}

QByteArrayList Input::lines()
{
    QByteArrayList out;
    while (!atEnd())
        out << line();
    return out;
}

} // namespace zel::fuzz
