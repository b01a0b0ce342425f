#pragma once

#include <QWidget>

namespace zel {

// A round gauge that fills clockwise from the top like a pie, for a time left out of a maximum.
class PieGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int progress READ progress WRITE setProgress)

public:
    explicit PieGauge(QWidget *parent = nullptr);

    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int progress() const { return m_progress; }
    void setProgress(int progress);

    QSize sizeHint() const override { return { 64, 64 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maximum = 100;
    int m_progress = 0;
};

} // namespace zel
