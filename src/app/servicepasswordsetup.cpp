#include "servicepasswordsetup.h"

#include "common/appsettings.h"
#include "common/passwordverifier.h"
#include "common/settingsstore.h"

#include <QString>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace zel {

namespace {

// Turns the terminal's echo off while it lives (nothing when `in` is no terminal).
class EchoOff
{
public:
    explicit EchoOff(std::FILE *in)
    {
#ifdef Q_OS_WIN
        m_handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(in)));
        m_active = GetConsoleMode(m_handle, &m_saved) != 0;
        if (m_active)
            SetConsoleMode(m_handle, m_saved & ~DWORD(ENABLE_ECHO_INPUT));
#else
        m_fd = fileno(in);
        m_active = isatty(m_fd) && tcgetattr(m_fd, &m_saved) == 0;
        if (m_active) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            quiet.c_lflag |= ECHONL;
            tcsetattr(m_fd, TCSAFLUSH, &quiet);
        }
#endif
    }
    ~EchoOff()
    {
#ifdef Q_OS_WIN
        if (m_active)
            SetConsoleMode(m_handle, m_saved);
#else
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
#endif
    }
    // The terminal ends the hidden line itself (ECHONL); a pipe does not.
    bool onTerminal() const
    {
        return m_active;
    }

    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool m_active = false;
#ifdef Q_OS_WIN
    HANDLE m_handle = nullptr;
    DWORD m_saved = 0;
#else
    int m_fd = -1;
    termios m_saved {};
#endif
};

// One line without its line end; false at the end of the input.
bool readSecretLine(std::FILE *in, QString &line)
{
    QByteArray bytes;
    int c = 0;
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        bytes.append(char(c));
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromLocal8Bit(bytes);
    bytes.fill('\0');
    return c != EOF || !line.isEmpty();
}

bool ask(std::FILE *in, std::FILE *out, const char *prompt, QString &entry)
{
    std::fputs(prompt, out);
    std::fflush(out);
    const EchoOff quiet(in);
    const bool read = readSecretLine(in, entry);
    if (!quiet.onTerminal())
        std::fputc('\n', out);
    return read;
}

void say(std::FILE *out, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fputc('\n', out);
}

} // namespace

int setServicePassword(std::FILE *in, std::FILE *out)
{
    QString first;
    QString second;
    const bool given
        = ask(in, out, "New service password: ", first) && ask(in, out, "The same again: ", second);
    const bool same = given && first == second;
    PasswordVerifier::wipe(second);
    if (!same || first.isEmpty()) {
        PasswordVerifier::wipe(first);
        say(out,
            !given      ? QStringLiteral("No password given; nothing was changed.")
                : !same ? QStringLiteral("The two entries differ; nothing was changed.")
                        : QStringLiteral("An empty password is refused; nothing was changed."));
        return 1;
    }
    const QString verifier = PasswordVerifier::make(first);
    PasswordVerifier::wipe(first);
    const QString name = QString::fromLatin1(AppSettings::ServicePassword.name);
    if (verifier.isEmpty() || !RegWriteSecret(name, verifier, AppSettings::keyPath())
        || AppSettings::ServicePassword.read() != verifier) {
        say(out,
            QStringLiteral("The password could not be stored in %1.")
                .arg(settingsLocation(AppSettings::keyPath())));
        return 1;
    }
    say(out,
        QStringLiteral("The service password is set (%1).")
            .arg(settingsLocation(AppSettings::keyPath())));
    return 0;
}

} // namespace zel
