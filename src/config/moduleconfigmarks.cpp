#include "moduleconfig.h"

// The parts of the record that are about its values rather than their edit-time rules: the
// marks of fields not read from the module, and copying or resetting values as a whole.
namespace zel {

std::optional<ModuleConfig::ReadGap> ModuleConfig::readGap(Field field) const
{
    return value(field).gap;
}

void ModuleConfig::setReadGap(Field field, const std::optional<ReadGap> &gap)
{
    Value &v = value(field);
    if (v.gap == gap)
        return;
    v.gap = gap;
    emit readGapChanged(field);
}

bool ModuleConfig::hasReadGaps() const
{
    for (const Value &v : m_values) {
        if (v.gap)
            return true;
    }
    return false;
}

void ModuleConfig::resetField(Field field)
{
    const FieldInfo &row = info(field);
    switch (row.kind) {
    case FieldKind::Choice:
        if (value(field).entries != row.entries)
            setEntries(field, row.entries);
        setChoiceIndex(field, row.initialIndex);
        return;
    case FieldKind::RadioPair:
        setRadio(field, Radio::None);
        return;
    case FieldKind::Check:
        return; // the auto fill box is a setting of this PC, not of the module
    case FieldKind::Text:
    case FieldKind::Display:
        setText(field, row.initialText);
        return;
    }
}

void ModuleConfig::copyValuesFrom(const ModuleConfig &other)
{
    for (Field field : allFields())
        copyFieldFrom(other, field);
}

void ModuleConfig::copyFieldFrom(const ModuleConfig &other, Field field)
{
    const Value &from = other.value(field);
    if (value(field).entries != from.entries)
        setEntries(field, from.entries);
    switch (info(field).kind) {
    case FieldKind::Choice:
        setChoiceIndex(field, from.index);
        break;
    case FieldKind::RadioPair: {
        // Set without the click handling, which would undo the copied enable states.
        Value &v = value(field);
        if (v.radio != from.radio) {
            v.radio = from.radio;
            emitChanged(field, nullptr);
        }
        break;
    }
    case FieldKind::Check:
        setChecked(field, from.checked);
        break;
    case FieldKind::Text:
    case FieldKind::Display:
        setText(field, from.text);
        break;
    }
    setEnabled(field, from.enabled);
}

} // namespace zel
