// The named figures of a printed page: the frame walk over the page's
// figure frames and the drawing of each name the reports use, with the
// settings each figure changes put back after it (the few that outlive a
// figure are kept to be put back when the manager lets go of the document).
#include "report/PrnFigureDrawer.h"
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "dialogs/result/CFaiGraph.h"
#include "dialogs/result/GraphRu.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/MeshDataMinMaxInfo.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatCFaiGraph.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/EditMarksOff.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/arnplan/seepage/SauseGraph.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"

#include <algorithm>
#include <cmath>

// Each condition falls through to the document's own arc case, so a print choice of 1 still gets a
// usable answer when the ponded slope has no case. The result may be null, and callers test it
// before they touch its key.
arn::CArcCase* CPrnFigureDrawer::SelectedArcCase() const
{
    if (!m.m_pDoc)
        return nullptr;
    arn::CTansuiArc* ponded = m.m_pDoc->GetTansuiArc();
    if (CCalcRepeatPrint::GetSet() == 1 && ponded && ponded->GetArcCase())
        return ponded->GetArcCase();
    return m.m_pDoc->GetArcCase();
}

// The driver is reached through a static Get(), so the document's countermeasure mode decides
// whether its data belong to this figure. A mode other than the one asked for gives null even when
// the driver holds data.
arn::CAnchorData* CPrnFigureDrawer::AnchorData(int mode) const
{
    arn::CTaisakukou* works = Works();
    if (!works || works->GetMode() != mode)
        return nullptr;
    return arn::CAnchorDriver::Get().GetData();
}

