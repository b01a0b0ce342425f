/*
 * Times how soon a program puts its first byte on a serial line, with a pseudo-terminal as the
 * line. firstByte opens one pair for all its runs and starts the bare writer and zelwifi-cli in
 * turn on the slave end, while poll watches the master end. The medians and their ratio are
 * printed only when every run brought a byte.
 */
#include "firstbyte.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace zel::bench {

namespace {

// This process holds both ends open throughout: were the slave open in the children alone, the
// master would report a hang-up whenever one ended.
struct Pty
{
    int master = -1;
    int slave = -1;
    QString path;

    bool open()
    {
        char name[128] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        // Raw mode keeps the terminal from echoing or altering bytes.
        termios mode {};
        ::tcgetattr(slave, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(slave, TCSANOW, &mode);
        path = QString::fromLocal8Bit(name);
        return true;
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    void drain() const
    {
        char buffer[256];
        pollfd fd { master, POLLIN, 0 };
        // With a timeout of 0 poll only looks, so read is not called on an empty line, where it
        // would block.
        while (::poll(&fd, 1, 0) > 0 && ::read(master, buffer, sizeof buffer) > 0) { }
    }
};

// Milliseconds from the start of `program` to the first byte it puts on the line; -1 for none
// within 10 s. The process is ended then, whatever it was doing.
double timeToFirstByte(const Pty &pty, const QString &program, const QStringList &arguments)
{
    // Bytes left from the run before would otherwise pass for this program's first.
    pty.drain();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    pollfd fd { pty.master, POLLIN, 0 };
    const bool arrived = ::poll(&fd, 1, 10000) > 0;
    // Taken before the kill, so that ending the process is not counted.
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    process.kill();
    process.waitForFinished(5000);
    return arrived ? elapsed : -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the middle two: 3, 5, 9, 12 gives 9.
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int firstByte(int runs, const QString &binDir)
{
    Pty pty;
    if (!pty.open())
        return 1;
    QList<double> bare;
    QList<double> cli;
    for (int i = 0; i < runs; ++i) {
        bare << timeToFirstByte(pty, binDir + QStringLiteral("/bench-cli-bare"), { pty.path });
        cli << timeToFirstByte(pty, binDir + QStringLiteral("/zelwifi-cli"),
            { QStringLiteral("at"), QStringLiteral("--serial"), pty.path, QStringLiteral("AT+") });
        if (bare.last() < 0 || cli.last() < 0)
            return 1;
    }
    QTextStream out(stdout);
    const double b = median(bare);
    const double c = median(cli);
    const auto ms = [](double x) {
        return QString::number(x, 'f', 1);
    };
    out << "bare_first_byte_ms " << ms(b) << "\ncli_first_byte_ms " << ms(c)
        << "\nfirst_byte_ratio " << QString::number(b > 0 ? c / b : 0.0, 'f', 2) << '\n';
    return 0;
}

} // namespace zel::bench
