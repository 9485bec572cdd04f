// CKiriMoriData record (layout 2): int32 layout, int32 mode, pFs normal,
// seismic; 12 slope steps (gradient n, height, berm width, berm gradient,
// int32 repeat, int32 direction); 2 road sections (left width, left slope,
// right width, right slope, fixed centre, min, max, pitch); 2 step lists;
// the fill material; the case. Layout 1 stored the material without its
// angles.
#include "outside/arnplan/KiriMoriData.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/EarthworkShape.h"
#include "outside/arnplan/FillSlip.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>

namespace arn {

// Works out a road earthwork plan for a range of centre positions or elevations and keeps one
// result step per value, including the steps that fail. Each step lays the road and its side
// slopes over the old ground, forms the new ground from cut and fill, measures the volumes and has
// a working copy compute the safety factors. A step that cannot be built carries a status, which
// BlankStepNotes later turns into text. Keisan also stores the case, and KeisanBefore computes
// that stored case, so it has to run after Keisan or a load.
void CKiriMoriData::Keisan(const CConditionList& cl, const CCase& c)
{
    using slicekernel::Profile;
    m_case = c;
    CPlanStepArray& results = GetResults();
    results.RemoveAll();
    const CRoadSection& road = m_road[m_nMode == 1 ? 1 : 0];
    for (double v : PlanSteps(road.m_min, road.m_max, road.m_pitch)) {
        CPlanStep* step = results.AddNew();
        step->m_h = v;
        const double xc = m_nMode == 0 ? v : road.m_fixed, yc = m_nMode == 0 ? road.m_fixed : v;
        // A new copy for each value, because SetWorkGround replaces its terrain; a shared copy
        // would lay each road on the ground left by the step before.
        CPlanWork work(cl, c);
        const Profile ground = WorkGround(work);
        if (ground.Empty()) {
            step->m_nStatus = kCalcNoTerrain;
            continue;
        }
        if (!isvalids(xc) || !isvalids(yc) || !isvalids(road.m_leftW) || !isvalids(road.m_rightW) || road.m_leftW < 0
            || road.m_rightW < 0) {
            step->m_nStatus = kNoSection;
            continue;
        }
        // The 100 m margins let the slope run past the ground. With ground 60 m wide and 20 m
        // high, reach is 160 and rise 120, so SteppedSlope may climb or fall 280 m.
        const double reach = ground.Right() - ground.Left() + 100;
        const double rise = *std::max_element(ground.y.begin(), ground.y.end())
            - *std::min_element(ground.y.begin(), ground.y.end()) + 100;
        // A positive slope falls from the centre outwards on both sides: 4 m at 2 % puts the edge
        // 0.08 m below yc. A blank slope is level.
        auto fall = [](double w, double slope) { return isvalids(slope) ? w * slope / 100.0 : 0.0; };
        const std::array<std::pair<double, double>, 2> edge {
            {{xc - road.m_leftW, yc - fall(road.m_leftW, road.m_leftSlope)},
                {xc + road.m_rightW, yc - fall(road.m_rightW, road.m_rightSlope)}}};
        std::vector<std::pair<double, double>> pts {edge[0], {xc, yc}, edge[1]};
        std::array<bool, 2> cut {};
        bool ok = true;
        for (int side = 0; side < 2 && ok; ++side) {
            const auto [ex, ey] = edge[size_t(side)];
            // Above the ground at the edge the side is filled, else cut;
            // its slope is made of the steps laid in that direction.
            cut[size_t(side)] = ground.At(ex) >= ey;
            std::vector<SlopeStep> steps;
            for (int k = 0; k < 6; ++k) {
                // Each side owns two groups of three steps: the left 0 to 2 and 6 to 8, the right
                // 3 to 5 and 9 to 11. For side 1 and k = 3 the index is 3 + 3 + 3 = 9.
                const CRoadSlopeStep& s = m_steps[size_t(side * 3 + k + (k < 3 ? 0 : 3))];
                // Direction 0 belongs to a cut, any other value to a fill. A gradient of 0 is
                // accepted as a vertical face; only blank or negative ones are passed over.
                if (!isvalids(s.m_gradN) || s.m_gradN < 0 || (s.m_nDir == 0) != cut[size_t(side)])
                    continue;
                steps.push_back({s.m_gradN, s.m_height, s.m_bermW, s.m_bermGrad, std::max(s.m_nRepeat, 1)});
            }
            ok = !steps.empty();
            if (!ok) {
                // The side is added to the status, 0 for left and 1 for right, and StepStatusText
                // reads it back.
                step->m_nStatus = (cut[size_t(side)] ? kNoCutStep : kNoFillStep) + side;
                break;
            }
            const auto slope
                = SteppedSlope(ex, ey, side == 0 ? -1 : 1, cut[size_t(side)] ? 1 : -1, steps, rise + reach, -9e32, 0);
            // The slope's first point is the road edge, which pts already holds.
            pts.insert(pts.end(), slope.begin() + 1, slope.end());
        }
        if (!ok)
            continue;
        const Profile surface = ProfileFrom(pts);
        const Profile lower = CutGround(ground, surface), upper = FillGround(ground, surface);
        // The road itself on the surface, each side cut or filled.
        std::vector<std::pair<double, double>> after;
        for (const Profile* p : {&lower, &upper})
            for (size_t i = 0; i < p->x.size(); ++i) {
                const double x = p->x[i];
                // Inside the loop this name hides the road section. Points between the edges are
                // taken once, from the lower profile, and lifted or lowered to the road surface.
                // Outside, a cut side takes the lower profile and a filled side the upper, so a
                // cut side is never filled where its ground dips below the slope.
                const bool road = x >= edge[0].first && x <= edge[1].first;
                const int side = x < edge[0].first ? 0 : 1;
                if (road ? p == &lower : (p == &lower) == cut[size_t(side)])
                    after.emplace_back(x, road ? surface.At(x) : p->y[i]);
            }
        // Both edges go in explicitly, so that the new ground has its corners there even where
        // neither profile has a point.
        for (const auto& e : edge)
            after.push_back(e);
        const Profile ground2 = ProfileFrom(after);
        double cutV = 0, fillV = 0;
        EarthVolumes(ground, ground2, cutV, fillV);
        step->m_cut = cutV;
        step->m_fill = fillV;
        double left = 0, right = 0;
        // Where the ground does not change, the step's end points stay as AddNew left them.
        if (ChangedRange(ground, ground2, left, right)) {
            step->m_x = left;
            step->m_y = ground2.At(left);
            step->m_x2 = right;
            step->m_y2 = ground2.At(right);
        }
        if (fillV > 0) {
            // A fill of unknown weight gives no safety factor at all.
            if (!(isvalids(m_material.m_gammaT) && m_material.m_gammaT > 0 && isvalids(m_material.m_gammaSat)
                    && m_material.m_gammaSat > 0)) {
                step->m_nStatus = kNoMaterial;
                continue;
            }
            // Must come before SetWorkGround: the constructor records where the slip cuts the old
            // ground, and Lead then needs the new ground to carry it on through the fill.
            const CFillSlip through(work);
            SetWorkGround(work, ground2, &m_material);
            if (!through.Lead(work, m_material)) {
                step->m_nStatus = kCalcNoCrossing;
                continue;
            }
        } else {
            SetWorkGround(work, ground2, nullptr);
        }
        work.Compute(*step, m_pFs);
    }
}

CString CKiriMoriData::StepStatusText(int status)
{
    // The parity gives the side, so kNoCutStep and kNoFillStep must be even numbers. Other
    // statuses do not use this text.
    const CString side(status % 2 ? u"右側" : u"左側");
    switch (status) {
    case kNoCutStep:
    case kNoCutStep + 1:
        return side + CString(u"は切土になりますが、上方向の法面形状がありません。");
    case kNoFillStep:
    case kNoFillStep + 1:
        return side + CString(u"は盛土になりますが、下方向の法面形状がありません。");
    case kNoMaterial:
        return CString(u"盛土になりますが、盛土材料の γt、γsat が入力されていません。");
    case kNoSection:
        return CString(u"道路の幅または道路センターの位置が正しくありません。");
    case kCalcNoCrossing:
        return CString(u"すべり面が施工後の地表に達しません。");
    default:
        return CPlanStep::StatusText(status);
    }
}

std::vector<CString> CKiriMoriData::BlankStepNotes() const
{
    std::vector<CString> notes;
    const CPlanStepArray& steps = GetResults();
    const int code = m_nMode == 1 ? CUnitFilter::Y : CUnitFilter::X;
    for (int i = 0; i < steps.GetSize(); ++i) {
        // A step with either safety factor present gets no note.
        const CPlanStep* s = steps.GetAt(i);
        // A step of an older calculation may not know why (status -1).
        if (!s || s->m_nStatus <= 0 || isvalids(s->m_Fs[0]) || isvalids(s->m_Fs[1]))
            continue;
        CString number;
        number.Format(u"No.%d ", i + 1);
        notes.push_back(number + CString(m_nMode == 1 ? u"センター標高 " : u"センター距離 ")
            + CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(s->m_h, code), code) + CString(u" m：")
            + StepStatusText(s->m_nStatus));
    }
    return notes;
}

