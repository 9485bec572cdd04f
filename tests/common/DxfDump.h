#pragma once
// What ezdxf reads in a DXF file, through tests/tarvis8/cad/DxfDump.py run
// by Debian's python3 (the one python3-ezdxf installs into): its layers,
// the entity counts by layer and type, its texts and its hatches.
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace testsupport {

inline QJsonObject DxfDump(const QString& path)
{
    QByteArray json;
    QString error;
    const QString script = DataDir() + QStringLiteral("/../tarvis8/cad/DxfDump.py");
    EXPECT_TRUE(RunTool(QStringLiteral("/usr/bin/python3"), {script, path}, &json, &error)) << error.toStdString();
    return QJsonDocument::fromJson(json).object();
}

inline QStringList DxfTexts(const QJsonObject& dump)
{
    QStringList texts;
    for (const QJsonValue& t : dump[QStringLiteral("texts")].toArray())
        texts << t.toObject()[QStringLiteral("text")].toString();
    return texts;
}

// The hatches of one pattern ("SOLID", "_USER").
inline int DxfHatches(const QJsonObject& dump, const QString& pattern)
{
    int n = 0;
    for (const QJsonValue& h : dump[QStringLiteral("hatches")].toArray())
        n += h.toObject()[QStringLiteral("pattern")].toString() == pattern ? 1 : 0;
    return n;
}

// The layers whose entities reach outside the extent of layer `frame`
// (with their extents, for the message); empty when all lie inside.
inline QStringList DxfLayersOutside(const QJsonObject& dump, const QString& frame)
{
    const QJsonObject extents = dump[QStringLiteral("extents")].toObject();
    const QJsonArray f = extents[frame].toArray();
    if (f.size() != 4)
        return {QStringLiteral("no layer ") + frame};
    QStringList outside;
    for (auto it = extents.begin(); it != extents.end(); ++it) {
        const QJsonArray e = it.value().toArray();
        const double tol = 1e-6 * (f[2].toDouble() - f[0].toDouble());
        if (it.key() != QStringLiteral("PAPER")
            && (e[0].toDouble() < f[0].toDouble() - tol || e[1].toDouble() < f[1].toDouble() - tol
                || e[2].toDouble() > f[2].toDouble() + tol || e[3].toDouble() > f[3].toDouble() + tol))
            outside << QStringLiteral("%1 [%2 %3 %4 %5]")
                           .arg(it.key())
                           .arg(e[0].toDouble())
                           .arg(e[1].toDouble())
                           .arg(e[2].toDouble())
                           .arg(e[3].toDouble());
    }
    return outside;
}

} // namespace testsupport