// The first matching name wins and an unknown name draws nothing. Is() wants the whole name, while
// Has() accepts the text anywhere, for names that carry a number or a suffix. A new name that
// contains a text tested with Has() must be placed before that test.
void CPrnFigureDrawer::Draw(CDC* dc, const CString& name, const CRect& frame)
{
    // Must stay a named local: its lifetime covers the whole dispatch, where an unnamed temporary
    // would be destroyed before the first figure is drawn.
    const arn::CEditMarksOff marksOff(cl);
    arn::CTaisakukou* works = Works();
    if (Is(name, u"断面図") || Is(name, u"断面図常時専用") || Is(name, u"断面図地震時専用"))
        Section(dc, name, frame);
    else if (Is(name, u"アンカー基礎図"))
        AnchorFoundation(dc, frame);
    else if (Has(name, u"アンカー配置図"))
        AnchorArrangement(dc, name, frame);
    else if (Is(name, u"粘着力と内部摩擦角関係図"))
        CTanPhi(dc, frame);
    else if (Is(name, u"スライス付断面図") || Is(name, u"特殊図 - 湛水水位線1"))
        WithSlices(dc, name, frame);
    else if (Is(name, u"有効抵抗力分布図") || Is(name, u"有効抵抗力分布図_地震専用"))
        Resistance(dc, name, frame);
    else if (Is(name, u"湛水標高と安全率"))
        PondingGraph(dc, frame, 1);
    else if (Is(name, u"湛水標高と抑止力"))
        PondingGraph(dc, frame, 2);
    else if (Is(name, u"湛水図の凡例"))
        PondingGraph(dc, frame, 3);
    else if (Is(name, u"有効抵抗力のスライス分割図"))
        m.m_rcTeikouSlice = frame;
    else if (Is(name, u"有効抵抗力図と杭範囲表示図"))
        m.m_rcTeikouPile = frame;
    else if (Is(name, u"杭範囲凡例")) {
        // The slice and pile frames were only remembered when their names came by; all three parts
        // are drawn together here. The legend frame must therefore come after the other two in the
        // page's list, or the rectangles remembered earlier are used.
        if (works) {
            // The remembered frames are in the page's units as well.
            CRect slice(m.m_rcTeikouSlice), pile(m.m_rcTeikouPile);
            // The conversion has to happen before InTextMode changes the mapping: under MM_TEXT
            // logical and device units are the same, so the rectangles would keep their page
            // units.
            dc->LPtoDP(&slice);
            dc->LPtoDP(&pile);
            // A mapping with y running up gives a top greater than the bottom in one of the two
            // systems, so the corners are put in order again.
            slice.NormalizeRect();
            pile.NormalizeRect();
            InTextMode(
                dc, frame, [&](const CRect& legend) { works->DrawTeikouGraph(dc, slice, dc, pile, dc, legend, 1); });
        }
    } else if (Is(name, u"繰円-Cφ関係図"))
        RepeatCPhi(dc, frame);
    else if (Is(name, u"計画地形線表示")) {
        // Kinds 10 and 12 to 15 draw the section here; with other kinds the frame stays empty.
        const int kind = m.m_nPrintKind;
        if (kind == 10 || (kind >= 12 && kind <= 15))
            DrawPlain(dc, frame);
    } else if (Is(name, u"計画地形線全体図")) {
        arn::CTaisakukou* w = works;
        if ((m.m_nPrintKind == 14 || m.m_nPrintKind == 15) && w && (w->GetMode() == 12 || w->GetMode() == 13)) {
            arn::CAnchorData& anchors = w->GetAnchor();
            const int kept = anchors.m_nCurrentStep;
            // Shows the last step: four steps give index 3, and an empty list gives max(0, -1) =
            // 0. The cast to int comes before the subtraction because an unsigned size of 0 minus
            // 1 would wrap round.
            anchors.m_nCurrentStep = std::max(0, int(anchors.GetSteps().size()) - 1);
            DrawPlain(dc, frame);
            // The anchors belong to the document's countermeasure, so the step goes back at once
            // and later figures see the one that was current.
            anchors.m_nCurrentStep = kept;
        }
    } else if (Is(name, u"安全率と降雨の選択") || Is(name, u"降雨波形") || Is(name, u"安全率と降雨の経時変化図")) {
        if (works)
            InTextMode(dc, frame, [&](const CRect& device) {
                // The three names share one graph class. The selection figure gets mode 1 and
                // keeps m_bDisp2, the rain waveform keeps the built-in mode and clears m_bDisp2,
                // and the time history gets both changes.
                arn::CRainGraph graph;
                if (!Is(name, u"降雨波形"))
                    graph.SetMode(1);
                if (!Is(name, u"安全率と降雨の選択"))
                    graph.m_bDisp2 = 0;
                if (!m_bPicture)
                    if (!m_bPicture)
                        graph.m_bPrint = 1;
                graph.SetData(&works->GetSause(), device);
                graph.Draw(dc);
            });
    } else if (Has(name, u"不飽和浸透特性グラフ図"))
        SeepageProperty(dc, name, frame, false);
    else if (Has(name, u"排水層グラフ図"))
        SeepageProperty(dc, name, frame, true);
    else if (Is(name, u"浸透流初期画面") || Is(name, u"定常流解析結果画面")) {
        if (works) {
            // Recorded before the first change. The view is left at 1 after the drawing, whatever
            // it was before, and the recorded value comes back when RestoreFigureSettings runs.
            KeepUnsteadyUntilDetach(works->GetSause());
            // Both names draw with the unsteady view off; this flag is what tells them apart,
            // false for the initial screen and true for the steady result.
            m.m_bViewFlag1 = Is(name, u"定常流解析結果画面");
            works->GetSause().SetUnsteadyView(0);
            DrawPlain(dc, frame);
            works->GetSause().SetUnsteadyView(1);
            m.m_bViewFlag1 = false;
        } else
            DrawPlain(dc, frame);
    } else if (Is(name, u"浸透流結果画面") || Is(name, u"非定常解析時メッシュ図") || Is(name, u"定常解析時メッシュ図"))
        SeepageResult(dc, name, frame);
    else if (Is(name, u"ニューマーク円弧")) {
        arn::CNewmarkCommon* newmark = works ? works->GetReportNewmark() : nullptr;
        // A run over repeated arcs moves the circle chosen among the searched
        // ones: the case carries it as its slip face while the figure draws,
        // as the report's pages are laid out after the report let it go.
        std::unique_ptr<arn::CSpSlideFace> kept;
        const arn::NewmarkArcPoint* chosen = nullptr;
        // The static_cast below rests on WhatNM() being 15, so that test must stay in front of it.
        // The case is tested here too, which lets the later blocks use m_pCase whenever chosen is
        // set.
        if (newmark && newmark->WhatNM() == 15 && m.m_pCase) {
            int index = -1;
            chosen = static_cast<const arn::CNewmark*>(newmark)->GetCurrentSelectRes(index);
        }
        if (chosen) {
            // The case's present face is copied before it is replaced. When there is none, kept
            // stays null and that null is handed back after the drawing.
            if (const arn::CSpSlideFace* face = m.m_pCase->GetRepSlideFace()) {
                kept = std::make_unique<arn::CSpSlideFace>();
                kept->Copy(*face);
            }
            arn::CSpSlideFace face;
            face.SetOR(chosen->xc, chosen->yc, chosen->r);
            m.m_pCase->SetRepSlideFace(&face);
        }
        // The view flag is raised only for a run that has a final result; without one the plain
        // section is drawn with the flag as it stands.
        if (newmark && newmark->GetFinalResult()) {
            // The countermeasure draws the mass at its last standing rotation.
            m.m_bViewFlag1 = true;
            DrawPlain(dc, frame);
            m.m_bViewFlag1 = false;
        } else
            DrawPlain(dc, frame);
        if (chosen)
            m.m_pCase->SetRepSlideFace(kept.get());
    } else if (Has(name, u"スライス図"))
        SliceFigure(dc, name, frame);
    else if (Is(name, u"繰円-最小安全率図") || Is(name, u"繰円-最大抑止力図")) {
        // Unlike the contour figures, these leave their contour word and result kind in the key
        // after drawing, so both are recorded first. Without an arc case the section is still
        // drawn.
        if (arn::CArcCase* arcCase = SelectedArcCase()) {
            arn::CRepeateKey& key = arcCase->GetKey();
            KeepUntilDetach(key.m_bContour);
            KeepUntilDetach(key.m_nResultKind);
            key.m_bContour = 0;
            key.m_nResultKind = Is(name, u"繰円-最大抑止力図") ? arn::CRepeateKey::kResultGreatestPr
                                                               : arn::CRepeateKey::kResultLeastFs;
        }
        DrawPlain(dc, frame);
    } else if (Has(name, u"繰円-最小安全率等高線図"))
        Contours(dc, name, frame, 0);
    else if (Has(name, u"繰円-最大抑止力等高線図"))
        Contours(dc, name, frame, 1);
}

