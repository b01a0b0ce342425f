#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zel {

// (Sender, AParams): the event type of an AT command item. Kept with the collection; received
// lines are not matched against it.
using TOnATCommandRx = std::function<void(QObject *sender, const QString &params)>;

class TATCommandItem
{
public:
    QString ATcmd;
    TOnATCommandRx OnATCommandRx;

    // Copies ATcmd only.
    void assign(const TATCommandItem &source) { ATcmd = source.ATcmd; }
    QString displayName() const { return ATcmd; }
};

// The stored collection of AT command items of TVxComPort; its owner is the component.
class TATCommands
{
public:
    explicit TATCommands(QObject *owner);
    TATCommands(const TATCommands &) = delete;
    TATCommands &operator=(const TATCommands &) = delete;

    QObject *owner() const { return m_owner; }
    int count() const { return int(m_items.size()); }

    TATCommandItem &Add();
    // Appends an item and moves it to `index` when that is a valid position.
    TATCommandItem &Insert(int index);
    TATCommandItem &Items(int index) { return *m_items.at(size_t(index)); }
    const TATCommandItem &Items(int index) const { return *m_items.at(size_t(index)); }
    // Writes an item by assignment (ATcmd only).
    void setItems(int index, const TATCommandItem &item) { Items(index).assign(item); }
    // Replaces the items by copies of `source`'s (ATcmd only).
    void assign(const TATCommands &source);
    void clear() { m_items.clear(); }

private:
    QObject *m_owner;
    std::vector<std::unique_ptr<TATCommandItem>> m_items;
};

} // namespace zel