int CKiriMoriData::KeisanBefore(const CConditionList& cl, CPlanStep& before) const
{
    CPlanWork work(cl, m_case);
    return work.Compute(before, m_pFs);
}

// False asks for the strength at the toe, true for the one at the head, as in CFillSlip::Lead.
bool CKiriMoriData::GetMattanKyoudo(double& c, double& phi) const { return m_material.EndStrength(false, c, phi); }

bool CKiriMoriData::GetToubuKyoudo(double& c, double& phi) const { return m_material.EndStrength(true, c, phi); }

void CKiriMoriData::ClearResult()
{
    // Empties the lists of both modes, whereas Keisan empties just the one it is about to fill.
    for (CPlanStepArray& r : m_results)
        r.RemoveAll();
}

void CKiriMoriData::Copy(const CKiriMoriData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    m_steps = o.m_steps;
    m_road = o.m_road;
    for (size_t i = 0; i < 2; ++i)
        m_results[i].Copy(o.m_results[i]);
    m_material = o.m_material;
    m_case = o.m_case;
}

bool CKiriMoriData::operator==(const CKiriMoriData& o) const
{
    // The case is left out, so plans that differ in nothing else compare equal.
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && m_steps == o.m_steps && m_road == o.m_road
        && m_results == o.m_results && m_material == o.m_material;
}

