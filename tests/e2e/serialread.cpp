#include "serialread.h"

#include "app/tform1.h"
#include "config/modulesession.h"
#include "link/rs232link.h"
#include "windows/tfrmprogressbar.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace zel::test {

void readOverSerial(TForm1 &w, const QString &port, int patience)
{
    w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(port);
    w.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(w.link().state().InATMode, patience);

    w.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(TForm1::TabTerminal);
    w.findChild<QPushButton *>(QStringLiteral("Button26"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(w.link().session().ConfigReadOnce, patience);
    // The dialog closes by itself only when no command failed.
    QTRY_VERIFY_WITH_TIMEOUT(TfrmProgressBar::current() == nullptr, patience);
}

} // namespace zel::test
