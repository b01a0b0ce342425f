/*
 * Sets up Qt for a fuzz target and turns a broken property into an abort once it is printed.
 */
#include "fuzzcheck.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace zel::fuzz {

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

void initialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quietMessages);
    // Static, so that it outlives this call and serves every input that follows.
    static QCoreApplication app(*argc, *argv);
}

void fail(const char *property, const QString &detail)
{
    std::fprintf(stderr, "\nproperty broken: %s\n%s\n", property, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace zel::fuzz
