// A test process that dies with a lab set up and a simulated module running inside it: prints
// the module's process id, then aborts. tst_networklab checks that nothing outlives it.
#include "networklab.h"
#include "udpmodsim.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    zel::test::NetworkLab lab;
    QString error;
    if (!lab.setUp(1, &error)) {
        std::fprintf(stderr, "networklab_crash: %s\n", qPrintable(error));
        return 1;
    }
    zel::test::UdpModsim module;
    if (!module.start({ QStringLiteral("--udp-bind"), QStringLiteral("0.0.0.0") }, &lab, 0)) {
        std::fprintf(stderr, "networklab_crash: the simulated module did not start\n");
        return 1;
    }
    std::printf("%lld\n", module.process().processId());
    std::fflush(stdout);
    std::abort();
}