void CKiriMoriData::Serialize(CArchive& ar)
{
    // Loading fills a temporary, so an exception part-way leaves this object unchanged. Both
    // directions share the calls below, whose order is therefore the record's format.
    CKiriMoriData t;
    CKiriMoriData& d = ar.IsStoring() ? *this : t;
    // The angles of the fill's toe and head came with this version.
    const int layout = ar.IsStoring() ? StoreLayoutFor(ar, {1, kCurrentDocVer}) : LoadLayout(ar, 2);
    SerialInts(ar, {&d.m_nMode});
    SerialDoubles(ar, {&d.m_pFs[0], &d.m_pFs[1]});
    for (CRoadSlopeStep& s : d.m_steps) {
        SerialDoubles(ar, {&s.m_gradN, &s.m_height, &s.m_bermW, &s.m_bermGrad});
        SerialInts(ar, {&s.m_nRepeat, &s.m_nDir});
    }
    for (CRoadSection& r : d.m_road)
        SerialDoubles(
            ar, {&r.m_leftW, &r.m_leftSlope, &r.m_rightW, &r.m_rightSlope, &r.m_fixed, &r.m_min, &r.m_max, &r.m_pitch});
    for (CPlanStepArray& r : d.m_results)
        r.Serialize(ar);
    // Layout 1 holds no angles, so reading them there would shift everything after the material.
    d.m_material.Serialize(ar, layout >= 2);
    d.m_case.Serialize(ar);
    if (!ar.IsStoring()) {
        // Keisan tests the mode against 0 in one place and 1 in another, so no other value may get
        // in.
        t.m_nMode = t.m_nMode == 1 ? 1 : 0;
        Copy(t);
    }
}

} // namespace arn
