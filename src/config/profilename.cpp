#include "profilename.h"

#include "lastread.h"

#include <QStringList>

namespace zel::ProfileName {

namespace {

bool kept(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'_';
}

QString trimmedEnds(QString text)
{
    const auto loose = [](QChar c) {
        return c == u'_' || c == u'.' || c == u'-';
    };
    while (!text.isEmpty() && loose(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && loose(text.back()))
        text.chop(1);
    return text;
}

} // namespace

QString safe(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (kept(c))
            out += c;
        else if (!out.endsWith(u'_'))
            out += u'_';
    }
    // ".." names the folder above; one dot is enough between words.
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    return trimmedEnds(trimmedEnds(out).left(MaxPartLength));
}

QString proposed(const QString &moduleId, const QString &mac, const QDate &day)
{
    QStringList parts;
    if (const QString id = safe(moduleId); !id.isEmpty())
        parts << id;
    if (QString digits = canonicalMac(mac); !digits.isEmpty())
        parts << digits.remove(u':');
    if (parts.isEmpty())
        parts << QStringLiteral("profile");
    parts << day.toString(Qt::ISODate);
    return parts.join(u'_') + QStringLiteral(".ini");
}

} // namespace zel::ProfileName