// Draws the plain section, for the two dedicated names with the quake word forced to 0 (ordinary)
// or 2 (earthquake). The general name draws with the word the key already has.
void CPrnFigureDrawer::Section(CDC* dc, const CString& name, const CRect& frame)
{
    arn::CArcCase* arcCase = SelectedArcCase();
    const int kept = arcCase ? arcCase->GetKey().m_nQuake : 0;
    if (arcCase && Is(name, u"断面図常時専用"))
        arcCase->GetKey().m_nQuake = 0;
    else if (arcCase && Is(name, u"断面図地震時専用"))
        arcCase->GetKey().m_nQuake = 2;
    // Comes after the quake word is set and before the section is drawn, so the contour is remade
    // under the same setting as the drawing.
    if (Works() && Works()->GetMode() == 24)
        arn::CAnchorDriver::Get().RemakeContour(false);
    DrawPlain(dc, frame);
    // The key belongs to the document's case, not to this figure, so the word read on entry is
    // written back.
    if (arcCase)
        arcCase->GetKey().m_nQuake = kept;
}

void CPrnFigureDrawer::AnchorFoundation(CDC* dc, const CRect& frame)
{
    arn::CAnchorData* data = AnchorData(22);
    if (!data) {
        DrawPlain(dc, frame);
        return;
    }
    // The foundation is the state after the last arrangement step.
    const int kept = data->m_nCurrentStep;
    // Uses the same clamped last index as the whole planned terrain figure, so an empty step list
    // selects 0 and not -1.
    data->m_nCurrentStep = std::max(0, int(data->GetSteps().size()) - 1);
    DrawPlain(dc, frame);
    data->m_nCurrentStep = kept;
}

