#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers the message boxes a test provokes (they are modal and would wait for a user) and
// keeps their texts. A question (a box with "Yes") is answered `questionAnswer`, "No" unless the
// test says otherwise.
class MessageBoxCatcher : public QObject
{
public:
    MessageBoxCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                const bool question = box->standardButtons().testFlag(QMessageBox::Yes);
                box->done(question ? questionAnswer : QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }

    QStringList texts() const { return m_texts; }
    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
    void clear() { m_texts.clear(); }

private:
    QTimer m_timer;
    QStringList m_texts;
};
