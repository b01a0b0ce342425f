/*
 * Holds each AT command item through its own pointer, so a reference returned by adding or
 * inserting stays valid while the list grows or shifts.
 */
#include "tatcommands.h"

namespace zel {

TATCommands::TATCommands(QObject *owner)
    : m_owner(owner)
{
}

TATCommandItem &TATCommands::Add()
{
    m_items.push_back(std::make_unique<TATCommandItem>());
    return *m_items.back();
}

TATCommandItem &TATCommands::Insert(int index)
{
    TATCommandItem &item = Add();
    // With three items present, index 1 moves the new one; 3 or -1 leaves it last.
    if (index >= 0 && index < count() - 1) {
        auto added = std::move(m_items.back());
        m_items.pop_back();
        m_items.insert(m_items.begin() + index, std::move(added));
    }
    return item;
}

void TATCommands::assign(const TATCommands &source)
{
    if (&source == this)
        return;
    m_items.clear();
    for (const auto &item : source.m_items)
        Add().assign(*item);
}

} // namespace zel