// Draws the section at one arrangement step by changing the driver's shared step data for the
// length of the drawing. Without mode 22 data, with another driver kind or with a name too short
// for the suffix, it falls back to the plain section.
void CPrnFigureDrawer::AnchorArrangement(CDC* dc, const CString& name, const CRect& frame)
{
    arn::CAnchorData* data = AnchorData(22);
    arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const int kind = driver.m_nKind;
    // The suffix takes ten characters, hence the length test. For a name ending in "_A002_P005",
    // Right(10) is that whole suffix and Mid(2, 3) is "002", so step 2 is drawn; the P number is
    // not used. Text that is no number converts to 0.
    if (!data || name.GetLength() < 10
        || (kind != arn::CAnchorDriver::kOrder && kind != arn::CAnchorDriver::kCutStages)) {
        DrawPlain(dc, frame);
        return;
    }
    // The name ends with "_A%03d_P%03d": A is the arrangement drawn.
    const int a = name.Right(10).Mid(2, 3).ToQString().toInt();
    std::vector<arn::CAnchorStep>& steps = data->GetSteps();
    const int keptStep = data->m_nCurrentStep;
    // Both words of each step are copied before anything changes, in step order, so the loop at
    // the end can put them back by index.
    std::vector<int> keptExcept, keptInstalled;
    for (const arn::CAnchorStep& s : steps) {
        keptExcept.push_back(s.m_bExclude);
        keptInstalled.push_back(s.m_nInstalled);
    }
    data->m_nCurrentStep = a;
    // With step 1 of four, steps 2 and 3 are excluded while 0 and 1 keep the exclusion they had.
    // The range test keeps a step number outside the list from excluding anything.
    if (kind == arn::CAnchorDriver::kCutStages && a >= 0 && a < int(steps.size())) {
        // The stage's anchors are those it installed; the later ones are
        // left out of its drawing.
        for (int i = 0; i < int(steps.size()); ++i)
            steps[size_t(i)].m_bExclude = i > a ? 1 : keptExcept[size_t(i)];
    }
    const arn::CCase* anchorCase = driver.GetCase();
    if (anchorCase && anchorCase->IsRepeatCaseSetting()) {
        // The circle to show is found among the results of the current series: FindMinMaxResult
        // gives its index in serial, and a negative index means no circle to select.
        const std::vector<const arn::CRepMeshPoint*> serial = driver.GetCurrentSerial();
        arn::sMeshDataMinMaxInfo info;
        const int index = arn::CAnchorDriver::FindMinMaxResult(serial, info);
        arn::CArcCase* arcCase = driver.GetArcCase();
        // The selected circle is left alone unless there is a series, an index, a mesh and an arc
        // case. As KeepOnce is keyed by the arc case, drawing several stages still records just
        // the selection that stood before the first of them.
        if (!serial.empty() && index >= 0 && driver.GetCurrentMesh() && arcCase) {
            // The circle of the stage stays selected until the manager lets go.
            KeepOnce(arcCase, [arcCase, old = arcCase->GetSelMeshPoint()] { arcCase->SetCurrentSelectPoint(old); });
            arcCase->SetCurrentSelectPoint(index < int(serial.size()) ? serial[size_t(index)] : nullptr);
        }
    }
    DrawPlain(dc, frame);
    data->m_nCurrentStep = keptStep;
    // Bounded by both sizes, so the copies are not read past their end if the step list should
    // have another length after the drawing.
    for (size_t i = 0; i < steps.size() && i < keptExcept.size(); ++i) {
        steps[i].m_bExclude = keptExcept[i];
        steps[i].m_nInstalled = keptInstalled[i];
    }
}

