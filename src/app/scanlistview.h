#pragma once

#include "config/scanresults.h"

#include <QTreeWidget>
#include <optional>

namespace zel {

// ListView1: the WiFi networks in reach as a read-only report with grid lines, one whole row
// selected at a time. With few rows the SSID column takes the width the other columns leave;
// from ten rows on, when a vertical scroll bar takes room, SSID and Security get fixed widths.
class ScanListView : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column { ColChannel, ColSsid, ColBssid, ColSecurity, ColSignal, ColumnCount };
    static constexpr int FixedSsidFrom = 10;
    static constexpr int ChannelWidth = 30;
    static constexpr int BssidWidth = 110;
    static constexpr int SecurityWidth = 150;
    static constexpr int FixedSsidWidth = 160;
    static constexpr int FixedSecurityWidth = 135;
    static constexpr int SignalWidth = 50;

    explicit ScanListView(QWidget *parent = nullptr);

    // Rebuilds the rows (FillScanList's view side).
    void FillScanList(const QVector<ScanRow> &rows);
    ScanRow row(int index) const;
    // The selected row, when the view has rows and one is selected.
    std::optional<ScanRow> selectedRow() const;

signals:
    // A double click with a row selected: the network to take into the STA settings.
    void networkChosen(const zel::ScanRow &row);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void sizeColumns(int rowCount);
};

} // namespace zel
