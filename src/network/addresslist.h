#pragma once

#include <QString>
#include <QStringList>

namespace zel {

// "Find by address": the IPv4 addresses a person lists for modules that no broadcast reaches
// (behind a router, on another subnet). Items are separated by commas, semicolons or blanks:
//
//   10.0.5.20                 one address
//   10.0.5.20-10.0.5.80       a range, both ends included
//   10.0.5.20-80              the same, the end given by its last number
//   10.0.5.0/24               every host of a network (not its network and broadcast address)
//
// Addresses come out in the order given, each once. The limited broadcast, 0.0.0.0 and
// multicast addresses are refused: they are not modules.
namespace AddressList {

// The most addresses one search asks (a /20 network).
inline constexpr int MaxAddresses = 4094;

// The addresses, or none with the reason in `error`.
QStringList parse(const QString &text, QString *error);

} // namespace AddressList

} // namespace zel
