/*
 * Turns one reply into changes of the configuration. fillFromReply finds the command's catalogue
 * row, has the value split by it and hands each piece, in row order, to applyField, which acts by
 * the field's rule. afterFill then handles the two commands whose reply affects more than its own
 * fields; it reads the configuration back, so it has to run after the loop. A client list goes to
 * ScanResults as a whole and skips both steps.
 */
#include "configfill.h"

#include "atcatalogue.h"
#include "moduleconfig.h"
#include "scanresults.h"

namespace zel {

namespace {

void applyField(ModuleConfig &config, const ReplyField &field, const QString &value)
{
    const Field target = field.target;
    switch (field.rule) {
    case FillRule::Text:
    case FillRule::Choice:
        config.setText(target, value);
        break;
    case FillRule::ChoiceUpper:
        config.setText(target, value.toUpper());
        break;
    case FillRule::ChoiceOrKeep:
        // Checked first, because setting a text that matches no entry would clear the selection
        // instead of keeping it.
        if (config.entries(target).contains(value.toUpper(), Qt::CaseInsensitive))
            config.setText(target, value.toUpper());
        break;
    case FillRule::StaAuth:
        // The entry is selected before the change handler is called, so the handler runs with the
        // new selection in place.
        config.setText(target, value);
        config.cbxAuthChange();
        break;
    case FillRule::ApAuth:
        config.setText(target, value);
        config.cbxAPauthChange();
        break;
    case FillRule::IpMode:
        // Only "static" is tested for, so an empty or missing mode selects DHCP.
        config.setRadio(target,
            value.toLower() == QLatin1String("static") ? ModuleConfig::Radio::Second
                                                        : ModuleConfig::Radio::First);
        break;
    case FillRule::TxPower:
        config.setText(target, AtCatalogue::txPowerEntry(value));
        break;
    case FillRule::WebLanguage:
        if (const auto entry = AtCatalogue::webLanguageEntry(value))
            config.setText(target, *entry);
        break;
    case FillRule::Signal:
        config.setSignalLevel(value);
        break;
    case FillRule::Clients:
    case FillRule::Ignore:
        break;
    }
}

// What a reply does beyond its fields.
void afterFill(ModuleConfig &config, const QString &commandName)
{
    if (commandName == QLatin1String("AT+WSMAC")) {
        // A read of the MAC ends its editing (edWSMAC and lbWSMAC disabled).
        config.setEnabled(Field::edWSMAC, false);
    } else if (commandName == QLatin1String("AT+LANN")) {
        // The prefix comes from the address that this same reply has just written.
        const QString prefix = ModuleConfig::apPrefixFrom(config.text(Field::edAPipaddress));
        config.setText(Field::edAPDHCPFromPref, prefix);
        config.setText(Field::edAPDHCPToPref, prefix);
    }
}

} // namespace

bool fillFromReply(ModuleConfig &config, ScanResults &scan, const QString &commandName,
    const QString &reply)
{
    const AtCommand *command = AtCatalogue::find(commandName);
    if (!command || command->reply.isEmpty())
        return false;
    const QStringList values = AtCatalogue::splitValue(*command, AtCatalogue::replyValue(reply));
    if (command->split == ReplySplit::List) {
        scan.setClients(values);
        return true;
    }
    // value(i) gives an empty string past the end of the list, so a short reply blanks its
    // remaining text fields instead of reading out of range.
    for (qsizetype i = 0; i < command->reply.size(); ++i)
        applyField(config, command->reply[i], values.value(i));
    afterFill(config, commandName);
    return true;
}

} // namespace zel
