#pragma once
// The turned texts of a recorded drawing (axis labels standing on end) read
// as a reader sees them: an axis or tick line running through one, or one
// running into a title of the drawing.
#include "framework/DCRecorder.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace testsupport {

// The ink box of a recorded text, in device units.
inline QRect TextBox(const DCRecord& text)
{
    return QRect(QPoint(text.rect.left, text.rect.top), QPoint(text.rect.right, text.rect.bottom));
}

// What is wrong with the turned texts of rec: each one that a horizontal or
// vertical line crosses, or that overlaps one of the texts named titles;
// turned counts them when given.
inline QStringList TurnedTextClashes(const CDCRecorder& rec, const QStringList& titles, int* turned = nullptr)
{
    std::vector<QRect> titleBoxes;
    std::vector<const DCRecord*> labels;
    const std::vector<DCRecord> texts = rec.OfKind(DCRecord::Text);
    for (const DCRecord& t : texts) {
        if (titles.contains(t.text))
            titleBoxes.push_back(TextBox(t));
        else if (t.escapement != 0)
            labels.push_back(&t);
    }
    if (turned)
        *turned = int(labels.size());
    QStringList found;
    const std::vector<DCRecord> lines = rec.OfKind(DCRecord::Polyline);
    for (const DCRecord* label : labels) {
        const QRect box = TextBox(*label);
        const QString where = QStringLiteral("\"%1\" at %2,%3").arg(label->text).arg(box.left()).arg(box.top());
        for (const QRect& title : titleBoxes)
            if (box.intersects(title))
                found << where + QStringLiteral(" runs into a title");
        for (const DCRecord& line : lines)
            for (size_t i = 1; i < line.points.size(); ++i) {
                const CPoint a = line.points[i - 1], b = line.points[i];
                if (a.x != b.x && a.y != b.y)
                    continue; // the axes and ticks run straight
                const QRect segment(
                    QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
                // A line may touch the box's edge, not run into it.
                if (box.adjusted(1, 1, -1, -1).intersects(segment.adjusted(0, 0, 1, 1)))
                    found << where
                            + QStringLiteral(" crossed by the line %1,%2 - %3,%4").arg(a.x).arg(a.y).arg(b.x).arg(b.y);
            }
    }
    return found;
}

} // namespace testsupport
