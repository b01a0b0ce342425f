#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <cstddef>
#include <cstdint>

namespace zel::fuzz {

// The fuzzer's bytes taken apart front to back. Past the end every read gives zeros or nothing,
// so that a target never has to check the length itself.
class Input
{
public:
    Input(const uint8_t *data, size_t size);

    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint8 byte();
    // Up to the next LF (not included), or the rest.
    QByteArray line();
    QByteArray rest();
    // Every line of the rest.
    QByteArrayList lines();

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

} // namespace zel::fuzz
