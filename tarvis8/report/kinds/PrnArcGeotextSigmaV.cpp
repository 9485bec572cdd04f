// The anchorage tables of CPrnArcGeotext: the vertical force on each
// layer's anchorage section as the slices of the soil above it make it up,
// and the surcharges that act on those slices. Each listed layer runs one
// slice calculation on a slip face that rises vertically from both ends of
// its anchorage.
#include "report/kinds/PrnArcAnchor.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using arn::isvalids;

// A layer whose anchorage the tables list: in the calculation with an
// inclination and a point where it leaves the slip.
bool IsSigmaVListed(const arn::CAnchor* a)
{
    // The null test stands first, so a null layer yields false and the tests after it never
    // dereference it. The summary table gives a layer that fails a substitute block, while the
    // surcharge table leaves it out.
    return a && a->m_bActive && a->m_nState != 1 && isvalids(a->m_theta) && a->m_cross.IsValidPoint();
}

namespace {

// Slices narrower than this get no rows of their own, but stay in the list and so in its totals. A
// width of exactly 1e-4 is still shown.
constexpr double kSigmaVSliver = 1e-4;

} // namespace

// The result is never null. If the calculation can't be created or the face can't be cut into
// slices, the object comes back early, with nothing in shown and without made being set here. It
// keeps its own copy of the case because the driver is given a pointer to that copy and the tables
// later read unit weights and loads through it.
std::unique_ptr<SigmaVSlices> MakeSigmaVSlices(
    const arn::CConditionList& cl, const arn::CCase& c, const arn::CAnchor& layer, bool surcharge)
{
    auto s = std::make_unique<SigmaVSlices>();
    s->work = c;
    arn::CSpSlideFace face;
    // The face rises vertically 1000 above both ends of the anchorage. The
    // slices read a face as a function of x, so its sides lean outwards by
    // a micrometre (slice edges that close are merged).
    arn::CDPoint a = layer.m_cross, b = layer.m_anchorEnd;
    // Without a valid end point both ends fall on the crossing point, and the face shrinks to a
    // shaft two micrometres wide.
    if (!b.IsValidPoint())
        b = a;
    // The anchorage may run either way, but the face points are added from left to right. With the
    // crossing at x = 12 and the end at x = 7, a becomes the end, and the first point lies at x =
    // 6.999999.
    if (b.x < a.x)
        std::swap(a, b);
    constexpr double lean = 1e-6;
    face.Add(a.x - lean, a.y + 1000);
    face.Add(a.x, a.y);
    face.Add(b.x, b.y);
    face.Add(b.x + lean, b.y + 1000);
    arn::CCalcDriver driver;
    if (!driver.CreateCalc(s->work))
        return s;
    driver.SetDataPtr(&s->work, &cl);
    if (s->list.SetSliceArrayFace(cl, s->work, face) != arn::kCalcOk)
        return s;
    // The Fs is not used: the calculation fills the slices' values.
    double fs = 0, fsq = 0;
    driver.KeisanFsOnList(fs, fsq, s->list);
    if (surcharge) {
        // Index 0 holds the normal total and index 1 the seismic one. Without surcharge this step
        // is skipped and total keeps the values it was created with, which Wd still adds.
        s->list.CalcKaju2(cl, s->work, 0, nullptr);
        s->total[0] = s->list.GetTotalKajuQ(false);
        s->total[1] = s->list.GetTotalKajuQ(true);
    }
    // The pointers in shown refer to slices owned by the list of the same object. They are valid
    // only while that object lives and its list isn't rebuilt.
    for (int j = 0; j < s->list.GetSize(); ++j)
        if (const arn::CSlice* slice = s->list.GetSlicePtr(j); slice->GetWidth() >= kSigmaVSliver)
            s->shown.push_back(slice);
    s->made = true;
    return s;
}

// Sums the soil weight of all slices, narrow ones included, takes off the water weight and adds
// the surcharge total of the state. Soil 120, water 30 and surcharge 10 give 100. Any non-zero q
// means the seismic state.
double SigmaVSlices::Wd(int q) const
{
    double soil = 0;
    for (int j = 0; j < list.GetSize(); ++j)
        soil += list.GetSlicePtr(j)->m_d.W;
    return soil - list.GetTotalWwater() + total[q ? 1 : 0];
}