// Draws the relation of cohesion and friction angle for the condition set of the printed case. The
// quake words of that case and of the set's first case are changed to suit the set while the graph
// is made, and every exit after that must pass through restore.
void CPrnFigureDrawer::CTanPhi(CDC* dc, const CRect& frame)
{
    arn::CCase* c = m.m_pCase;
    if (!c || !cl)
        return;
    const int id = c->GetCFID();
    const bool several = cl->GetRevCaseCount(id) > 1;
    arn::SCF* set = cl->GetCF(id);
    // The set's first case, when it is the case printed (the only open case
    // the report reaches).
    arn::CCase* first = set ? cl->GetRevCasePtr(id, 0, {c}) : nullptr;
    // Both words are read before either is written. The two pointers may be the same case, and
    // then both copies hold its original word, so the order of restoring does not matter.
    const int keptQuake = c->GetQuake();
    const int keptFirstQuake = first ? first->GetQuake() : 0;
    if (set) {
        // A set of kind 2 is drawn with quake word 2, any other kind with 0. Without a set the
        // case keeps its own word.
        const int quake = set->m_kind == 2 ? 2 : 0;
        c->SetQuake(quake);
        if (first)
            first->SetQuake(quake);
    }
    const auto restore = [&] {
        c->SetQuake(keptQuake);
        if (first)
            first->SetQuake(keptFirstQuake);
    };
    CCFaiGraph graph;
    if (!graph.Create(c, cl)) {
        // Without a usable set only this frame stays empty.
        restore();
        return;
    }
    // The set's word is text; a missing set or text that is no number gives 0. Together with more
    // than one case, 0 turns on the flag passed to SetDrawArea.
    const int word = set ? set->m_word.ToQString().toInt() : 0;
    graph.SetDrawArea(dc, frame.left, frame.top, frame.right, frame.bottom, several && word == 0, word);
    // Slot 1 holds the value used for quake word 2, slot 0 the one for the rest. The word is read
    // after the change above, so the factor matches the set being drawn and not the case's own
    // setting.
    const double fs = c->m_Fs[c->GetQuake() == 2 ? 1 : 0];
    // The cross marks one solution, so it needs a single case, and it is left out when a valid
    // factor of zero or more exists. The graph takes the tangent and not the angle: 30 degrees
    // becomes about 0.577, and an invalid angle is passed as -9e32.
    if (!several && !(arn::isvalids(fs) && fs >= 0))
        graph.SetDrawCross(c->m_revC, arn::isvalids(c->m_revPhi) ? std::tan(c->m_revPhi * 3.1415926536 / 180) : -9e32);
    graph.Draw();
    restore();
}

// Draws the section with the slice word on for the slice figure, or with the view flag raised for
// the ponding line figure.
void CPrnFigureDrawer::WithSlices(CDC* dc, const CString& name, const CRect& frame)
{
    m.m_bViewFlag1 = Is(name, u"特殊図 - 湛水水位線1");
    const bool wasOff = m.m_DrawOption.flag[0] == 0;
    arn::SHOWINFO kept;
    // SaveDrawOption also resets the options to their defaults, so the slice word has to be set
    // after it. Loading the copy at the end brings all options back, not just this word.
    if (wasOff)
        m.SaveDrawOption(&kept);
    if (Is(name, u"スライス付断面図"))
        m.m_DrawOption.flag[0] = 1;
    m.DrawDanmen(dc, frame);
    if (wasOff)
        m.LoadDrawOption(&kept);
}

