#pragma once

#include <QByteArray>
#include <QString>

namespace zel::cli {

// Standard output carries the result only (text, or one JSON document); standard error the
// notes and the one line that says why a run failed.
class Output
{
public:
    Output();

    void result(const QByteArray &bytes);
    void result(const QString &text) { result(text.toLocal8Bit()); }
    void note(const QString &text);
    // Standard error is a terminal: a progress bar may be drawn there.
    bool terminal() const { return m_terminal; }

private:
    bool m_terminal;
};

} // namespace zel::cli
