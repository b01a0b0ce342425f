#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ApPage;
}

class QListWidget;

namespace zel {

struct SharedConfigControls;

// The "AP" tab: the module as an access point (" AP config "), its wireless clients, and the
// shared work mode and net protocol controls while this tab is shown.
class ApPage : public QWidget
{
    Q_OBJECT

public:
    explicit ApPage(QWidget *parent = nullptr);
    ~ApPage() override;

    QListWidget *clientList() const;
    // Shows the stations connected to the access point, in reply order.
    void setClients(const QStringList &clients);
    // Puts the shared controls into this tab: the choice into " AP config " beside its label,
    // the group below " AP config ".
    void adoptSharedControls(const SharedConfigControls &shared);

signals:
    void refreshClientsClicked(); // BitBtn3
    void readConfigClicked(); // Button27
    void writeConfigClicked(); // Button29

private:
    std::unique_ptr<Ui::ApPage> m_ui;
};

} // namespace zel
