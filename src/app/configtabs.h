#pragma once

#include "config/configfield.h"

#include <QObject>

namespace zel {

class ApPage;
class CommonPage;
class ConfigBinder;
class ModuleConfig;
class ScanResults;
class StaPage;

// Binds the STA, AP and Common tabs to the configuration record and the scan results: the
// controls show the record, the user's edits go into it, and the change handlers that belong
// to the user's actions (dependent encryption lists, auto-frame, auto fill, the MAC unlock,
// taking a scanned network, the stored GMT shift) run on the record.
class ConfigTabs : public QObject
{
    Q_OBJECT

public:
    ConfigTabs(ModuleConfig *config, ScanResults *scanResults, StaPage *sta, ApPage *ap,
        CommonPage *common, QObject *parent = nullptr);
    ~ConfigTabs() override;

    ConfigBinder *binder() const { return m_binder; }

    void showScanRows();
    void showClients();

    ModuleConfig *m_config;
    ScanResults *m_scanResults;
    StaPage *m_sta;
    ApPage *m_ap;
    ConfigBinder *m_binder;
};

} // namespace zel