void CPrnFigureDrawer::Resistance(CDC* dc, const CString& name, const CRect& frame)
{
    arn::CCase* c = m.m_pCase;
    if (!c || !cl)
        return;
    CGraphRu graph;
    graph.m_bQuake = Is(name, u"有効抵抗力分布図_地震専用") ? 1 : 0;
    graph.SetDrawArea(frame.left, frame.top, frame.right, frame.bottom, dc);
    // A Word picture is laid at the resolution of its pixels on the page.
    if (m_bPicture)
        graph.SetPictureDpi(dc->GetDeviceCaps(LOGPIXELSY));
    arn::CCalcDriver driver;
    // A case for which no calculation can be made leaves the frame empty, before the case's water
    // levels are touched.
    if (!driver.CreateCalc(*c))
        return;
    driver.SetDataPtr(c, cl);
    const int kind = m.m_nPrintKind;
    arn::CTaisakukou* works = Works();
    arn::CTansuiArc* ponded = m.m_pDoc ? m.m_pDoc->GetTansuiArc() : nullptr;
    // These tests also protect the choice of ponding data further down: kind 7 gets here only with
    // a countermeasure and kind 11 only with the ponded slope, so the pointer used there is not
    // null.
    if ((kind == 7 && works) || (kind == 11 && ponded)) {
        const CPrnPageInfo* record = m.m_PageInfo.FindPage(m.FigurePage());
        const std::vector<double> keptLevels = c->m_tansuiLevels;
        bool down = false;
        // The levels of the page being drawn replace those of the case. A page without a record
        // draws with the levels the case already has and starts with down false.
        if (record) {
            c->m_tansuiLevels = {record->m_dWaterLevel1, record->m_dWaterLevel2};
            down = record->m_bDown != 0;
        }
        const arn::CTansuiData& ponding = kind == 7 ? works->GetTansui() : ponded->GetTansuiData();
        // For kind 11 the direction comes from the state of the ponding data and overrides the
        // page record.
        if (kind == 11)
            down = ponding.m_nState == 1;
        arn::CSliceList list;
        ponding.CreatePeculiarData(down, list, &c->m_tansuiLevels, *c, *cl);
        graph.DrawTansui(&driver, &list);
        // Put back after the drawing, so that building the slice list and drawing it work with the
        // same levels.
        c->m_tansuiLevels = keptLevels;
        return;
    }
    graph.Draw(&driver);
}

void CPrnFigureDrawer::PondingGraph(CDC* dc, const CRect& frame, int part)
{
    arn::CTaisakukou* works = Works();
    arn::CTansuiArc* ponded = m.m_pDoc ? m.m_pDoc->GetTansuiArc() : nullptr;
    InTextMode(dc, frame, [&](const CRect& device) {
        // The part chooses which of the three contexts is set: part 2 gives {null, dc, null}. The
        // same rectangle is passed for all three, as a single graph fills the frame.
        CDC* dcs[3] = {part == 1 ? dc : nullptr, part == 2 ? dc : nullptr, part == 3 ? dc : nullptr};
        // Report kind 7 is the ponding of the countermeasure data (mode 5).
        if (works && m.m_nPrintKind == 7)
            works->DrawTansuiGraph(dcs[0], device, dcs[1], device, dcs[2], device, 1);
        else if (ponded)
            ponded->DrawTansuiGraph(dcs[0], device, dcs[1], device, dcs[2], device, 1);
    });
}

// Plots the results of the document's own arc case, scaled by the greatest valid cohesion and
// tangent found in its mesh.
void CPrnFigureDrawer::RepeatCPhi(CDC* dc, const CRect& frame)
{
    const arn::CArcCase* arcCase = m.m_pDoc ? m.m_pDoc->GetArcCase() : nullptr;
    const arn::CRepMesh* mesh = arcCase ? arcCase->GetResultMesh() : nullptr;
    // -9e32 means no value yet. The first valid point replaces it whatever its size, and later
    // ones only when greater: 5, then an invalid value, then 12 ends at 12. The two maxima may
    // come from different points.
    double maxC = -9e32, maxTan = -9e32;
    for (int i = 0; mesh && i < mesh->GetSize(); ++i) {
        const arn::CRepMeshPoint* p = mesh->GetAt(i);
        if (arn::isvalids(p->c0) && (!arn::isvalids(maxC) || p->c0 > maxC))
            maxC = p->c0;
        if (arn::isvalids(p->tanPhi0) && (!arn::isvalids(maxTan) || p->tanPhi0 > maxTan))
            maxTan = p->tanPhi0;
    }
    // Both axes need a maximum, so an absent mesh, an empty one or one without valid values leaves
    // the frame empty.
    if (!arn::isvalids(maxC) || !arn::isvalids(maxTan))
        return;
    InTextMode(dc, frame, [&](const CRect& device) {
        arn::CRepeatCFaiGraph graph;
        graph.SetClientArea(dc, device, maxTan, maxC);
        graph.PaintFrame(dc);
        graph.PaintData(dc, arcCase);
    });
}

