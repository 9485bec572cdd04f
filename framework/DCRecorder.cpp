/*
 * Compares recorded primitives and picks them out by kind, reading the record list without
 * changing it.
 */
#include "framework/DCRecorder.h"

bool DCRecord::operator==(const DCRecord& o) const
{
    // Every field counts, even one the kind does not use, so a field added to DCRecord must be
    // added here too.
    return kind == o.kind && points == o.points && rect == o.rect && start == o.start && end == o.end
        && polyFillMode == o.polyFillMode && pen == o.pen && brush == o.brush && rop2 == o.rop2 && bkMode == o.bkMode
        && bkColor == o.bkColor && textColor == o.textColor && clipped == o.clipped && clip == o.clip
        && region == o.region && text == o.text && textAlign == o.textAlign && escapement == o.escapement
        && font == o.font && image == o.image && alpha == o.alpha && stretchMode == o.stretchMode && path == o.path;
}

int CDCRecorder::Count(DCRecord::Kind kind) const
{
    int n = 0;
    for (const auto& r : records)
        n += r.kind == kind ? 1 : 0;
    return n;
}

std::vector<DCRecord> CDCRecorder::OfKind(DCRecord::Kind kind) const
{
    // Copies, so editing the result leaves the recorder's own list as it was.
    std::vector<DCRecord> out;
    for (const auto& r : records)
        if (r.kind == kind)
            out.push_back(r);
    return out;
}
