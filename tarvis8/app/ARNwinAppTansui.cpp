// The ponding landslide batch: for every section of the table the slip
// depth, the cohesion from it (capped), tanφ for the target safety factor,
// then the rising and falling water-level trial; the result table and the
// detail files are written beside the table.
#include "app/ARNwinApp.h"

#include "app/SiteState.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "doc/TansuiBatch.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/ui/arnplan/ProgressDlg.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/SpWaterLevel.h"
#include "outside/arninput/UnitFilter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.1415926536;

// An existing shape of the kind is reused, so running the batch again on the same site does not
// pile up shapes.
arn::CShape* ShapeOf(arn::CConditionList& cl, int kind, const char16_t* name)
{
    arn::CShape* s = cl.GetShape(kind, 0);
    return s ? s : cl.CreateShape(kind, CString(name));
}

void SetPoints(arn::CShape& shape, const auto& points)
{
    shape.RemoveAll();
    for (const arn::CDPoint& p : points)
        shape.Add(p.x, p.y);
}

double HighestY(const std::array<arn::CDPoint, 4>& points)
{
    // Starts far below any real height, so the first point replaces it; LowestY does the same from
    // above.
    double y = -9e32;
    for (const arn::CDPoint& p : points)
        y = std::max(y, p.y);
    return y;
}

double LowestY(const std::array<arn::CDPoint, 4>& points)
{
    double y = 9e32;
    for (const arn::CDPoint& p : points)
        y = std::min(y, p.y);
    return y;
}

// One section computed on the batch's case; false, with nothing of the
// water-level trial, when the strength found is no soil's (an angle of
// friction outside 0 to 90 degrees, a negative cohesion, no angle at all).
bool ComputeSection(CTansuiBatch& batch, CTansuiBatchSection& s, arn::CConditionList& cl, arn::CCase& c, bool visible)
{
    // The shapes of kinds 0, 3 and 2 (terrain, slip surface, water level) are used without a test,
    // so they must exist; RunTansuiBatch creates them before the first section.
    arn::CShape& terrain = *cl.GetShape(0, 0);
    SetPoints(terrain, s.terrain);
    SetPoints(*cl.GetShape(3, 0), s.slip);
    // Comes after the terrain points are set, since the water line is fitted to the terrain of
    // this section.
    static_cast<arn::CSpWaterLevel*>(cl.GetShape(2, 0))->CreateFitSuii(terrain, batch.WaterLine());
    // The drawing range gets a margin of 10 at both ends: a highest terrain point of 42 gives 52,
    // a lowest slip point of 5 gives -5. The lower end also closes the soil polygon.
    cl.m_yMax = HighestY(s.terrain) + 10.0;
    const double bottom = LowestY(s.slip) - 10.0;
    cl.m_yMin = bottom;
    // Assigning replaces the levels of the section before, so they do not build up over the table.
    c.m_tansuiLevels.assign(2, batch.reverse_suibotu ? batch.reverse_wl : arn::kBlank);

    // One soil down to the bottom level.
    arn::CShapeArray ground(arn::kTerrain);
    // A clone goes into the array, so that the terrain shape of the condition list is not handed
    // over.
    ground.Add(terrain.Clone());
    auto polys = ground.CreatePolygon(bottom);
    // Property 0 is the one soil that RunTansuiBatch leaves in the list.
    if (polys && polys->GetSize() > 0)
        polys->GetAt(0)->SetPropID(0);
    static_cast<arn::CSpTopograph&>(terrain).SetPolyArray(std::move(polys));

    arn::CCalcDriver driver;
    driver.CreateCalc(c);
    driver.SetDataPtr(&c, &cl);
    arn::CSliceList* list = driver.CreateSliceList();
    const double h = list ? list->GetH(arn::CConditionList::GetHMax()) : arn::kBlank;
    s.depth = h;
    // The slip depth itself is taken as the cohesion, up to the cap: with max_c 25 a depth of 12.4
    // gives 12.4 and one of 31 gives 25, before rounding.
    s.c = arn::CUnitFilter::RoundUnit(std::min(h, batch.max_c), 3);
    // The case's strength set takes the cohesion, then the angle found for it.
    arn::SCF& strength = *cl.GetCF(c.GetCFID());
    strength.m_c = s.c;
    s.tanfai = driver.KeisanTFFromC(s.c, batch.objective_fs, false);
    // From the tangent to degrees: 0.5 gives about 26.6.
    s.fai = std::atan(s.tanfai) / kPi * 180.0;
    s.up.clear();
    s.down.clear();
    // The ranges are tested in the negated form on purpose: a comparison with NaN is false, so a
    // value that is no number is refused along with those out of range.
    if (!arn::isvalids(s.tanfai) || !std::isfinite(s.fai) || !(s.fai >= 0.0 && s.fai < 90.0) || !(s.c >= 0.0))
        return false;
    strength.m_phi = s.fai;

    double fs = arn::kBlank, fsq = arn::kBlank, pr = arn::kBlank, prq = arn::kBlank;
    driver.KeisanFsPr(fs, fsq, pr, prq, batch.pfs, c.m_PFs[1]);
    // The totals are read after KeisanFsPr has run with both the cohesion and the angle in the
    // strength set.
    s.R = list ? list->GetTotalS() : arn::kBlank;
    s.D = list ? list->GetTotalT() : arn::kBlank;

    double upper = batch.tansui_hi, lower = batch.tansui_low;
    // Range 4 takes both levels from the table. Otherwise the trial starts at the lowest slip
    // point and climbs a share of the height to the highest terrain point: with 10 and 50, ranges
    // 0, 1, 2 and 3 end at 50, 40, 30 and 20 before rounding.
    if (batch.tansui_range != 4) {
        lower = LowestY(s.slip);
        upper
            = arn::CUnitFilter::RoundUnit2(lower + (HighestY(s.terrain) - lower) * (4 - batch.tansui_range) / 4.0, 34);
    }
    if (visible) {
        AddCalcResult(c, cl);
        CommitCalcResults(cl, 1);
    }
    arn::CTansuiData ponding;
    ponding.TryalUpDown(cl, c, upper, lower, batch.tansui_pitch, double(batch.zanryuritu), batch.pfs);
    for (const auto& [from, to] : {std::pair {&ponding.GetArrayUp(), &s.up}, {&ponding.GetArrayDown(), &s.down}})
        for (int i = 0; i < from->GetSize(); ++i) {
            const arn::CTansui& t = *from->GetAt(i);
            to->push_back({t.m_WL, t.m_RD[0], t.m_Pr[0], t.m_R, t.m_D});
        }
    return true;
}

