/*
 * Flattens the record into one string per field, in Field order, such as "name=text|a,b+", so that
 * two records compare as lists.
 */
#include "recordstate.h"

#include "config/moduleconfig.h"

namespace zel::fuzz {

QStringList recordState(const ModuleConfig &config)
{
    QStringList state;
    for (int i = 0; i < int(Field::Count); ++i) {
        const auto field = Field(i);
        state << ModuleConfig::objectName(field) + u'=' + config.text(field) + u'|'
                + config.entries(field).join(u',') + (config.isEnabled(field) ? u'+' : u'-');
    }
    return state;
}

} // namespace zel::fuzz