namespace {

const char16_t* const kSigmaVForm = u"SliceDetailGeotext.gfm";
const char16_t* const kSliceKajuForm = u"SliceKaju.gfm";

CString SigmaVRound(double v, int width, int code) { return ArcReportRound(v, width, code); }

CString SigmaVPlain(double v, int width, int code)
{
    CString out;
    CPrnARN::FormatValueBlank(v, width, code, -9e32, out, true);
    return out;
}

// What the anchorage tables read of the geotextile driver: its data, case
// and condition list; false without any of them.
struct SigmaVSource
{
    // The three pointers are borrowed from the driver or the application; nothing here frees them.
    arn::CAnchorData* data = nullptr;
    const arn::CCase* c = nullptr;
    const arn::CConditionList* cl = nullptr;
};

bool GetSigmaVSource(SigmaVSource& src)
{
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    src.data = driver.GetData();
    src.c = driver.GetCase();
    // The driver's own condition list takes precedence; the free function of the same name only
    // fills in when the driver has none.
    src.cl = driver.GetConditionList() ? driver.GetConditionList() : GetConditionList();
    return src.data && src.c && src.cl;
}

// The title line of a table of state q and its unit slot.
void OpenSigmaVTable(CPrnARN& report, const char16_t* table, int q, int unitSlot)
{
    // The state goes into the title before PrintCaseMemo is called. The unit slot is a parameter
    // because the two forms differ: slot 9 in the summary, slot 52 in the surcharge table.
    report.m_strTitle = CString(table) + CString(q == 0 ? u"(常時)" : u"(地震時)");
    report.PrintCaseMemo(false);
    report.SetValue(unitSlot, CString(arn::CUnitFilter::IsEnableSIUnit() ? u"kN" : u"tf"));
}

} // namespace

double SigmaVSurcharge(const arn::CSlice& s, int q) { return s.m_kaju[q ? 1 : 0].QvN; }

void CPrnArcGeotext::PrintSigmaV()
{
    // If the driver's stablePrint flag is set, the first table starts on a new page; otherwise it
    // follows the preceding output after a gap. Quake 0 prints the normal table only, 2 the
    // seismic one only, and other values both, with a page break between them.
    bool first = !arn::CAnchorDriver::printFlag.stablePrint;
    if (first)
        PrintGyokan(5);
    const int quake = Quake();
    if (quake != 2) {
        if (!first)
            NewPage(false, 0);
        PrintSigmaVTable(0);
        first = false;
    }
    if (quake != 0) {
        if (!first)
            NewPage(false, 0);
        PrintSigmaVTable(1);
    }
}

