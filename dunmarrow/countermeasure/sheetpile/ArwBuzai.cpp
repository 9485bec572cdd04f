/*
 * Cuts a sheet-pile wall into beam members and lays out the depth rows for the results.
 * createBuzai adds the part above the ground, then one member per load interval, then one per
 * layer down to the tip, and only then derives load gradient, spring and stiffness for all of
 * them. Depths are kept twice, from the ground surface and from the pile head, and differ by the
 * head length. fillOutputRows needs the finished members, because it reads their ends and springs.
 */
#include "countermeasure/sheetpile/ArwBuzai.h"

#include "countermeasure/sheetpile/ArwLoad.h"
#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/ArwRowHelpers.h"
#include "countermeasure/sheetpile/ArwSoil.h"
#include "model/Rounding.h"

#include <cmath>

namespace {
constexpr double EPS = 1e-13;
} // namespace

CString tagMARW_BUZAI::GetLiqLayerStr(bool shortForm) const
{
    if (liqState == -1) // above the ground
        return shortForm ? u"\u3000－" : u"\u3000\u3000－";
    return ArwLiqLayerText(liqState, shortForm);
}

void CPrmMesArwBuzai::init()
{
    members.RemoveAll();
    results.RemoveAll();
    fineResults.RemoveAll();
    messages.RemoveAll();
}

CPrmMesArwBuzai& CPrmMesArwBuzai::operator=(const CPrmMesArwBuzai& other)
{
    if (this == &other)
        return *this;
    CopyArwRows(members, other.members);
    results = other.results;
    fineResults = other.fineResults;
    return *this;
}

// Compares the stored doubles exactly, without a tolerance. useReaction and intA to intD take no
// part, so members that differ only there count as equal.
bool CPrmMesArwBuzai::operator==(const CPrmMesArwBuzai& other) const
{
    if (members.GetSize() != other.members.GetSize())
        return false;
    for (int i = 0; i < members.GetSize(); ++i) {
        const tagMARW_BUZAI& a = *members.GetAt(i);
        const tagMARW_BUZAI& b = *other.members.GetAt(i);
        if (a.zUpper != b.zUpper || a.zLower != b.zLower || a.zHeadUpper != b.zHeadUpper || a.zHeadLower != b.zHeadLower
            || a.length != b.length || a.liqState != b.liqState || a.kh != b.kh || a.khL != b.khL || a.beta != b.beta
            || a.pUpper != b.pUpper || a.pLower != b.pLower || a.a != b.a || a.b != b.b || a.es != b.es || a.ei != b.ei)
            return false;
    }
    return results == other.results && fineResults == other.fineResults;
}

// The lower load comes first: loads of 10 above and 30 below over a length of 4 give (30 - 10) / 4
// = 5. Blank input or zero length gives 0, which avoids a division by zero.
double CPrmMesArwBuzai::calc_a(double p2, double p1, double len)
{
    if (!IsValidValue(p2) || !IsValidValue(p1) || !IsValidValue(len) || len == 0)
        return 0;
    return RoundSignificant((p2 - p1) / len, 5);
}

double CPrmMesArwBuzai::calc_Es(double kh, double d)
{
    if (!IsValidValue(kh) || !IsValidValue(d))
        return 0;
    return RoundToPitch(kh * d, 0.001);
}

// The product is divided by 100 before rounding: 200 and 1234 give 2468.
double CPrmMesArwBuzai::calc_EI(double e, double i)
{
    if (!IsValidValue(e) || !IsValidValue(i))
        return 0;
    return RoundToPitch(e * i / 100, 0.001);
}

// Takes the first member whose lower end reaches z, so a depth on a joint gets the spring of the
// member above it. Below the last member the result is blank.
double CPrmMesArwBuzai::getEs(double z) const
{
    for (int i = 0; i < members.GetSize(); ++i)
        if (z <= members.GetAt(i)->zLower + EPS)
            return members.GetAt(i)->es;
    return BLANK_DOUBLE;
}

bool CPrmMesArwBuzai::isExistGZ0(double z) const
{
    for (int i = 0; i < members.GetSize(); ++i)
        if (std::fabs(members.GetAt(i)->zUpper - z) < 0.001)
            return true;
    return false;
}

// Without a soil row the member keeps its default useReaction of 0 and therefore ends up with no
// spring.
tagMARW_BUZAI* CPrmMesArwBuzai::addMember(double z1, double z2, double head, const tagMARW_SOIL* soil)
{
    tagMARW_BUZAI* m = members.AddNew();
    m->zUpper = z1;
    m->zLower = z2;
    m->zHeadUpper = z1 + head;
    m->zHeadLower = z2 + head;
    m->length = z2 - z1;
    if (soil) {
        m->useReaction = soil->reaction;
        m->liqState = soil->liqClass;
        m->kh = soil->GetKh();
        m->khL = soil->GetKhL();
        m->beta = soil->beta2;
    }
    return m;
}