// Draws the property curve of one soil or one drain layer, chosen by the number at the end of the
// name. Anything that cannot be found on the way leaves the frame empty.
void CPrnFigureDrawer::SeepageProperty(CDC* dc, const CString& name, const CRect& frame, bool drain)
{
    arn::CTaisakukou* works = Works();
    if (!works || !m.m_pCase)
        return;
    arn::CSauseDriver& sause = works->GetSause();
    const int prefix = drain ? int(std::char_traits<char16_t>::length(u"排水層グラフ図"))
                             : int(std::char_traits<char16_t>::length(u"不飽和浸透特性グラフ図"));
    // The number follows the fixed text, which must stand at the start of the name for this offset
    // to fit. "排水層グラフ図2" skips 7 characters and gives 2, the third layer as indices start at 0; no
    // number gives 0.
    const int n = name.Mid(prefix).ToQString().toInt();
    if (n < 0)
        return;
    const arn::CSauseProp* data = nullptr;
    if (drain) {
        // A layer past the list has nothing to draw.
        if (n >= sause.m_drains.GetSize())
            return;
        data = sause.m_drains.GetAt(n);
    } else {
        // The seepage driver's own condition list goes first, and the program's list serves when
        // it has none.
        const arn::CConditionList* scl = sause.GetConditionList() ? sause.GetConditionList() : cl;
        // The cast gives null when the active shape is not a terrain, and the polygon test below
        // then ends the figure.
        const arn::CSpTopograph* terrain
            = scl ? dynamic_cast<const arn::CSpTopograph*>(m.m_pCase->GetActiveShape(0, *scl)) : nullptr;
        const auto* polys = terrain ? terrain->GetPolyArray() : nullptr;
        if (!polys || n >= polys->GetSize())
            return;
        // For soils the number in the name counts terrain polygons, not soils. The polygon leads
        // to its property index, so two polygons of one soil draw the same curve.
        const int prop = polys->GetAt(n)->GetPropIndex();
        if (prop < 0 || prop >= sause.m_soils.GetSize())
            return;
        data = sause.m_soils.GetAt(prop);
    }
    InTextMode(dc, frame, [&](const CRect& device) {
        arn::CHuhowaGraph graph;
        // The kind and the data pointer are set before SetData and Draw; the graph lives just for
        // this drawing and refers to data the driver keeps.
        graph.m_bPrint = 1;
        graph.m_nKind = drain ? 1 : 0;
        graph.m_pData = data;
        graph.SetData(&sause, device);
        graph.Draw(dc);
    });
}

// Draws the seepage result or one of the two mesh figures. Without a countermeasure the plain
// section takes their place.
void CPrnFigureDrawer::SeepageResult(CDC* dc, const CString& name, const CRect& frame)
{
    arn::CTaisakukou* works = Works();
    if (!works) {
        DrawPlain(dc, frame);
        return;
    }
    arn::CSauseDriver& sause = works->GetSause();
    KeepUnsteadyUntilDetach(sause);
    const std::array<int, 3> keptMesh = sause.GetShowMesh();
    // The result screen hides all three mesh words, while the mesh figures turn on the first.
    if (Is(name, u"浸透流結果画面"))
        sause.SetShowMesh(0, 0, 0);
    else
        sause.SetShowMesh(1, 0, 0);
    // Of the three names only the steady mesh draws with the unsteady view off.
    sause.SetUnsteadyView(Is(name, u"定常解析時メッシュ図") ? 0 : 1);
    m.m_bViewFlag1 = true;
    DrawPlain(dc, frame);
    m.m_bViewFlag1 = false;
    // The view goes to 1 and not to its earlier value, which waits among the recorded settings;
    // the mesh words are restored here at once.
    sause.SetUnsteadyView(1);
    sause.SetShowMesh(keptMesh[0], keptMesh[1], keptMesh[2]);
}

