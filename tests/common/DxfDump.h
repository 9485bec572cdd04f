#pragma once
// What ezdxf reads in a DXF file, through tests/tarvis8/cad/DxfDump.py run
// by Debian's python3 (the one python3-ezdxf installs into): its layers,
// the entity counts by layer and type, its texts and its hatches, and
// whether the texts of a table keep to their columns.
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The texts of `layer` that run over another text of that layer, or, in
// the table its upright lines draw, over a side of the column they stand
// in (each with its box); empty when every text keeps clear. Boxes are
// ezdxf's, every character one character width (DxfDump.py).
inline QStringList DxfTextsCrossing(const QJsonObject& dump, const QString& layer)
{
    struct Box
    {
        QString text;
        double x0, y0, x1, y1;
        QString Name() const
        {
            return QStringLiteral("\"%1\" [%2 %3 %4 %5]").arg(text).arg(x0).arg(y0).arg(x1).arg(y1);
        }
    };
    std::vector<Box> boxes;
    for (const QJsonValue& v : dump[QStringLiteral("texts")].toArray()) {
        const QJsonObject t = v.toObject();
        const QJsonArray b = t[QStringLiteral("box")].toArray();
        if (t[QStringLiteral("layer")].toString() == layer && b.size() == 4)
            boxes.push_back({t[QStringLiteral("text")].toString(), b[0].toDouble(), b[1].toDouble(), b[2].toDouble(),
                b[3].toDouble()});
    }
    // The table's column sides: every upright line, with the heights it
    // spans, so that a text over a merged cell is held to the lines beside
    // it alone.
    struct Side
    {
        double x, y0, y1;
    };
    std::vector<Side> sides;
    for (const QJsonValue& v : dump[QStringLiteral("lines")].toArray()) {
        const QJsonObject l = v.toObject();
        const QJsonArray p = l[QStringLiteral("points")].toArray();
        if (l[QStringLiteral("layer")].toString() != layer || p.size() != 2)
            continue;
        const QJsonArray a = p[0].toArray(), b = p[1].toArray();
        if (std::abs(a[0].toDouble() - b[0].toDouble()) > 1e-6)
            continue;
        sides.push_back(
            {a[0].toDouble(), std::min(a[1].toDouble(), b[1].toDouble()), std::max(a[1].toDouble(), b[1].toDouble())});
    }
    const double tol = 1e-3;
    QStringList crossing;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        double left = -INFINITY, right = INFINITY;
        for (const Side& s : sides)
            if (cy > s.y0 && cy < s.y1) {
                if (s.x <= cx)
                    left = std::max(left, s.x);
                else
                    right = std::min(right, s.x);
            }
        if (std::isfinite(left) && std::isfinite(right) && (b.x0 < left - tol || b.x1 > right + tol))
            crossing << b.Name() + QStringLiteral(" over its column [%1 %2]").arg(left).arg(right);
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& o = boxes[j];
            if (std::min(b.x1, o.x1) - std::max(b.x0, o.x0) > tol && std::min(b.y1, o.y1) - std::max(b.y0, o.y0) > tol)
                crossing << b.Name() + QStringLiteral(" over ") + o.Name();
        }
    }
    return crossing;
}

} // namespace testsupport