void CPrnArcGeotext::PrintSigmaVTable(int q)
{
    SigmaVSource src;
    if (!GetSigmaVSource(src))
        return;
    arn::CAnchorData* data = src.data;
    const CString form(kSigmaVForm);
    OpenSigmaVTable(*this, u"定着部における鉛直力σv 集計表 ", q, 9);
    const double gammaW = arn::CCase::GetGanmaW();
    SetValue(61, SigmaVPlain(gammaW, 8, arn::CUnitFilter::GetGammaWdigitType()));
    PlaceBlock(form, CString(u"12"));
    PrintGyokan(2);
    const std::vector<arn::CAnchor*> layers = ArrangedCalcAnchors(*data);
    // A layer's number is its position in the arranged list, counting unlisted layers too. If
    // layer 2 is unlisted, the next one is still 3, here and in the surcharge table, so the two
    // can be compared by number.
    for (size_t i = 0; i < layers.size(); ++i) {
        const arn::CAnchor* layer = layers[i];
        SetValue(50, arn::GetIntStr(int(i) + 1));
        if (!IsSigmaVListed(layer)) {
            if (IsPageFull(1200))
                NewPage(false, 0);
            PlaceBlock(form, CString(u"10"));
            continue;
        }
        const std::unique_ptr<SigmaVSlices> slices = MakeSigmaVSlices(*src.cl, *src.c, *layer, data->m_bSurcharge == 1);
        const arn::CSliceList& list = slices->list;
        // The force comes from the full slice list, not from the printed rows, and is used again
        // for the total line at the foot of the layer.
        const double wd = slices->Wd(q);
        SetValue(51, SigmaVRound(wd, 10, 32));
        SetValue(52, SigmaVRound(list.GetTotalD(), 8, 33));
        SetValue(53, SigmaVRound(layer->m_geo[size_t(q)].Sv, 10, 38));
        // The room asked for grows with the number of detail rows: 10 of them ask for 2300 + 3600
        // = 5900. A layer may still outgrow a page, so room is tested again before each slice.
        if (IsPageFull(2300 + 360 * list.GetSliceDetailCount()))
            NewPage(false, 0);
        PlaceBlock(form, CString(u"9"));
        PlaceBlock(form, CString(u"1"));
        // Unit weights and weights are read with the case copy the slices were calculated with,
        // not with the driver's case.
        const arn::CCase* work = &slices->work;
        const int shown = int(slices->shown.size());
        for (int j = 0; j < shown; ++j) {
            const arn::CSlice& s = *slices->shown[size_t(j)];
            const int n = s.GetTisoCount();
            if (IsPageFull(720))
                NewPage(false, 0);
            // Only the setting 1 counts the surcharge, matching the flag given to
            // MakeSigmaVSlices, so that rows and total agree on whether it acts.
            const double surcharge = data->m_bSurcharge == 1 ? SigmaVSurcharge(s, q) : 0.0;
            const CString number = arn::GetIntStr(j + 1);
            for (int k = 0; k < n; ++k) {
                // A slice with surcharge gets an extra row ahead of its strata, numbered 0. Slice
                // 2 with two strata then prints 2-0, 2-1 and 2-2, with the width on 2-0 only.
                // Without surcharge the width moves to the first stratum row.
                if (k == 0 && surcharge != 0) {
                    SetValue(1, CString(u"(上載荷重)"));
                    SetValue(7, SigmaVRound(surcharge, 8, 32));
                    SetValue(5, SigmaVRound(s.GetWidth(), 8, 33));
                    SetValue(12, CString(u"-"));
                    SetValue(13, number + CString(u"-0"));
                    for (int slot : {2, 3, 4, 6, 8, 11})
                        SetValue(slot, CString(u"    -"));
                    PlaceBlock(form, CString(u"2"));
                }
                const bool moist = s.IsMoist(k);
                const double area = s.GetArea(k);
                SetValue(1, s.GetTisoName(k));
                SetValue(12, CString(moist ? u"湿潤" : u"水中"));
                SetValue(2, SigmaVRound(s.GetTisoHtLeft(k), 8, 19));
                SetValue(3, SigmaVRound(s.GetTisoHtRight(k), 8, 20));
                SetValue(5, k == 0 && surcharge == 0 ? SigmaVRound(s.GetWidth(), 8, 33) : CString());
                SetValue(4, SigmaVRound(area, 8, 1));
                const double gamma = s.GetGanma(work, k, 0);
                // Submerged soil is shown with its buoyant unit weight: 20 with water at 9.8 gives
                // 10.2. Moist soil keeps its full value.
                SetValue(6, SigmaVRound(moist ? gamma : gamma - gammaW, 8, 16));
                // The water weight is rounded to the unit settings before it is subtracted. An
                // area of 3 at 9.8 gives 29.4, so a stratum weighing 60 prints as 30.6. For moist
                // soil nothing is taken off.
                const double ww = moist ? 0.0 : arn::CUnitFilter::RoundUnit(gammaW * area, 32);
                SetValue(7, SigmaVRound(s.GetWeight(work, k) - ww, 8, 32));
                // The stratum rows leave the surcharge row's two columns empty.
                SetValue(8, CString());
                SetValue(11, CString());
                SetValue(13, number + CString(u"-") + arn::GetIntStr(k + 1));
                PlaceBlock(form, CString(u"2"));
            }
            // One block separates a slice from the next and another closes the last one, so the
            // choice depends on the count of shown slices, not of all slices.
            PlaceBlock(form, CString(j + 1 < shown ? u"5" : u"4"));
        }
        SetValue(5, SigmaVRound(list.GetTotalD(), 8, 33));
        SetValue(7, SigmaVRound(wd, 8, 32));
        PlaceBlock(form, CString(u"3"));
        PlaceBlock(form, CString(u"11"));
        PrintGyokan(2);
    }
}