CString RefusedSectionMessage(const CString& table, int number, const CTansuiBatchSection& s)
{
    CString text;
    // The figures are printed only when they are numbers; otherwise the second text says that no
    // strength was found.
    if (arn::isvalids(s.c) && arn::isvalids(s.tanfai) && std::isfinite(s.fai))
        text.Format(u"%s の %d 番目の断面: 求めた強度 c = %.3f、φ = %.1f° "
                    u"は土質として成り立たないため、この断面は計算できません。",
            table, number, s.c, s.fai);
    else
        text.Format(u"%s の %d 番目の断面: 目標安全率を満たす強度が求められないため、この断面は計算できません。", table,
            number);
    return text;
}

} // namespace

// With hidden set, every section still open is computed behind a progress window; without it only
// the table's current section, whose result is also shown. Gives 1 only if nothing was refused or
// cancelled and the result table was written.
int CARNwinApp::RunTansuiBatch(const CString& path, int hidden)
{
    CMainFrame* frame = m_pMainFrame.get();
    CCaseDocTemplate* t = frame ? frame->GetCaseTemplate() : nullptr;
    arn::CConditionList* cl = m_pConditionList.get();
    if (!t || !cl)
        return 0;
    if (CARNwinDoc* input = frame->GetActiveCaseDoc()) {
        input->SetInputScreen(1);
        input->GetCase()->SetCaseName(CString(u"入力画面"));
        input->SetCaseTitle();
        if (CChildFrame* child = input->GetFrame())
            child->MDIMaximize();
    }
    CTansuiBatch batch;
    if (!batch.Load(path)) {
        CString text;
        text.Format(u"%s を読み込めませんでした。", path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // Starting limits from the table; ComputeSection sets the vertical ones anew for each section.
    cl->m_xMin = batch.left.x;
    cl->m_xMax = batch.right.x;
    cl->m_yMax = batch.right.y + 10.0;
    cl->m_yMin = batch.left.y - 10.0;
    ShapeOf(*cl, 0, u"地形");
    ShapeOf(*cl, 3, u"すべり面");
    SetPoints(*ShapeOf(*cl, 2, u"水位"), batch.WaterLine());
    // All soils are removed so that the new one gets index 0, the index ComputeSection gives to
    // the ground polygon.
    while (cl->GetStratumPropSize() > 0)
        cl->RemoveStratumProp(0);
    arn::CStratumProp* soil = cl->AddNewStratumProp();
    soil->m_name = CString(u"soil-1");
    soil->m_color = 0xC8FFFF;
    soil->m_gammaSat = batch.gamma_sat;
    soil->m_gammaT = batch.gamma_t;

    CARNwinDoc* doc = t->CreateNewDocument();
    arn::CCase& c = *doc->GetCase();
    c.ResetStatusFlags();
    for (int kind : {0, 3, 2}) {
        c.SetActive(kind, 0, true);
        c.SetVisible(kind, 0, true);
    }
    c.SetVisible(4, false);
    c.SetCaseName(CString(u"仮想湛水地すべり"));
    // Kept as a function because the choice is made twice: before the run and again after it, so
    // the case ends on the table's formula whatever the sections left behind.
    const auto selectFormula = [&c, &batch] {
        if (batch.reverse_suibotu == 1) {
            c.SetSikiSelect(arn::CCase::kFelleniusPonding);
            c.m_nTansuiMethod = 4;
        } else {
            c.SetSikiSelect(arn::CCase::kModifiedFelleniusRoad);
        }
    };
    selectFormula();
    c.m_assumedFs = batch.objective_fs;
    c.m_PFs[0] = batch.pfs;
    // A setting of the whole library, not of this case. ComputeSection reads it back when it asks
    // for the slip depth.
    arn::CConditionList::SetHMax(batch.depthtype == 0 ? 1 : 0);
    arn::CUnitFilter::SetRoundTypeFs(batch.round_fs);
    arn::CUnitFilter::SetCFaiRoundup(0);
    arn::CUnitFilter::SetValidC(1);
    // The strength of every section is a set back-calculated on the case.
    const int strength = cl->AddCF(0, 0);
    cl->GetCF(strength)->SetDataFromCase(c);
    c.SetCFID(strength);
    doc->SetCaseTitle();
    if (!t->CreateNewFrame(doc, TRUE)) {
        // Without a frame the document would stay open with no window, so it is closed again.
        t->CloseDocument(doc);
        return 0;
    }

    arn::CProgressDlg progress;
    if (hidden)
        progress.Show(int(batch.sections.size()));
    bool cancelled = false;
    bool refused = false;
    for (size_t i = 0; i < batch.sections.size(); ++i) {
        if (progress.AddPos(1) != 0) {
            cancelled = true;
            break;
        }
        CTansuiBatchSection& s = batch.sections[i];
        if (!hidden && int(i) != batch.current)
            continue;
        // Rows that already have results are passed over, so a table that was partly computed is
        // taken up where it stopped.
        if (!s.valid || s.HasResult())
            continue;
        if (!ComputeSection(batch, s, *cl, c, !hidden)) {
            // The table goes on without it; its row gets no results and the
            // run does not count as finished.
            refused = true;
            AfxMessageBox(RefusedSectionMessage(path, int(i) + 1, s), MB_OK | MB_ICONEXCLAMATION);
        }
    }
    if (batch.reverse_suibotu) {
        if (c.m_tansuiLevels.empty())
            c.m_tansuiLevels.push_back(batch.reverse_wl);
        c.m_tansuiLevels.front() = batch.reverse_wl;
    }
    selectFormula();

    const QFileInfo table(path.ToQString());
    // The result lies in the table's folder, and only the last extension is replaced: "a.b.csv"
    // gives "a.b_result.csv".
    const CString resultPath(table.dir().filePath(table.completeBaseName() + QStringLiteral("_result.csv")));
    // Written after a cancel too, so the sections finished so far are not lost.
    const bool saved = batch.Save(resultPath);
    progress.Close();
    if (!saved) {
        CString text;
        text.Format(u"結果ファイル %s を書き込めませんでした。", resultPath);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (cancelled)
        return 0;
    frame->RedrawAllViews();
    return refused ? 0 : 1;
}
