#pragma once

#include "modulelink.h"

namespace zel {
class Rs232Link;
} // namespace zel

namespace zel::cli {

// The module on a serial port: the window's START (open the port, "+++", "a", "AT+") and its
// stop (AT+ENTM, the port closed), the serial ConfigSequencer for reads and writes, and raw
// commands sent as the terminal sends them, each answer ended by the serial component's end
// marker.
class SerialLink final : public ModuleLink
{
    Q_OBJECT

public:
    // Delivered by the serial component once an answer has ended; no module sends it.
    static constexpr const char *AnswerEnd = "#ZEL-CLI-END#";

    SerialLink(CliCore &cli, const LinkOptions &options, Millis answerTimeout);
    ~SerialLink() override;

    Outcome open() override;
    void close() override;
    ConfigSequencer &sequencer() const override;
    Outcome restart() override;
    Outcome reachAgain(const LinkOptions &next, const ModuleIdentity &was) override;
    std::optional<QStringList> exchange(const QString &command) override;
    ModuleIdentity identity() const override;
    QJsonObject describe() const override;

private:
    Rs232Link &link() const;
    void applyFraming();
    Outcome openOnce(Millis patience);
    void closePort();

    QString m_portError;
    bool m_portClosed = false;
};

} // namespace zel::cli