void CPrnArcGeotext::PrintSliceKaju()
{
    SigmaVSource src;
    if (!GetSigmaVSource(src) || src.data->m_bSurcharge == 0)
        return;
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    // The loads are borrowed pointers to the base shape type. The cast below is unchecked and
    // relies on this list holding surcharges only.
    std::vector<arn::CShape*> loads;
    src.c->GetCustomActiveLoadList(*src.cl, loads, 0, nullptr);
    int acting[2] = {0, 0};
    for (const arn::CShape* shape : loads) {
        const auto* load = static_cast<const arn::CSpOverLoad*>(shape);
        if (!load->IsBunpu() && !load->IsSyutyu())
            continue;
        // Each state counts the distributed and concentrated loads flagged for it; a load flagged
        // for both adds one to each count.
        acting[0] += load->m_bNormal != 0;
        acting[1] += load->m_bSeismic != 0;
    }
    // Adds up the two parts of the current result for each state, leaving out invalid ones so that
    // a blank marker can't distort the sum. Parts of 40 and 15 give 55. With no result, or status
    // -1, both sums stay zero and no table is printed.
    double restraint[2] = {0, 0};
    if (const arn::CArcAnchorResult* r = driver.GetCurrentResult(); r && r->m_nStatus != -1)
        for (int q = 0; q < 2; ++q)
            for (double part : {r->m_Pcos[size_t(q)], r->m_Psin[size_t(q)]})
                if (isvalids(part))
                    restraint[q] += part;
    const int quake = Quake();
    if (quake != 2 && acting[0] > 0 && restraint[0] > 0) {
        NewPage(false, 0);
        PrintSliceKajuTable(0);
    }
    if (quake != 0 && acting[1] > 0 && restraint[1] > 0) {
        NewPage(false, 0);
        PrintSliceKajuTable(1);
    }
}