void CPrmMesArwBuzai::createBuzai(
    const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, const CPrmMesArwLoad& load, double /*pitch*/)
{
    // A blank la or lb counts as 0. With 1 and 0.5 the head member runs from -1.5 to 0 below the
    // ground surface, which is 0 to 1.5 below the head.
    const double head = (IsValidValue(value.la) ? value.la : 0.0) + (IsValidValue(value.lb) ? value.lb : 0.0);
    if (head > EPS) {
        tagMARW_BUZAI* m = members.AddNew();
        m->zUpper = -head;
        m->zLower = 0;
        m->zHeadUpper = 0;
        m->zHeadLower = head;
        m->length = head;
        m->liqState = -1;
    }
    for (int i = 0; i + 1 < load.GetSize(); ++i) {
        const tagMARW_LOAD& r1 = *load.GetAt(i);
        const tagMARW_LOAD& r2 = *load.GetAt(i + 1);
        // Two load rows at one depth describe a jump and give no member. Rows at 0, 2, 2, 5 give
        // members 0 to 2 and 2 to 5, the second starting with the load of the second row at 2.
        if (std::fabs(r2.z - r1.z) < EPS)
            continue;
        tagMARW_BUZAI* m = addMember(r1.z, r2.z, head, soil.GetArwSoil(r2.z));
        m->pUpper = r1.P;
        m->pLower = r2.P;
    }

    // Below the loaded range: one member per layer down to the tip.
    const double tip = IsValidValue(value.L) ? value.L - head : BLANK_DOUBLE;
    // If no layer starts at or below zLiqBottom, first stays at the list size and the loop below
    // adds nothing.
    int first = soil.GetSize();
    for (int i = 0; i < soil.GetSize(); ++i)
        if (IsValidValue(soil.GetAt(i)->z) && soil.GetAt(i)->z >= value.zLiqBottom - EPS) {
            first = i;
            break;
        }
    for (int i = first; i < soil.GetSize(); ++i) {
        const double bottom = soil.GetAt(i)->z;
        if (!IsValidValue(tip) || bottom > tip + EPS)
            break;
        const bool last = i + 1 == soil.GetSize();
        // The member ends at the next layer's depth, or at the tip if that comes first. With layer
        // depths 6, 9, 14 and a tip at 12, the members are 6 to 9 and 9 to 12, and the row at 14
        // ends the loop.
        double z2 = tip;
        if (!last && tip >= soil.GetAt(i + 1)->z - EPS)
            z2 = soil.GetAt(i + 1)->z;
        // Skips a layer whose top already starts a member, as well as one that would have zero
        // length.
        if (isExistGZ0(bottom) || bottom == z2)
            continue;
        tagMARW_BUZAI* m = addMember(bottom, z2, head, soil.GetArwSoil(last ? bottom : z2));
        m->pUpper = m->pLower = 0;
    }

    for (int i = 0; i < members.GetSize(); ++i) {
        tagMARW_BUZAI* m = members.GetAt(i);
        m->a = calc_a(m->pLower, m->pUpper, m->length);
        m->b = calc_b(m->pUpper);
        double k = 0;
        // In a reaction layer, state 1 uses khL and state 2 uses kh; any other state, like a
        // member outside such a layer, gets a spring of 0.
        if (m->useReaction == 1)
            k = m->liqState == 1 ? m->khL : m->liqState == 2 ? m->kh : 0.0;
        m->es = calc_Es(k, value.D);
        m->ei = calc_EI(value.E, value.I2);
        if (!IsValidValue(m->pUpper))
            m->pUpper = 0;
        if (!IsValidValue(m->pLower))
            m->pLower = 0;
        if (!IsValidValue(m->b))
            m->b = 0;
        if (!IsValidValue(m->beta))
            m->beta = 0;
    }
}

void CPrmMesArwBuzai::fillOutputRows(CPrmMesArwResList& list, double pitch) const
{
    list.RemoveAll();
    // A pitch that is not positive would keep the two stepping loops below from ending; the
    // negated test also catches NaN.
    if (members.GetSize() == 0 || !(pitch > 0))
        return;
    for (int i = 0; i < members.GetSize(); ++i) {
        const tagMARW_BUZAI& m = *members.GetAt(i);
        tagMARW_RESLIST* up = list.AddNew();
        up->GZ = m.zUpper;
        up->Z = m.zHeadUpper;
        up->upperEnd = 1;
        up->Es = m.es;
        tagMARW_RESLIST* dw = list.AddNew();
        dw->GZ = m.zLower;
        dw->Z = m.zHeadLower;
        dw->upperEnd = 0;
        dw->Es = m.es;
    }
    const tagMARW_BUZAI& firstMember = *members.GetAt(0);
    const tagMARW_BUZAI& lastMember = *members.GetAt(members.GetSize() - 1);
    const double offset = lastMember.zHeadLower - lastMember.zLower;
    auto insert = [&](double depth) {
        if (tagMARW_RESLIST* row = list.InsertGZAtNew(depth)) {
            row->GZ = depth;
            row->Z = depth + offset;
            row->Es = getEs(depth);
            row->upperEnd = 1;
        }
    };
    // Both walks start at the ground surface, so the rows lie at multiples of the pitch from there
    // and not from the head. With an upper end at -1.5 and a pitch of 0.5, this one tries 0, -0.5
    // and -1.0; the end itself already has a row.
    for (double r = 0; r > firstMember.zUpper; r -= pitch)
        insert(r);
    for (double s = 0; s < lastMember.zLower; s += pitch)
        insert(s);
}