// Draws a slice figure with slices and print mode on. The view flag, the view data and, if slices
// were off, the options go back afterwards.
void CPrnFigureDrawer::SliceFigure(CDC* dc, const CString& name, const CRect& frame)
{
    const bool keptFlag = m.m_bViewFlag1;
    m.m_bViewFlag1 = Has(name, u"TansuiDown");
    const bool wasOff = m.m_DrawOption.flag[0] == 0;
    arn::SHOWINFO kept;
    // The copy must be taken before the slice word is set, since saving resets the options.
    if (wasOff)
        m.SaveDrawOption(&kept);
    m.m_DrawOption.flag[0] = 1;
    const arn::ViewInf keptView = m.m_ViewInf;
    m.m_ViewInf.m_bPrintMode = true;
    const int kind = m.m_nPrintKind;
    // Kinds 7, 11 and 17 are passed on as they are and every other kind as 0.
    m.DrawSliceFigure(dc, m.m_ViewInf, name, frame, (kind == 7 || kind == 11 || kind == 17) ? kind : 0);
    if (wasOff)
        m.LoadDrawOption(&kept);
    m.m_bViewFlag1 = keptFlag;
    m.m_ViewInf = keptView;
}

// Draws a contour figure of the selected arc case; kind 0 is the least safety factor and 1 the
// greatest restraining force. The three key words are all put back before returning.
void CPrnFigureDrawer::Contours(CDC* dc, const CString& name, const CRect& frame, int kind)
{
    arn::CArcCase* arcCase = SelectedArcCase();
    int keptQuake = 0, keptContour = 0, keptKind = 0;
    if (arcCase) {
        arn::CRepeateKey& key = arcCase->GetKey();
        keptQuake = key.m_nQuake;
        keptContour = key.m_bContour;
        keptKind = key.m_nResultKind;
        key.m_bContour = 1;
        key.m_nResultKind = kind;
        // The end of the name chooses the load: 常時 sets quake word 0 and 地震時 sets 2. A name with
        // neither ending keeps the key's word.
        if (name.Right(2) == CString(u"常時"))
            key.m_nQuake = 0;
        else if (name.Right(3) == CString(u"地震時"))
            key.m_nQuake = 2;
    }
    // Has to follow the key changes above, so that the contour is remade with this figure's quake
    // word and result kind.
    if (Works() && Works()->GetMode() == 24)
        arn::CAnchorDriver::Get().RemakeContour(false);
    DrawPlain(dc, frame);
    if (arcCase) {
        arcCase->GetKey().m_nQuake = keptQuake;
        arcCase->GetKey().m_bContour = keptContour;
        arcCase->GetKey().m_nResultKind = keptKind;
    }
}

void CPrnManager::DrawPageFigures(CWnd*, CDC* dc, int)
{
    if (!m_pInsAll)
        return;
    // Also drops a graph context that may be left over when there is nothing to draw on this page.
    if (!m_pView || !dc || !m_pInsAll->m_pCurPage || m_pInsAll->m_pCurPage->m_nContent == 0) {
        m_pInsAll->DeleteGraphDC();
        return;
    }
    // A copy: the figures never change the page's list under the loop.
    const std::vector<CLayoutItem> items = m_pInsAll->m_pCurPage->m_items;
    CPrnFigureDrawer drawer(*this);
    // The list order is also the drawing order, on which the figures that share remembered frames
    // depend. Items other than frames are passed over.
    for (const CLayoutItem& item : items) {
        if (item.kind != int(FormItemKind::Frame))
            continue;
        // Each figure gets the page's own mapping and clip.
        CDC* figure = m_pInsAll->GetGraphDC(dc);
        drawer.Draw(figure, item.name, item.rect);
        m_pInsAll->DeleteGraphDC();
    }
    m_pInsAll->DeleteGraphDC();
    // A figure may paint over its frame's edge (a stratum filled white to
    // the frame): the frames keep their lines.
    m_pInsAll->DrawFrameLines(dc);
}

// Runs the recorded restores and forgets them. The entries refer to objects inside the document,
// so this must be called while those still exist.
void CPrnManager::RestoreFigureSettings()
{
    // Goes from the newest entry to the oldest, undoing the changes in the reverse of the order in
    // which they were recorded.
    for (auto it = m_figureRestore.rbegin(); it != m_figureRestore.rend(); ++it)
        it->second();
    // Emptying the list makes a second call harmless, as when the destructor follows Detach.
    m_figureRestore.clear();
}