void CPrnArcGeotext::PrintSliceKajuTable(int q)
{
    SigmaVSource src;
    if (!GetSigmaVSource(src))
        return;
    arn::CAnchorData* data = src.data;
    const CString form(kSliceKajuForm);
    OpenSigmaVTable(*this, u"σvに作用する上載荷重 集計表 ", q, 52);
    const std::vector<arn::CAnchor*> layers = ArrangedCalcAnchors(*data);
    const bool counted = data->m_bSurcharge == 1;
    for (size_t i = 0; i < layers.size(); ++i) {
        const arn::CAnchor* layer = layers[i];
        if (!IsSigmaVListed(layer))
            continue;
        const std::unique_ptr<SigmaVSlices> slices = MakeSigmaVSlices(*src.cl, *src.c, *layer, counted);
        const arn::CSliceList& list = slices->list;
        const bool rightUpper = list.IsRightUpper();
        std::vector<arn::CShape*> loads;
        // The loads are taken from the same case copy that the slice calculation used. When the
        // surcharge isn't counted the list stays empty.
        if (counted)
            slices->work.GetCustomActiveLoadList(*src.cl, loads, 0, nullptr);
        // A layer with no surcharge in this state is passed over before any block is laid, so it
        // leaves no empty heading, only a gap in the numbers.
        if (slices->total[q] == 0)
            continue;
        if (IsPageFull(2160))
            NewPage(false, 0);
        PrintGyokan(2);
        SetValue(50, arn::GetIntStr(int(i) + 1));
        SetValue(51, SigmaVRound(slices->total[q], 9, 32));
        PlaceBlock(form, CString(u"9"));
        const bool hasKaju = list.IsKajuExist(q == 0 ? 0 : 2);
        if (hasKaju)
            PlaceBlock(form, CString(u"10"));
        const CString dash(u"   －");
        const int shown = int(slices->shown.size());
        for (int j = 0; j < shown; ++j) {
            const arn::CSlice& s = *slices->shown[size_t(j)];
            const bool last = j + 1 == shown;
            // The slice's angle is in degrees and is converted to radians for CalcQ: 30 becomes
            // about 0.5236.
            const double alpha = s.GetAlpha() * 3.14159265358979323846 / 180;
            int rows = 0;
            bool firstRow = true;
            // Fills only the slots that suit the kind of load: two intensities for a distributed
            // one, force and angle for a concentrated one. The vertical force is set in either
            // case. The second flag marks the extra edge row.
            auto setValues = [&](const arn::CSpOverLoad& load, const arn::sKaju& rec, bool second) {
                if (load.IsBunpu() && !second) {
                    SetValue(4, ArcReportValue(rec.q1, 7, 39));
                    SetValue(5, ArcReportValue(rec.q2, 7, 39));
                } else if (load.IsSyutyu()) {
                    SetValue(3, ArcReportValue(rec.Q, 7, 39));
                    SetValue(6, ArcReportValue(rec.alpha, 7, 40));
                }
                SetValue(8, ArcReportValue(rec.QvN, 8, 32));
            };
            for (const arn::CShape* shape : loads) {
                const auto& load = *static_cast<const arn::CSpOverLoad*>(shape);
                if (!load.IsValidSettings() || (q == 0 ? load.m_bNormal : load.m_bSeismic) == 0)
                    continue;
                arn::sKaju rec;
                rec.Init();
                if (!load.CalcQ(rightUpper, s.GetLeftX(), s.GetRightX(), s.GetWidth(), alpha, rec))
                    continue;
                // When the page is full the open table is closed, and the new page repeats the
                // column heading if there was one. The slice number isn't repeated, since firstRow
                // is left as it is.
                if (IsPageFull(1260)) {
                    PlaceBlock(form, CString(u"15"));
                    NewPage(false, 0);
                    PrintGyokan(2);
                    if (hasKaju)
                        PlaceBlock(form, CString(u"10"));
                }
                SetValue(0, firstRow ? arn::GetIntStr(j + 1) + CString(u"-0") : CString());
                SetValue(1, firstRow ? SigmaVRound(s.GetWidth(), 8, 5) : CString());
                // The slots are first reset to dashes, so values of the previous load can't remain
                // in columns that don't apply to this one. This has to come before setValues.
                for (int slot = 3; slot <= 10; ++slot)
                    SetValue(slot, dash);
                setValues(load, rec, false);
                PlaceBlock(form, CString(u"11"));
                ++rows;
                firstRow = false;
                // A concentrated load on the right edge of the last slice
                // acts on that edge too.
                if (last && load.IsSyutyu()) {
                    arn::sKaju edge;
                    edge.Init();
                    // The edge is tested with a strip 2e-7 wide centred on it, while the full
                    // slice width is still passed on. A hit adds a row of its own and counts
                    // towards the sum row.
                    const double x = s.GetRightX();
                    if (load.CalcQ(rightUpper, x - 1e-7, x + 1e-7, s.GetWidth(), alpha, edge)) {
                        setValues(load, edge, true);
                        PlaceBlock(form, CString(u"11"));
                        ++rows;
                    }
                }
            }
            // A sum row is laid only for two or more rows, as a single row already shows the
            // total. The sum is the slice's own calculated force, not an addition of the printed
            // values. A slice without rows lays nothing.
            if (rows > 1) {
                PlaceBlock(form, CString(u"14"));
                for (int slot : {0, 2, 3, 4, 5, 6})
                    SetValue(slot, CString());
                SetValue(1, CString(u"集計"));
                SetValue(8, ArcReportValue(SigmaVSurcharge(s, q), 8, 32));
                PlaceBlock(form, CString(u"12"));
                PlaceBlock(form, CString(u"13"));
            } else if (rows == 1) {
                PlaceBlock(form, CString(u"13"));
            }
        }
        PlaceBlock(form, CString(u"15"));
    }
}
