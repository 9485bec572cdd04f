/*
 * Turns the lines of one case into a single table of columns sorted by x. Build hands the points
 * of each line to Merge, which finds or inserts the column for that x and fills one of its four
 * rows. A row with no point at that x stays blank, as nothing is interpolated.
 */
#include "doc/DosfileStruct.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>

int32_t CDosfileStruct::ToThousandths(double metres) { return int32_t(metres * 1000.0 + 0.5); }

// Types 2, 3 and 4 share code 3, so the code alone doesn't give the type back.
int16_t CDosfileStruct::StrengthCode(int t)
{
    switch (t) {
    case 1:
        return 2;
    case 5:
        return 4;
    case 2:
    case 3:
    case 4:
        return 3;
    default:
        return 1;
    }
}

void CDosfileStruct::Merge(double x, double y, int index, int16_t pointCode, int16_t strengthCode)
{
    const int32_t X = ToThousandths(x);
    const int32_t Y = ToThousandths(y);
    auto it = std::lower_bound(
        m_columns.begin(), m_columns.end(), X, [](const CDosColumn& c, int32_t value) { return c.x < value; });
    // The search needs the columns sorted, and inserting at its result keeps them so. Nearby
    // points can share a column: x 12.3456 and 12.3461 both become 12346.
    if (it == m_columns.end() || it->x != X) {
        CDosColumn c;
        c.x = X;
        it = m_columns.insert(it, c);
    }
    it->y[index] = Y;
    if (index == 3) {
        it->pointCode = pointCode;
        it->strengthCode = strengthCode;
    }
}

bool CDosfileStruct::Build(const arn::CConditionList& section, const arn::CCase& c, int stratumProp)
{
    m_columns.clear();
    const auto* terrain = static_cast<const arn::CSpTopograph*>(c.GetActiveShape(arn::kTerrain, section));
    if (!terrain || terrain->GetSize() == 0)
        return false;
    for (int i = 0; i < terrain->GetSize(); ++i)
        Merge(terrain->GetAt(i)->x, terrain->GetAt(i)->y, 0);
    // The boundary is the upper edge of the chosen property's polygon.
    if (const arn::CSpStratum* poly = stratumProp >= 0 ? terrain->FindStratumFromProp(stratumProp) : nullptr) {
        const auto line = poly->PolyToTopograph();
        for (int i = 0; i < line->GetSize(); ++i)
            Merge(line->GetAt(i)->x, line->GetAt(i)->y, 1);
    }
    if (const arn::CShape* water = c.GetActiveShape(arn::kWaterLevel, section))
        for (int i = 0; i < water->GetSize(); ++i)
            Merge(water->GetAt(i)->x, water->GetAt(i)->y, 2);
    if (const auto* slip = static_cast<const arn::CSpSlideFace*>(c.GetActiveShape(arn::kSlideFace, section)))
        for (int i = 0; i < slip->GetSize(); ++i) {
            // The point after one of style 1 ends that arc and counts too: styles 0, 1, 0, 0 give
            // codes 1, 2, 2, 1.
            const bool arc = slip->GetStyle(i) != 0 || (i > 0 && slip->GetStyle(i - 1) == 1);
            Merge(slip->GetAt(i)->x, slip->GetAt(i)->y, 3, arc ? 2 : 1, StrengthCode(slip->GetStrengthType(i)));
        }
    return true;
}
