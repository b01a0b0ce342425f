// bench-cli-bare DEVICE: the floor of a command line program's start on a serial port: a bare
// QCoreApplication that opens the port and writes one line.
#include <QCoreApplication>
#include <QSerialPort>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QSerialPort port(QString::fromLocal8Bit(argv[1]));
    port.setBaudRate(115200);
    if (!port.open(QIODevice::ReadWrite))
        return 3;
    port.write("+++\r");
    return port.waitForBytesWritten(1000) ? 0 : 1;
}
