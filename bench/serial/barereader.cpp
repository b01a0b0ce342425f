/*
 * Keeps the port on a worker thread through a context object living there, while start() blocks
 * its caller until the open has been tried.
 */
#include "barereader.h"

#include <QSemaphore>

BareReader::BareReader(const QString &path, bool cutLines)
    : m_path(path)
    , m_cutLines(cutLines)
{
}

BareReader::~BareReader()
{
    m_thread.quit();
    m_thread.wait();
}

bool BareReader::start()
{
    auto *context = new QObject;
    context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, context, &QObject::deleteLater);
    m_thread.start();

    // The queued lambda borrows these locals by reference, so start() must not return before the
    // release.
    QSemaphore opened;
    bool ok = false;
    QMetaObject::invokeMethod(
        context,
        [this, context, &opened, &ok] {
            auto *port = new QSerialPort(m_path, context); // created in the reader's thread
            ok = port->open(QIODevice::ReadWrite);
            if (m_cutLines) {
                connect(port, &QSerialPort::readyRead, port, [this, port] {
                    // One readyRead may cover several lines; a partial line stays buffered.
                    while (port->canReadLine())
                        emit line(port->readLine());
                });
            }
            opened.release();
        },
        Qt::QueuedConnection);
    opened.acquire();
    return ok;
}
