// A whole liquefaction job through the program's windows, once for each of
// two design standards: the new project a slope program's hand-over starts,
// its site, standard and earthquake, four analysis points (three read from
// boring files, one typed), their layers, tests and ground types, the
// judgement and the settlement, the section's FL boundaries and values, the
// crack and the slip-circle range, the result list after liquefaction, the
// report printed and written for Word, the drawing saved, a sand-pile and a
// sheet-pile countermeasure designed, the project saved, closed and
// reopened unchanged, and its plan map shown with the four points, its map
// sheet placed with a click and its drawing saved.
// Every number a dialog shows is checked against a core given the same
// records directly. VELKO_WRITE_SAMPLE=<folder> writes the road standard's
// end state as the sample project; VELKO_GRAB_DIR=<folder> keeps the reports
// and a picture of the sample's window.
#include "JobFixture.h"
#include "JobRecords.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/CmdLiquidDcyArchDlg.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"
#include "dialogs/liquefaction/LiquidBoringTable.h"
#include "dialogs/liquefaction/LiquidKhTable.h"
#include "dialogs/liquefaction/LiquidTestTable.h"
#include "dialogs/countermeasure/PrintMeasureInfoDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectCondDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/ArwGroundTable.h"
#include "dialogs/countermeasure/ArwSoilTable.h"
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpSpecDlg.h"
#include "dialogs/project/CadExportDlg.h"
#include "dialogs/project/CadExportMapDlg.h"
#include "dialogs/countermeasure/PrintInfoDlg.h"
#include "dialogs/countermeasure/PrintMapInfoDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "view/LiquidView.h"
#include "dialogs/project/SetPlaceSelectDlg.h"
#include "stage/InputBoxDlg.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/section/CmdAntei0CrackDlg.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcTypeDlg.h"
#include "dialogs/section/CmdFlAreaDlg.h"
#include "dialogs/section/CmdFlDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "dialogs/section/ResultList.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/project/SetLiquidPlaceDepthDlg.h"
#include "doc/LiquidDoc.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/Case.h"
#include "model/Data.h"
#include "stability/ArcPack.h"
#include "stability/CalcDriver.h"
#include "stability/PrmFlArea.h"
#include "stability/RepPoint.h"
#include "stability/ResultSelect.h"
#include "stability/Slice.h"
#include "stability/SpBlock.h"
#include "stage/SpreadHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

using testsupport::WindowDriver;
using Q = CCmdCommonQuakeBaseDlg;

// VELKO_GRAB_DIR=<folder> keeps a picture of the window to look at.
void GrabWindow(CWnd& window, const char* name)
{
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        if (QWidget* widget = CWidgetPeer::WidgetOf(&window))
            widget->grab().save(
                QString::fromLocal8Bit(grab) + QStringLiteral("/") + QString::fromUtf8(name) + QStringLiteral(".png"));
}

// A cell or an edit that shows a number (not empty, not a dash).
bool ShownNumber(const CString& text)
{
    bool ok = false;
    text.ToQString().trimmed().toDouble(&ok);
    return ok;
}

// The cells of a grid row typed in turn, column by column.
void JobTypeRow(CSpread7& grid, long row, std::initializer_list<std::pair<long, CString>> cells)
{
    for (const auto& [col, text] : cells)
        ASSERT_TRUE(grid.UserEdit(col, row, text)) << "row " << row << " column " << col;
}

// A dialog of one analysis point at a time, filled point by point with
// "次へ" between them and closed with OK.
void JobPageThroughPoints(CDialog& d, int points, const std::function<void(int)>& fill)
{
    WindowDriver w(d);
    for (int point = 0; point < points; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        ASSERT_NO_FATAL_FAILURE(fill(point));
        if (point + 1 < points)
            w.Click(CCmdLiquidPointDlg::IDC_NEXT);
    }
    w.Click(IDOK);
}

class LiquefactionJob : public JobFixture
{
protected:
    int Type() const { return m_type; }
    CPrmAnalyzeArray& Points() { return Core().m_Core.m_CoreLiquid.m_PrmAnalyzeArray; }
    CCase* Active() { return Stage().GetActiveCase(); }

    void HandOver();
    void JobSite();
    void Standard();
    void Earthquake();
    void AnalysisPoints();
    void HandBoring();
    void Layers();
    void Tests();
    void GroundTypes();
    void Judgement();
    void FlBoundaries();
    void FlValues();
    void Crack();
    void ArcRange();
    void Stability();
    void Settlement();
    void NewMeasure(int method, int type);
    void SandPiles();
    void SandPilesToATarget();
    void SheetPiles();
    void Placement();
    void PrintCase();
    void SaveCad();
    void PrintAndWord();
    void SaveCloseReopen();
    void PlanMap();

    // The analysis points read, typed and judged.
    void PointsJudged();
    // The job up to its saved end state, written to this file.
    void RunJob(const QString& project);

    jobrecords::Reference m_reference;
    QString m_project;
    int m_type = 8; // the design standard
};

void LiquefactionJob::HandOver()
{
    // The slope program starts the tool with its case's hand-over files.
    const QString folder = QFileInfo(m_project).absolutePath();
    const QString name = QFileInfo(m_project).completeBaseName();
    QDir().mkpath(folder);
    for (const auto& [from, ext] : jobrecords::HandOverFiles()) {
        const QString to = folder + QStringLiteral("/") + name + ext;
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
    Start({CString(u"-fromarn"), CString(folder), CString(name)});
    ASSERT_TRUE(m_app->IsFromArn());
    EXPECT_TRUE(m_frame->GetWindowText().ToQString().startsWith(name + QStringLiteral(".tvlq1 * - ")))
        << m_frame->GetWindowText().ToUtf8();
    ASSERT_EQ(Points().GetSize(), 0) << "a new project has no analysis points";
    ASSERT_NE(Active(), nullptr);
    ASSERT_GT(Active()->m_prmSection.danmenTikei.blocks.GetSize(), 0) << "the handed-over section has no soil blocks";
}

void LiquefactionJob::JobSite()
{
    using D = CCmdCommonJobsiteDlg;
    OnModal(D::IDD, [](CDialog& d) {
        d.SetDlgItemText(D::IDC_JOBNAME, CString(jobrecords::kJobName));
        d.SetDlgItemText(D::IDC_DISTRICT, CString(jobrecords::kDistrict));
        WindowDriver(d).Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"現場の設定(&J)..."});
    const CPrmJobsite& site = Core().m_Core.m_CoreCommon.m_PrmJobsite;
    ASSERT_EQ(site.m_strJobName, CString(jobrecords::kJobName));
    ASSERT_EQ(site.m_strDistrict, CString(jobrecords::kDistrict));
}

void LiquefactionJob::Standard()
{
    using D = CCmdCommonReferenceDlg;
    const int type = Type();
    OnModal(D::IDD, [type](CDialog& d) {
        WindowDriver w(d);
        w.Choose(D::IDC_STANDARD, type);
        w.Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"適用基準(&S)..."});
    ASSERT_EQ(Core().m_Core.GetType(), type);
}

void LiquefactionJob::Earthquake()
{
    const int type = Type();
    OnModal(jobrecords::QuakeDialogOf(type), [type](CDialog& d) {
        WindowDriver w(d);
        // The road standard by its zone, the building one by its magnitude
        // with the settlement computed.
        d.SetDlgItemText(Q::IDC_GMW, CString(u"9.8"));
        if (type == 9) {
            d.SetDlgItemText(Q::IDC_MAGNITUDE, CString(u"7.5"));
            w.Tick(Q::IDC_DCY, true);
        }
        for (const int combo : {int(Q::IDC_EPOCH), int(Q::IDC_PL), type == 8 ? int(Q::IDC_ZONE) : 0})
            if (combo != 0)
                w.Choose(combo, 1);
        w.Tick(Q::IDC_CLAY, true);
        w.Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"地震動(&Q)..."});
    CPrmQuake want;
    jobrecords::SetQuake(want, type);
    ASSERT_TRUE(Core().m_Core.m_CoreCommon.m_PrmQuake.IsSame(want)) << "the earthquake differs from what was typed";
}

void LiquefactionJob::AnalysisPoints()
{
    using D = CCmdLiquidPlaceDlg;
    Choose({u"液状化判定(&L)", u"解析地点(&P)..."});
    auto* dlg = dynamic_cast<D*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_NE(dlg, nullptr) << "the analysis points do not open";
    // The three boring files chosen at once.
    QString chosen;
    for (const QString& file : jobrecords::BoringFiles())
        chosen += file + QChar(0);
    AnswerFile(chosen);
    using Depth = CSetLiquidPlaceDepthDlg;
    OnModal(Depth::IDD, [](CDialog& d) {
        WindowDriver w(d);
        w.Click(Depth::IDC_DEPTH_30CM);
        w.Click(Depth::IDC_WATER_MAX);
        w.Click(IDOK);
    });
    WindowDriver w(*dlg);
    w.Click(D::IDC_BORING_READ);
    ASSERT_EQ(dlg->WorkingCopy().GetSize(), 3) << "the boring files were not read";
    // The fourth point typed by hand: its name and place.
    w.Click(D::IDC_ADD);
    ASSERT_EQ(dlg->WorkingCopy().GetSize(), 4);
    const jobrecords::HandPoint& hand = jobrecords::kHandPoint;
    for (const auto& [col, text] : jobrecords::HandPointPlace())
        ASSERT_TRUE(dlg->Grid().UserEdit(col, 4, text)) << "column " << col;
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_EQ(Points().GetSize(), 4);
    EXPECT_EQ(Points().GetAt(0)->Inspet().name(), CString(u"B-1"));
    EXPECT_EQ(Points().GetAt(3)->Inspet().name(), CString(hand.name));
}

void LiquefactionJob::HandBoring()
{
    using D = CCmdLiquidBoringDlg;
    Points().SetSelAnalyze(3);
    OnModal(D::IDD, [](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        ASSERT_EQ(dlg.GetDlgItem(D::IDC_NAME)->GetWindowText(), CString(jobrecords::kHandPoint.name));
        WindowDriver w(d);
        w.Tick(D::IDC_EDIT_INSPECT);
        dlg.SetDlgItemText(D::IDC_WATER, CString(jobrecords::kHandPoint.water));
        dlg.SetDlgItemText(D::IDC_WATER_REAL, CString(jobrecords::kHandPoint.water));
        using namespace boringtable;
        long row = 1;
        for (const jobrecords::Blow& b : jobrecords::HandBlows())
            JobTypeRow(dlg.Grid(), row++,
                {{ColDepth, jobrecords::Text(b.depth)}, {ColNInspect, jobrecords::Text(b.n)},
                    {ColN, jobrecords::Text(b.n)}});
        w.Click(IDOK);
    });
    Choose({u"液状化判定(&L)", u"柱状図(&B)..."});
    const CPrmBoring& b = Points().GetAt(3)->BoringInspect();
    ASSERT_EQ(b.GetSize(), int(jobrecords::HandBlows().size())) << "the typed N values did not reach the point";
}

void LiquefactionJob::Layers()
{
    using D = CCmdLiquidKhDlg;
    Points().SetSelAnalyze(0);
    OnModal(Type() == 9 ? UINT(CCmdLiquidKhArchDlg::IDD) : UINT(D::IDD), [](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        JobPageThroughPoints(d, 4, [&dlg](int point) {
            using namespace khtable;
            long row = 1;
            for (const jobrecords::Layer& l : jobrecords::LayersOf(point)) {
                // The layers read from a boring file have their depths.
                if (point == 3)
                    JobTypeRow(dlg.Grid(), row, {{ColDepth, jobrecords::Text(l.depth)}});
                JobTypeRow(dlg.Grid(), row++,
                    {{ColAge, jobrecords::Text(l.age)}, {ColSoil, jobrecords::Text(l.soil)},
                        {ColGmt, jobrecords::Text(l.gmt)}, {ColGmsat, jobrecords::Text(l.gmsat)}});
            }
        });
    });
    Choose({u"液状化判定(&L)", u"地層データ(&K)..."});
    for (int point = 0; point < 4; ++point) {
        const CPrmSoil& s = Points().GetAt(point)->SoilInspect();
        const auto layers = jobrecords::LayersOf(point);
        ASSERT_EQ(s.GetSize(), int(layers.size())) << "point " << point;
        for (int i = 0; i < s.GetSize(); ++i) {
            EXPECT_EQ(s.GetAt(i)->soilType, layers[i].soil) << "point " << point << " layer " << i;
            EXPECT_DOUBLE_EQ(s.GetAt(i)->gmt, layers[i].gmt) << "point " << point << " layer " << i;
        }
    }
}

void LiquefactionJob::Tests()
{
    using D = CCmdLiquidSoilDlg;
    Points().SetSelAnalyze(0);
    OnModal(D::IDD, [](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        JobPageThroughPoints(d, 4, [&dlg](int point) {
            using namespace testtable;
            long row = 1;
            for (const jobrecords::Sample& s : jobrecords::SamplesOf(point))
                JobTypeRow(dlg.Grid(), row++,
                    {{ColDepth, jobrecords::Text(s.depth)}, {ColFC, jobrecords::Text(s.fc)},
                        {ColIp, jobrecords::Text(s.ip)}, {ColD50, jobrecords::Text(s.d50)}});
        });
    });
    Choose({u"液状化判定(&L)", u"試験データ(&T)..."});
    for (int point = 0; point < 4; ++point)
        ASSERT_EQ(Points().GetAt(point)->test().GetSize(), int(jobrecords::SamplesOf(point).size())) << point;
}

void LiquefactionJob::GroundTypes()
{
    using D = CCmdLiquidGroundDlg;
    Points().SetSelAnalyze(0);
    const bool arch = Type() == 9;
    OnModal(arch ? UINT(CCmdLiquidGroundArchDlg::IDD) : UINT(D::IDD), [arch](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        JobPageThroughPoints(d, 4, [&dlg, arch](int) {
            // The building standard's design accelerations are the user's
            // (m/s2); the road standard's ground type is the core's.
            if (arch)
                JobTypeRow(dlg.CoefGrid(), 1,
                    {{1, jobrecords::Text(jobrecords::kAmax[0])}, {2, jobrecords::Text(jobrecords::kAmax[1])}});
        });
    });
    Choose({u"液状化判定(&L)", u"地盤種別(&G)..."});
    if (arch) {
        for (int point = 0; point < 4; ++point)
            ASSERT_DOUBLE_EQ(Points().GetAt(point)->Amax(1), jobrecords::kAmax[1] * 100) << "point " << point;
    }
}

void LiquefactionJob::Judgement()
{
    m_reference.Build(Core());
    const int* chosen = Core().m_Core.m_CoreCommon.m_PrmQuake.bQuake;
    Points().SetSelAnalyze(0);
    Choose({u"液状化判定(&L)", u"液状化の判定(&R)..."});
    auto* dlg = dynamic_cast<CCmdLiquidResultBaseDlg*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT));
    ASSERT_NE(dlg, nullptr) << "the judgement does not open";
    WindowDriver w(*dlg);
    for (int point = 0; point < 4; ++point) {
        SCOPED_TRACE(point);
        const CPrmAnapack& want = m_reference.Point(point);
        const LiquidResultVariant& v = dlg->Variant();
        std::vector<int> motions;
        for (int k = 0; k < v.slotCount; ++k) {
            if (!chosen[v.quakeSlots[k]])
                continue;
            motions.push_back(v.quakeSlots[k]);
            // Each motion's own table.
            w.Click(CCmdLiquidResultBaseDlg::IDC_QUAKE1 + k);
            ASSERT_EQ(dlg->GetQuakeCheck(), k);
            ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownFL(dlg->OneGrid(), want, v.quakeSlots[k]));
        }
        ASSERT_FALSE(motions.empty()) << "no motion is judged";
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownPL(dlg->PLGrid(), want, motions));
        if (point < 3)
            w.Click(CCmdLiquidResultBaseDlg::IDC_NEXT);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_RESULT));
}

void LiquefactionJob::Settlement()
{
    Points().SetSelAnalyze(0);
    if (Type() != 9) {
        // The road standard computes no settlement: the line says so.
        ExpectBox(u"選択中の設計基準「道路橋示方書");
        Choose({u"液状化判定(&L)", u"地盤の変位量(&Y)..."});
        ASSERT_EQ(Stage().GetSlot(CManageStage::SLOT_LIQUID_DE), nullptr);
        return;
    }
    using D = CCmdLiquidDcyArchDlg;
    Choose({u"液状化判定(&L)", u"地盤の変位量(&Y)..."});
    auto* dlg = dynamic_cast<D*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_DE));
    ASSERT_NE(dlg, nullptr) << "the settlement does not open";
    WindowDriver w(*dlg);
    double settles = 0;
    for (int point = 0; point < 4; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        for (int slot = 0; slot < 2; ++slot) {
            const auto* liquid = dynamic_cast<const CPrmLiquidArch2019*>(m_reference.Point(point).pLiquid(slot));
            ASSERT_NE(liquid, nullptr);
            ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownValue(SprGetText(&dlg->Total(slot), 1, 1),
                liquid->GetDcySum(), "settlement of motion " + std::to_string(slot)));
            settles += liquid->GetDcySum();
        }
        if (point < 3)
            w.Click(D::IDC_NEXT);
    }
    EXPECT_GT(settles, 0.0) << "the loose sand settles nowhere";
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_DE));
}

void LiquefactionJob::FlBoundaries()
{
    Choose({u"安定計算(&A)", u"FL値境界設定(&B)..."});
    auto* dlg = dynamic_cast<CCmdFlAreaDlg*>(Stage().GetSlot(CManageStage::SLOT_FL_AREA));
    ASSERT_NE(dlg, nullptr) << "the FL boundaries do not open";
    // One boundary clicked on the section at the crest's foot, one typed.
    dlg->Grid().UserPress(1, 1);
    Stage().ReceiveClickPosition(jobrecords::kFlBoundaries[0], 1.0, 0);
    ASSERT_EQ(dlg->Grid().DisplayText(1, 1), CString(u"20.000")) << "the click made no boundary";
    ASSERT_TRUE(dlg->Grid().UserEdit(1, 2, jobrecords::Text(jobrecords::kFlBoundaries[1])));
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_FL_AREA));
    const auto& lines = Active()->m_prmSection.danmenTikei.flArea.lines;
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_DOUBLE_EQ(lines.GetAt(0)->x, jobrecords::kFlBoundaries[0]);
    ASSERT_GT(Active()->m_prmSection.danmenTikei.flArea.areaBlocks.GetSize(), 1) << "the boundaries cut no areas";
}

void LiquefactionJob::FlValues()
{
    Choose({u"安定計算(&A)", u"FL値入力(&F)..."});
    auto* dlg = dynamic_cast<CCmdFlValueDlg*>(Stage().GetSlot(CManageStage::SLOT_FL_VALUE));
    ASSERT_NE(dlg, nullptr) << "the FL values do not open";
    // Every area picked on the section and its FL typed.
    CSpBlockArray& areas = Active()->m_prmSection.danmenTikei.flArea.areaBlocks;
    const int count = areas.GetSize();
    for (int i = 0; i < count; ++i) {
        const CDPointM inner = areas.GetAt(i)->innerPoint;
        Stage().ReceiveClickPosition(inner.x, inner.y, 0);
        ASSERT_EQ(int(dlg->Picks().size()), i + 1) << "area " << i << " was not picked";
        ASSERT_TRUE(dlg->Grid().UserEdit(3, i + 1, jobrecords::Text(jobrecords::FlOfArea(i)))) << "area " << i;
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_FL_VALUE));
    for (int i = 0; i < count; ++i)
        EXPECT_DOUBLE_EQ(areas.GetAt(i)->stratumProp.fl, jobrecords::FlOfArea(i)) << "area " << i;
}

void LiquefactionJob::Crack()
{
    Choose({u"安定計算(&A)", u"亀裂の設定(&K)..."});
    auto* dlg = Stage().GetSlot(CManageStage::SLOT_ANTEI0_CRACK);
    ASSERT_NE(dlg, nullptr) << "the crack setting does not open";
    // A crack of the constant depth the slope program handed over.
    WindowDriver(*dlg).Click(CCmdAntei0CrackDlg::IDC_CONSTANT);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_ANTEI0_CRACK));
}

void LiquefactionJob::ArcRange()
{
    Choose({u"安定計算(&A)", u"円弧範囲(&A)..."});
    auto* dlg = dynamic_cast<CCmdArcDlg*>(Stage().GetSlot(CManageStage::SLOT_ARC));
    ASSERT_NE(dlg, nullptr) << "the slip-circle range does not open";
    // The land-side slope's circles: centres above it, radii through the
    // sand below the levee.
    CCmdArcTypeDlg* page = dlg->Page(0);
    ASSERT_NE(page, nullptr);
    const auto& a = jobrecords::kArcRange;
    JobTypeRow(page->FirstGrid(), 1,
        {{1, jobrecords::Text(a.x[0])}, {2, jobrecords::Text(a.x[1])}, {3, jobrecords::Text(a.x[2])}});
    JobTypeRow(page->FirstGrid(), 2,
        {{1, jobrecords::Text(a.y[0])}, {2, jobrecords::Text(a.y[1])}, {3, jobrecords::Text(a.y[2])}});
    JobTypeRow(page->SecondGrid(), 1,
        {{1, jobrecords::Text(a.r[0])}, {2, jobrecords::Text(a.r[1])}, {3, jobrecords::Text(a.r[2])}});
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_ARC));
    const CArcPack& left = Active()->m_prmArc[0].packArea[0];
    ASSERT_EQ(left.bUseSide, 1);
    EXPECT_DOUBLE_EQ(left.setRadius.dRange2, a.r[1]);
}

void LiquefactionJob::Stability()
{
    // The core's circles for the same case, computed on a copy of it.
    CCase reference;
    reference.Copy(Active(), true);
    ASSERT_TRUE(reference.StartCalc(0)) << "the core does not compute the case";
    reference.m_prmResult[0].ResultShow(0);
    CResultInfo least;
    reference.m_prmResult[0].GetMinFs(0, 0, least);
    const int k = IsValidValue(least.minFs[0]) ? 0 : 1;
    ASSERT_TRUE(IsValidValue(least.minFs[k])) << "the core finds no circle";
    const CRepPoint& circle = *least.point[k];

    using D = CCmdResultDlg;
    long adopted = 0;
    OnModal(D::IDD, [&](CDialog& d) {
        auto& dlg = dynamic_cast<D&>(d);
        WindowDriver w(d);
        w.Click(D::IDC_CALC);
        CSpread7& g = dlg.ListGrid();
        ASSERT_GT(g.GetMaxRows(), 0) << "the list shows no circle";
        // The one circle adopted is the core's least, with its Fs.
        using L = CResultList;
        for (long r = 1; r <= g.GetMaxRows(); ++r)
            if (SprGetIntComma(&g, L::ColCheck, r) == 1) {
                ASSERT_EQ(adopted, 0) << "more than one circle is adopted";
                adopted = r;
            }
        ASSERT_GT(adopted, 0) << "no circle is adopted";
        ASSERT_NO_FATAL_FAILURE(
            jobrecords::ExpectShownValue(SprGetText(&g, L::ColFs, adopted), least.minFs[k], "the least Fs"));
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownValue(
            SprGetText(&g, L::ColX, adopted), circle.ptCenter.x, "the least circle's centre x"));
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownValue(
            SprGetText(&g, L::ColY, adopted), circle.ptCenter.y, "the least circle's centre y"));
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownValue(
            SprGetText(&g, L::ColRadius, adopted), circle.dRadius[0], "the least circle's radius"));
        w.Click(IDOK);
    });
    Choose({u"安定計算(&A)", u"計算結果(&O)..."});
    ASSERT_GT(adopted, 0) << "the result list did not run";
    ASSERT_TRUE(Active()->IsExistResult(0)) << "the case keeps no result";

    // The least circle runs below the handed-over water line: its slices
    // carry the pore water that line gives.
    CCalcDriver slices;
    slices.SetData(&reference.m_prmResult[0], &circle.lineSlide[0], 0, circle.ptCenter, 0);
    slices.CreateSliceList(0, k);
    slices.KeisanFs(0, k);
    const CSlice* total = slices.GetTotalData(0, k);
    ASSERT_NE(total, nullptr);
    EXPECT_GT(total->U, 0) << "the slices under the water line carry no pore water";
}

// A new improvement entry named as offered, of the method the radio
// button chooses (0: as it comes), selected after OK.
void LiquefactionJob::NewMeasure(int method, int type)
{
    const int before = Active()->m_measures.GetSize();
    OnModal(CInputBoxDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    Choose({u"対策工(&M)", u"改良仕様の設定(&S)..."});
    auto* methods = Stage().GetSlot(CManageStage::SLOT_MEASURE_MTD_SET);
    ASSERT_NE(methods, nullptr) << "\"改良仕様の設定\" does not open";
    WindowDriver(*methods).Click(CCmdMeasureMtdSetDlg::IDC_ADD);
    if (method != 0)
        WindowDriver(*methods).Click(method);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_MTD_SET));
    ASSERT_EQ(Active()->m_measures.GetSize(), before + 1);
    ASSERT_EQ(Active()->m_measures.GetSelMeasure()->type, type);
}

void LiquefactionJob::SandPiles()
{
    // A new improvement entry, sand compaction piles as it comes.
    ASSERT_NO_FATAL_FAILURE(NewMeasure(0, 1));
    // Its depth at the first point.
    Choose({u"対策工(&M)", u"改良深度(&D)..."});
    auto* depth = Stage().GetSlot(CManageStage::SLOT_MEASURE_MTD_DEPTH);
    ASSERT_NE(depth, nullptr) << "the improvement depth does not open";
    WindowDriver dw(*depth);
    OnModal(CSetPlaceSelectDlg::IDD, [](CDialog& d) {
        dynamic_cast<CSetPlaceSelectDlg&>(d).Grid().UserPress(1, 1);
        WindowDriver(d).Click(IDOK);
    });
    dw.Click(CCmdMeasureMtdDepthDlg::IDC_CHOOSE_POINT);
    depth->SetDlgItemText(CCmdMeasureMtdDepthDlg::IDC_TOP, CString(u"2.0"));
    depth->SetDlgItemText(CCmdMeasureMtdDepthDlg::IDC_BOTTOM, CString(u"8.0"));
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_MTD_DEPTH));
    const CPrmMeasure& m = *Active()->m_measures.GetSelMeasure();
    ASSERT_EQ(m.scp.anaID, Points().GetAt(0)->AnaID()) << "the sand piles are not at the first point";
    ASSERT_DOUBLE_EQ(m.scp.depthDw, 8.0);
    // Its conditions and spacing.
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"改良条件..."});
    {
        using S = CCmdMeasureScpSpecDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_SPEC);
        ASSERT_NE(d, nullptr) << "the sand-pile conditions do not open";
        d->SetDlgItemText(S::IDC_DS, CString(u"700"));
        WindowDriver(*d).Click(S::IDC_SQUARE);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_SPEC));
    ASSERT_DOUBLE_EQ(Active()->m_measures.GetSelMeasure()->scp.ds, 700);
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"打設間隔..."});
    {
        using S = CCmdMeasureScpDasetuDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_DASETU);
        ASSERT_NE(d, nullptr) << "the sand-pile spacing does not open";
        // Piles 700 mm across at a square spacing of 1.6 m.
        WindowDriver(*d).Click(S::IDC_INTERVAL_GIVEN);
        d->SetDlgItemText(S::IDC_GIVEN, jobrecords::Text(jobrecords::kScpSpacing));
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_DASETU));
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"計算結果..."});
    auto* result = dynamic_cast<CCmdMeasureScpResultDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(result, nullptr) << "the sand-pile result does not open";
    // Every N row inside the improved depth shows the core's design of the
    // same records: N before and to reach, the relative densities before
    // and after, and the replacement ratio, row by row in depth order.
    CManageCore reference;
    const CPrmMeasure& scp = jobrecords::DesignedMeasure(Core(), reference);
    CPrmMesScpRes want = scp.scpRes;
    CPrmAnapack* point = reference.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetAt(0);
    const double top = scp.scp.GetDepthUp(point), bottom = scp.scp.GetDepthDw(point);
    const CPrmBoring& plan = point->BoringPlan();
    std::vector<const tagMSCP_AS*> designed;
    for (int i = 0; i < want.GetScpAsByAs().GetSize() && i < plan.GetSize(); ++i) {
        const double depth = plan.GetAt(i)->depth;
        if (depth >= top - 1e-9 && depth <= bottom + 1e-9)
            designed.push_back(want.GetScpAsByAs().GetAt(i));
    }
    ASSERT_GE(designed.size(), 5u) << "the core improves too few rows";
    CSpread7& g = result->GetPage(0)->RatioGrid();
    size_t next = 0;
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
        if (SprGetText(&g, 19, r).ToQString().trimmed().isEmpty())
            continue;
        SCOPED_TRACE("row " + std::to_string(r));
        ASSERT_LT(next, designed.size()) << "the result shows more improved rows than the core designs";
        const tagMSCP_AS& a = *designed[next++];
        const std::pair<long, double> cells[] = {{6, a.N0}, {7, a.targetN}, {13, a.Dr0}, {17, a.Dr1}, {19, a.as}};
        for (const auto& [col, value] : cells)
            ASSERT_NO_FATAL_FAILURE(
                jobrecords::ExpectShownValue(SprGetText(&g, col, r), value, "column " + std::to_string(col)));
    }
    EXPECT_EQ(next, designed.size()) << "the result shows fewer improved rows than the core designs";
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_RESULT));
}

// Sand piles at the second point whose spacing follows from a target FL,
// the point chosen in the picker by a click on its row.
void LiquefactionJob::SandPilesToATarget()
{
    ASSERT_NO_FATAL_FAILURE(NewMeasure(0, 1));
    Choose({u"対策工(&M)", u"改良深度(&D)..."});
    auto* depth = dynamic_cast<CCmdMeasureMtdDepthDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_MTD_DEPTH));
    ASSERT_NE(depth, nullptr) << "the improvement depth does not open";
    WindowDriver dw(*depth);
    OnModal(CSetPlaceSelectDlg::IDD, [](CDialog& d) {
        WindowDriver w(d);
        w.ClickCell(CSetPlaceSelectDlg::IDC_LIST, 2, 2);
        w.Click(IDOK);
    });
    dw.Click(CCmdMeasureMtdDepthDlg::IDC_CHOOSE_POINT);
    ASSERT_EQ(Active()->m_measures.GetSelMeasure()->scp.anaID, Points().GetAt(1)->AnaID())
        << "the piles are not at the point whose row was clicked";
    dw.Type(CCmdMeasureMtdDepthDlg::IDC_TOP, QStringLiteral("2.0"));
    dw.Type(CCmdMeasureMtdDepthDlg::IDC_BOTTOM, QStringLiteral("8.0"));
    dw.Key(CCmdMeasureMtdDepthDlg::IDC_BOTTOM, Qt::Key_Tab);
    // The point's layers judged on the standard's first motion, and its khg.
    CString khg;
    depth->GetDlgItemText(CCmdMeasureMtdDepthDlg::IDC_KHG, khg);
    EXPECT_FALSE(khg.IsEmpty()) << "no khg of level 2 type I";
    EXPECT_TRUE(SprGetText(&depth->Grid(), 10, SS_HEADER).ToQString().contains(QStringLiteral("(タイプⅠ)")))
        << SprGetText(&depth->Grid(), 10, SS_HEADER).ToUtf8();
    int judged = 0;
    for (long r = 1; r <= depth->Grid().GetMaxRows(); ++r)
        judged += ShownNumber(SprGetText(&depth->Grid(), 10, r)) ? 1 : 0;
    EXPECT_GE(judged, 5) << "the depth grid shows no FL";
    GrabWindow(*depth, "depth");
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_MTD_DEPTH));

    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"改良条件..."});
    {
        using S = CCmdMeasureScpSpecDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_SPEC);
        ASSERT_NE(d, nullptr) << "the sand-pile conditions do not open";
        WindowDriver(*d).Type(S::IDC_DS, QStringLiteral("700"));
        WindowDriver(*d).Click(S::IDC_SQUARE);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_SPEC));

    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"打設間隔..."});
    {
        using S = CCmdMeasureScpDasetuDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_DASETU);
        ASSERT_NE(d, nullptr) << "the sand-pile spacing does not open";
        WindowDriver w(*d);
        w.Click(S::IDC_FROM_RATIO);
        w.Click(S::IDC_FROM_TARGET);
        w.Type(S::IDC_TARGET_FL, QStringLiteral("1.2"));
        w.Focus(S::IDC_STEP);
        CString as, x1;
        d->GetDlgItemText(S::IDC_TARGET_RATIO, as);
        d->GetDlgItemText(S::IDC_INTERVAL, x1);
        ASSERT_TRUE(ShownNumber(as)) << "no replacement ratio for the target: " << as.ToUtf8();
        ASSERT_TRUE(ShownNumber(x1)) << "no spacing for the target: " << x1.ToUtf8();
        // ds 700 mm: As = 0.3848 m2, square layout x1 = √(As/as).
        EXPECT_NEAR(x1.ToQString().toDouble(), std::sqrt(0.3848 / as.ToQString().toDouble()), 0.002);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_DASETU));

    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"計算結果..."});
    auto* result = dynamic_cast<CCmdMeasureScpResultDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(result, nullptr) << "the sand-pile result does not open";
    int ratios = 0;
    CSpread7& g = result->GetPage(0)->RatioGrid();
    for (long r = 1; r <= g.GetMaxRows(); ++r)
        ratios += ShownNumber(SprGetText(&g, 19, r)) ? 1 : 0;
    EXPECT_GE(ratios, 5) << "the improved N page shows no replacement ratio";
    WindowDriver(*result).Choose(CCmdMeasureScpResultDlg::IDC_TAB, 1);
    CSpread7& strength = result->GetPage(1)->StrengthGrid();
    EXPECT_TRUE(SprGetText(&strength, 10, SS_HEADER).ToQString().contains(QStringLiteral("(タイプⅠ)")));
    int fl = 0;
    for (long r = 1; r <= strength.GetMaxRows(); ++r)
        fl += ShownNumber(SprGetText(&strength, 10, r)) ? 1 : 0;
    EXPECT_GE(fl, 5) << "the design strength page shows no FL after the improvement";
    GrabWindow(*result, "scp-result");
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_RESULT));
}

void LiquefactionJob::SheetPiles()
{
    // A second improvement entry, made a sheet-pile wall.
    ASSERT_NO_FATAL_FAILURE(NewMeasure(CCmdMeasureMtdSetDlg::IDC_SHEET_PILE, 4));

    // The wall at the land-side toe, its passive ground before it, the
    // levee behind it and the passive side's layers from the section: the
    // sand above the clay is the upper layer of the support depth, the clay
    // bears the reaction, and the sand's liquefaction resistance FLB is
    // typed.
    const auto& levee = jobrecords::kWallLevee;
    const WallPlace place {
        jobrecords::kWall.passiveX, jobrecords::kWall.driveX, levee.bu, levee.bb, levee.h, levee.n, levee.gt};
    ASSERT_NO_FATAL_FAILURE(EnterWallPlace(place, [](WindowDriver&, CSpread7& g) {
        ASSERT_EQ(g.GetMaxRows(), 3) << "the section's fill, sand and clay at the wall";
        using T = CArwSoilTable;
        g.UserPress(T::COL_SUPPORT, 2);
        g.UserPress(T::COL_REACTION, 3);
        ASSERT_TRUE(g.UserEdit(T::COL_FLB, 2, jobrecords::Text(jobrecords::kWallLevee.flb)));
    }));

    // The design seismic coefficient, and kH given for the clay, the one
    // layer that bears the reaction.
    Choose({u"対策工(&M)", u"矢板工法", u"地盤反力係数..."});
    auto* ground = dynamic_cast<CCmdMeasureArwGroundDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_GROUND));
    ASSERT_NE(ground, nullptr) << "the subgrade reaction does not open";
    WindowDriver(*ground).Type(CCmdMeasureArwGroundDlg::IDC_K, jobrecords::Text(jobrecords::kWallLevee.k).ToQString());
    CSpread7& kh = ground->Grid();
    ASSERT_EQ(kh.GetMaxRows(), 2) << "the sand and the clay below the support depth";
    EXPECT_FALSE(kh.CanEdit(CArwGroundTable::COL_KH_METHOD, 1)) << "the sand bears no reaction";
    ASSERT_TRUE(kh.UserEdit(CArwGroundTable::COL_KH_METHOD, 2, CString(u"指定")));
    ASSERT_TRUE(kh.UserEdit(CArwGroundTable::COL_KH, 2, jobrecords::Text(jobrecords::kWallLevee.kh)));
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_GROUND));

    // Its section ticked in the catalogue, and the reduction rate given.
    Choose({u"対策工(&M)", u"矢板工法", u"鋼矢板の選択..."});
    auto* select = dynamic_cast<CCmdMeasureArwSelectDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_SELECT));
    ASSERT_NE(select, nullptr) << "the steel selection does not open";
    static_cast<CCmdMeasureArwSelectSelDlg*>(select->GetPage(CCmdMeasureArwSelectDlg::PAGE_LIST))
        ->Grid()
        .UserPress(1, jobrecords::kWall.steelRow);
    select->SelectPage(CCmdMeasureArwSelectDlg::PAGE_CORROSION);
    {
        using C = CCmdMeasureArwSelectCondDlg;
        WindowDriver w(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_CORROSION));
        w.Click(C::IDC_GIVEN);
        w.Type(C::IDC_ETA_GIVEN, jobrecords::Text(jobrecords::kWall.eta).ToQString());
        w.Focus(C::IDC_T1);
        // The joint efficiencies of I for both uses and of Z for the stress.
        auto& cond = dynamic_cast<C&>(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_CORROSION));
        const auto& e = jobrecords::kWall;
        for (const auto& [col, row, value] :
            {std::tuple {3L, 1L, e.jointI}, std::tuple {3L, 2L, e.jointI}, std::tuple {4L, 2L, e.jointZ}})
            ASSERT_TRUE(cond.UseGrid().UserEdit(col, row, jobrecords::Text(value))) << col << "," << row;
    }
    select->SelectPage(CCmdMeasureArwSelectDlg::PAGE_VALUES);
    {
        // The elastic modulus and the allowable stress.
        WindowDriver w(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_VALUES));
        w.Type(CCmdMeasureArwSelectSetDlg::IDC_E, jobrecords::Text(jobrecords::kWall.e).ToQString());
        w.Type(CCmdMeasureArwSelectSetDlg::IDC_SIGMA, jobrecords::Text(jobrecords::kWall.sigmaA).ToQString());
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_SELECT));
    const CPrmMeasure& wall = *Active()->m_measures.GetSelMeasure();
    ASSERT_DOUBLE_EQ(wall.arw.etaValue, jobrecords::kWall.eta);

    // The result shows the core's design of the same records.
    CManageCore reference;
    const CPrmMeasure& want = jobrecords::DesignedMeasure(Core(), reference);
    ASSERT_EQ(want.arwRes.messages.GetSize(), 0)
        << "the core does not design the wall: " << jobrecords::Joined(want.arwRes.messages);
    Choose({u"対策工(&M)", u"矢板工法", u"計算結果..."});
    auto* result = dynamic_cast<CCmdMeasureArwResultDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_RESULT));
    ASSERT_NE(result, nullptr) << "the sheet-pile result does not open";
    const CPrmMesArwResValue& v = want.arwRes.values;
    EXPECT_EQ(SprGetText(&result->SectionGrid(), 1, 1), want.arwRes.steel.strName);
    const struct
    {
        CSpread7& grid;
        long col, row;
        double value;
        const char* what;
    } shown[] = {
        {result->SectionGrid(), 8, 1, v.lr, "the required embedment"},
        {result->SectionGrid(), 10, 1, v.l, "the embedment"},
        {result->SectionGrid(), 11, 1, v.L, "the total length"},
        {result->MaxGrid(), 1, 1, v.deltaMax, "the largest displacement"},
        {result->MaxGrid(), 1, 2, v.Mmax, "the largest moment"},
        {result->CheckGrid(), 1, 1, v.sgm, "the stress"},
        {result->CheckGrid(), 3, 1, v.sgmA, "the allowable stress"},
    };
    for (const auto& s : shown) {
        ASSERT_TRUE(IsValidValue(s.value)) << "the core has no value for " << s.what;
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownValue(SprGetText(&s.grid, s.col, s.row), s.value, s.what));
    }
    // The wall a designer would build passes its stress check.
    EXPECT_EQ(SprGetText(&result->CheckGrid(), 4, 1), CString(u"OK")) << "σ " << v.sgm << " against σa " << v.sgmA;
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_RESULT));
}

void LiquefactionJob::Placement()
{
    // The wall is selected now; the sand piles' menu opens for the sand
    // piles all the same.
    ASSERT_EQ(Active()->m_measures.GetSelMeasure()->type, 4);
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"計算結果..."});
    ASSERT_NE(Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT), nullptr)
        << "the sand-pile result does not open while the wall is selected";
    ASSERT_EQ(Active()->m_measures.GetSelMeasure()->type, 1);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_RESULT));

    // The sand piles placed for the stability check: the improvement spec and
    // its point chosen among those offered, the first pile and the spans
    // typed.
    Choose({u"対策工(&M)", u"対策工の配置(&P)..."});
    using A = CCmdAnteiAllMesDlg;
    CDialog* place = Stage().GetSlot(CManageStage::SLOT_ANTEI_ALL_MES);
    ASSERT_NE(place, nullptr) << "the placement does not open";
    {
        WindowDriver w(*place);
        w.Choose(A::IDC_METHOD_NAME, 0);
        CString point, diameter;
        place->GetDlgItemText(A::IDC_POINT_NAME, point);
        place->GetDlgItemText(A::IDC_DIAMETER, diameter);
        EXPECT_EQ(point, Points().GetAt(0)->Name()) << "the sand piles' point from the depth dialog";
        EXPECT_EQ(diameter, CString(u"700 mm）"));
        w.Type(A::IDC_X, jobrecords::Text(jobrecords::kScpPlace.x).ToQString());
        w.Focus(A::IDC_SPANS);
        place->SetDlgItemText(A::IDC_SPANS, CString(QString::number(jobrecords::kScpPlace.spans)));
        w.Focus(A::IDC_X);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_ANTEI_ALL_MES));
    const CPrmMeasure& piles = *Active()->m_measures.GetSelMeasure();
    ASSERT_EQ(piles.type, 1);
    EXPECT_DOUBLE_EQ(piles.scp.haichiX, jobrecords::kScpPlace.x);
    EXPECT_EQ(piles.scp.spanCount, jobrecords::kScpPlace.spans);
}

void LiquefactionJob::PrintCase()
{
    // "印刷プレビュー" of the main window: nothing is chosen, so the case's
    // stability report items come first, all ticked, then the pages.
    auto tickAll = [](CDialog& d) {
        auto& items = dynamic_cast<CPrintMeasureInfoDlg&>(d);
        WindowDriver(*items.GetPage(0)).Click(CPrintMeasureInfoChildDlg::IDC_ALL_ON);
        WindowDriver(d).Click(IDOK);
    };
    OnModal(CPrintMeasureInfoDlg::IDD, tickAll);
    int pages = 0;
    OnModal(CPrintPreviewDlg::IDD, [&pages](CDialog& d) {
        pages = dynamic_cast<CPrintPreviewDlg&>(d).Paging().PageCount();
        // VELKO_GRAB_DIR=<folder> keeps a picture of the preview.
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
            d.Widget()->resize(900, 1000);
            d.Widget()->grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/liquefaction-case-preview.png"));
        }
        WindowDriver(d).Click(IDCANCEL);
    });
    Choose({u"ファイル(&F)", u"印刷プレビュー(&V)"});
    ASSERT_GT(pages, 1) << "the preview of the case shows no pages";

    // "Word出力" of the menu offers the items again, the choice made before
    // ticked, and writes the case's report; LibreOffice reads it.
    OnModal(CPrintMeasureInfoDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    const QString docx = Path(QStringLiteral("case.docx"));
    AnswerFile(docx);
    ExpectBox(u"Word出力しました");
    Choose({u"ファイル(&F)", u"Word出力(&W)..."});
    ASSERT_TRUE(QFile::exists(docx)) << "the case's Word report was not written";
    QByteArray out;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, Path(QStringLiteral("case-word")), &out, &error)) << error.toStdString();
    EXPECT_GT(jobrecords::ExpectPagesDrawn(Path(QStringLiteral("case-word/case.pdf")), "the case's Word report"), 0);
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        QFile::copy(docx, QString::fromLocal8Bit(grab) + QStringLiteral("/liquefaction-case.docx"));
}

void LiquefactionJob::SaveCad()
{
    // The layers as offered, then the file chosen and written.
    const QString dxf = Path(QStringLiteral("section.dxf"));
    OnModal(CCadLayerDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    OnModal(CCadExportDlg::IDD, [](CDialog& d) {
        WindowDriver w(d);
        w.Click(CCadFileDlg::IDC_BROWSE);
        w.Click(IDOK);
    });
    AnswerFile(dxf);
    Choose({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"保存"});
    ASSERT_TRUE(QFile::exists(dxf)) << "the drawing was not written";
    // ezdxf reads it: the three strata with their names, the water level,
    // the FL boundaries and values, and the circles of the result.
    std::map<QString, int> entities;
    for (const QString& line : jobrecords::DxfLayerCounts(dxf).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        entities[line.section(QLatin1Char(' '), 0, 0)] = line.section(QLatin1Char(' '), 1).toInt();
    const std::pair<const char*, int> expected[]
        = {{"STRATUM", 3}, {"SOIL_NAME", 3}, {"WATER", 1}, {"FL_BORDER", 2}, {"FL_VALUE", 3}, {"SLIP_CIRCLE", 1}};
    for (const auto& [layer, least] : expected)
        EXPECT_GE(entities[QString::fromLatin1(layer)], least) << "entities on the layer " << layer;
}

void LiquefactionJob::PrintAndWord()
{
    using R = CCmdLiquidResultBaseDlg;
    using P = CPrintPreviewDlg;
    Points().SetSelAnalyze(0);
    // The judgement's "印刷" previews the report; its "印刷" prints it.
    m_pdf = Path(QStringLiteral("report.pdf"));
    OnModal(P::IDD, [](CDialog& d) { WindowDriver(d).Click(P::IDC_PRINT); });
    Choose({u"液状化判定(&L)", u"液状化の判定(&R)..."});
    auto* dlg = dynamic_cast<R*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT));
    ASSERT_NE(dlg, nullptr) << "the judgement does not open";
    WindowDriver(*dlg).Click(R::IDC_PRINT);
    Settle();
    ASSERT_TRUE(QFile::exists(m_pdf)) << "the report was not printed";
    // Its "Word出力" writes the same report as a Word document.
    const QString docx = Path(QStringLiteral("report.docx"));
    OnModal(P::IDD, [](CDialog& d) { WindowDriver(d).Click(P::IDC_WORD); });
    ExpectBox(u"Wordに印刷帳票を出力します", IDYES);
    AnswerFile(docx);
    ExpectBox(u"Word出力しました");
    WindowDriver(*dlg).Click(R::IDC_PRINT);
    Settle();
    ASSERT_TRUE(QFile::exists(docx)) << "the Word report was not written";
    // VELKO_GRAB_DIR=<folder> keeps the reports to look at.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        for (const QString& file : {m_pdf, docx})
            QFile::copy(file,
                QString::fromLocal8Bit(grab) + QStringLiteral("/liquefaction-") + QString::number(Type())
                    + QStringLiteral("-") + QFileInfo(file).fileName());
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_RESULT));
    m_pdf.clear();

    // Both hold the job, the standard and the core's numbers of the point.
    const CString standard = CData::GetRefTitle(Type());
    const CPrmAnapack& point = m_reference.Point(0);
    std::vector<int> motions;
    for (int slot = 0; slot < 4; ++slot)
        if (Core().m_Core.m_CoreCommon.m_PrmQuake.bQuake[slot] && point.pLiquid(slot))
            motions.push_back(slot);
    const QString printed = Path(QStringLiteral("report.pdf"));
    ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectReportText(
        testsupport::PdfLayoutText(printed), standard, point, motions, "the printed report"));
    const int pages = jobrecords::ExpectPagesDrawn(printed, "the printed report");
    QByteArray out;
    QString error;
    ASSERT_TRUE(testsupport::OfficeToPdf(docx, Path(QStringLiteral("word")), &out, &error)) << error.toStdString();
    const QString converted = Path(QStringLiteral("word/report.pdf"));
    ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectReportText(
        testsupport::PdfLayoutText(converted), standard, point, motions, "the Word report"));
    EXPECT_GE(jobrecords::ExpectPagesDrawn(converted, "the Word report"), pages / 2);
}

void LiquefactionJob::SaveCloseReopen()
{
    // The handed-over case's project is saved where the hand-over named it.
    Choose({u"ファイル(&F)", u"上書き保存(&S)\tCtrl+S"});
    ASSERT_TRUE(QFile::exists(m_project)) << "the project was not written";
    // The file holds the project as it is on the screen.
    CManageCore saved;
    ASSERT_NO_FATAL_FAILURE(jobrecords::ReadProject(m_project, saved));
    ASSERT_TRUE(Core().m_Core.IsSame(&saved.m_Core))
        << "the saved file differs from the project in " << jobrecords::PartsThatDiffer(Core().m_Core, saved.m_Core);
    Choose({u"ファイル(&F)", u"新規作成(&N)\tCtrl+N"});
    ASSERT_EQ(Points().GetSize(), 0) << "the project was not closed";
    AnswerFile(m_project);
    Choose({u"ファイル(&F)", u"開く(&O)...\tCtrl+O"});
    ASSERT_TRUE(Core().m_Core.IsSame(&saved.m_Core)) << "the reopened project differs from the saved one in "
                                                     << jobrecords::PartsThatDiffer(Core().m_Core, saved.m_Core);
    ASSERT_FALSE(m_app->GetDocument()->IsModified());
}

void LiquefactionJob::PlanMap()
{
    // The map centred on the typed point: its latitude and longitude through
    // the coordinate dialog's converter into the map's centre, at 1:25,000.
    using C = CCmdCommonCoordDlg;
    const jobrecords::HandPoint& hand = jobrecords::kHandPoint;
    OnModal(C::IDD, [&hand](CDialog& d) {
        WindowDriver w(d);
        // Each field's text selected, then typed over.
        auto typeOver = [&w](int id, const QString& text) {
            w.Key(id, Qt::Key_A, Qt::ControlModifier);
            w.Type(id, text);
        };
        for (int i = 0; i < 3; ++i) {
            typeOver(C::IDC_LAT_D + i, QString::fromUtf16(hand.lat[i]));
            typeOver(C::IDC_LON_D + i, QString::fromUtf16(hand.lon[i]));
        }
        w.Click(C::IDC_TO_XY);
        CString x, y;
        d.GetDlgItemText(C::IDC_X, x);
        d.GetDlgItemText(C::IDC_Y, y);
        ASSERT_FALSE(x.IsEmpty());
        typeOver(C::IDC_CENTER_X, x.ToQString());
        typeOver(C::IDC_CENTER_Y, y.ToQString());
        w.Choose(C::IDC_SCALE, 15);
        w.Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"座標系(&X)..."});
    ASSERT_EQ(Core().GetMapScale(), 15);

    // "平面図" shows the map of the common conditions with the four points
    // where the view's transform puts their places.
    Choose({u"表示(&V)", u"平面図(&M)"});
    QMainWindow* window = m_frame->MainWindow();
    window->resize(1280, 800);
    window->show();
    Settle();
    CLiquidView* view = m_app->GetView();
    QWidget* widget = CWidgetPeer::WidgetOf(view);
    ASSERT_NE(widget, nullptr);
    const QImage shown = widget->grab().toImage();
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        window->grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/liquefaction-") + QString::number(Type())
            + QStringLiteral("-plan-map.png"));
    auto at = [&](int i) {
        CGeoMapXY xy;
        Core().m_Core.m_GeoMap.BLtoXY(Points().GetAt(i)->BL(), xy);
        return CPoint(view->m_drawInfo.ConvX(xy.m_dY), view->m_drawInfo.ConvY(xy.m_dX));
    };
    ASSERT_EQ(Points().GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        const CPrmAnapack& point = *Points().GetAt(i);
        const CPoint p = at(i);
        ASSERT_TRUE(shown.rect().contains(p.x, p.y)) << "point " << i + 1 << " is off the view";
        const QColor fill = point.Inspet().bConfirm() ? QColor(255, 128, 0) : QColor(64, 128, 64);
        EXPECT_EQ(shown.pixelColor(p.x, p.y), fill) << "no symbol at point " << i + 1;
    }

    // "印刷" of the map with the PL map ticked, the sheet never placed and
    // the case's report chosen before: the page is the PL map, its points
    // in their PL colours in the middle of the sheet.
    m_pdf = Path(QStringLiteral("pl-map.pdf"));
    Choose({u"ファイル(&F)", u"印刷(&P)...\tCtrl+P"});
    auto* items = dynamic_cast<CPrintInfoDlg*>(Stage().GetSlot(CManageStage::SLOT_PRINT_INFO));
    ASSERT_NE(items, nullptr) << "the map's print items do not open";
    WindowDriver pick(*items);
    for (int box : {CPrintInfoDlg::IDC_GAMEN, CPrintInfoDlg::IDC_HAZARD_TOPO, CPrintInfoDlg::IDC_HAZARD_GRADE1,
             CPrintInfoDlg::IDC_HAZARD_GRADE2, CPrintInfoDlg::IDC_HAZARD_GRADE3})
        pick.Tick(box, false);
    pick.Tick(CPrintInfoDlg::IDC_PL_MAP);
    pick.Click(IDOK);
    Settle();
    ASSERT_TRUE(QFile::exists(m_pdf)) << "the PL map was not printed";
    m_pdf.clear();
    {
        QString error;
        const QImage page = testsupport::RenderPdfPage(Path(QStringLiteral("pl-map.pdf")), 1, 50, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        EXPECT_EQ(testsupport::PdfLayoutText(Path(QStringLiteral("pl-map.pdf"))).count(QStringLiteral("PL値")), 1)
            << "the page is not the PL map";
        // Coloured marks in the middle half of the page, away from the
        // legend, the north arrow and the scale bar in its corners.
        int marks = 0;
        for (int y = page.height() / 4; y < page.height() * 3 / 4; ++y)
            for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x) {
                const QColor c = page.pixelColor(x, y);
                marks += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
            }
        EXPECT_GT(marks, 4) << "no point is printed in the middle of the PL map";
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            QFile::copy(Path(QStringLiteral("pl-map.pdf")),
                QString::fromLocal8Bit(grab) + QStringLiteral("/liquefaction-pl-map.pdf"));
    }

    // The map sheet placed by a click on the second point, with the map
    // paper's mouse input on.
    using M = CPrintMapInfoDlg;
    Choose({u"表示(&V)", u"マップの用紙設定(&P)..."});
    auto* paper = dynamic_cast<M*>(Stage().GetSlot(CManageStage::SLOT_PRINT_MAP_INFO));
    ASSERT_NE(paper, nullptr) << "the map paper dialog does not open";
    WindowDriver(*paper).Tick(M::IDC_MOUSE);
    const CPoint second = at(1);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(second.x, second.y), widget->mapToGlobal(QPointF(second.x, second.y)),
            Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &click);
    }
    CGeoMapXY place;
    Core().m_Core.m_GeoMap.BLtoXY(Points().GetAt(1)->BL(), place);
    const tagPRINTINFO& sheet = Core().m_Core.m_PrintInfo;
    // Within the metres of a pixel at 1:25,000 (and the dialog's rounding).
    EXPECT_NEAR(sheet.CenterX(), place.m_dX, 10.0);
    EXPECT_NEAR(sheet.CenterY(), place.m_dY, 10.0);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_PRINT_MAP_INFO));

    // "平面図の保存" writes the sheet's map: ezdxf reads the points and
    // their names on their layers.
    const QString dxf = Path(QStringLiteral("plan-map.dxf"));
    OnModal(CSetCadLayerSelectDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    OnModal(CCadExportMapDlg::IDD, [](CDialog& d) {
        WindowDriver w(d);
        w.Click(CCadFileDlg::IDC_BROWSE);
        w.Click(IDOK);
    });
    AnswerFile(dxf);
    Choose({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"平面図の保存"});
    ASSERT_TRUE(QFile::exists(dxf)) << "the map's drawing was not written";
    std::map<QString, int> entities;
    for (const QString& line : jobrecords::DxfLayerCounts(dxf).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        entities[line.section(QLatin1Char(' '), 0, 0)] = line.section(QLatin1Char(' '), 1).toInt();
    EXPECT_GE(entities[QStringLiteral("PLACE")], 4) << "the points' layer";
    EXPECT_GE(entities[QStringLiteral("PLACE_TEXT")], 4) << "the points' names";
    Choose({u"表示(&V)", u"断面図(&S)"});
}

void LiquefactionJob::PointsJudged()
{
    JOB_STEP("解析地点", AnalysisPoints());
    JOB_STEP("柱状図", HandBoring());
    JOB_STEP("地層データ", Layers());
    JOB_STEP("試験データ", Tests());
    JOB_STEP("地盤種別", GroundTypes());
    JOB_STEP("液状化の判定", Judgement());
}

void LiquefactionJob::RunJob(const QString& project)
{
    m_project = project;
    JOB_STEP("引き渡し", HandOver());
    JOB_STEP("現場の設定", JobSite());
    JOB_STEP("適用基準", Standard());
    JOB_STEP("地震動", Earthquake());
    PointsJudged();
    if (HasFatalFailure())
        return;
    JOB_STEP("地盤の変位量", Settlement());
    JOB_STEP("FL値境界設定", FlBoundaries());
    JOB_STEP("FL値入力", FlValues());
    JOB_STEP("亀裂の設定", Crack());
    JOB_STEP("円弧範囲", ArcRange());
    JOB_STEP("計算結果", Stability());
    JOB_STEP("印刷・Word出力", PrintAndWord());
    JOB_STEP("CAD保存", SaveCad());
    JOB_STEP("サンドコンパクションパイル工法", SandPiles());
    JOB_STEP("矢板工法", SheetPiles());
    JOB_STEP("対策工の配置", Placement());
    JOB_STEP("ファイルの印刷", PrintCase());
    JOB_STEP("保存・再読込", SaveCloseReopen());
    // After the save: the map's steps leave the saved project as it is.
    JOB_STEP("平面図", PlanMap());
}

} // namespace

// The sample project shipped beside the program: the road standard's end
// state of the job.
static QString JobSamplePath()
{
    return testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1");
}

class LiquefactionStandards : public LiquefactionJob, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        LiquefactionJob::SetUp();
        m_type = GetParam();
    }
};

TEST_P(LiquefactionStandards, RunsThroughTheWindows)
{
    const QString project = Path(QStringLiteral("job/sample-liquefaction.tvlq1"));
    RunJob(project);
    // VELKO_WRITE_SAMPLE=<folder> writes the end state as the sample project.
    const QByteArray sampleDir = qgetenv("VELKO_WRITE_SAMPLE");
    if (!HasFailure() && Type() == 8 && !sampleDir.isEmpty()) {
        const QString sample = QString::fromLocal8Bit(sampleDir) + QStringLiteral("/sample-liquefaction.tvlq1");
        QFile::remove(sample);
        ASSERT_TRUE(QFile::copy(project, sample)) << sample.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Standards, LiquefactionStandards, ::testing::Values(8, 9),
    [](const ::testing::TestParamInfo<int>& info) { return info.param == 8 ? "RoadH29" : "Arch2019"; });

// The road standard's job.
using LiquefactionSample = LiquefactionJob;

TEST_F(LiquefactionSample, TheJobTwiceInOneProcessWritesTheSameBytes)
{
    RunJob(Path(QStringLiteral("first/sample-liquefaction.tvlq1")));
    ASSERT_FALSE(HasFailure());
    Quit();
    RunJob(Path(QStringLiteral("second/sample-liquefaction.tvlq1")));
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(testsupport::ReadFile(Path(QStringLiteral("first/sample-liquefaction.tvlq1"))),
        testsupport::ReadFile(Path(QStringLiteral("second/sample-liquefaction.tvlq1"))));
}

TEST_F(LiquefactionSample, TheShippedSampleIsTheJobsEndStateAndOpensFromTheCommandLine)
{
    ASSERT_TRUE(QFile::exists(JobSamplePath())) << JobSamplePath().toStdString();
    const QString project = Path(QStringLiteral("job/sample-liquefaction.tvlq1"));
    RunJob(project);
    ASSERT_FALSE(HasFailure());
    CManageCore end;
    jobrecords::ReadProject(project, end);
    Quit();
    // The program started with the sample opens it without a message.
    RunStep("サンプルを開く", [&] { Start({CString(JobSamplePath())}); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), CString(JobSamplePath()));
    EXPECT_TRUE(m_frame->GetWindowText().ToQString().startsWith(QStringLiteral("sample-liquefaction.tvlq1 - ")))
        << m_frame->GetWindowText().ToUtf8();
    // VELKO_GRAB_DIR=<folder> keeps a picture of the window with the sample.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
        QMainWindow* window = m_frame->MainWindow();
        window->resize(1280, 800);
        window->show();
        Settle();
        window->grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/sample-liquefaction.png"));
    }
    EXPECT_TRUE(Core().m_Core.IsSame(&end.m_Core))
        << "the sample differs from the job's end state in " << jobrecords::PartsThatDiffer(Core().m_Core, end.m_Core)
        << "; VELKO_WRITE_SAMPLE=resources/samples makes it again";
}

TEST_F(LiquefactionSample, ADamagedSampleOpensWithAMessageAndLeavesTheProjectAsItWas)
{
    const QString damaged = Path(QStringLiteral("damaged.tvlq1"));
    QByteArray bytes = testsupport::ReadFile(JobSamplePath());
    ASSERT_GT(bytes.size(), 400);
    bytes.truncate(bytes.size() * 2 / 3);
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    Start({CString(JobSamplePath())});
    CManageCore before;
    jobrecords::ReadProject(JobSamplePath(), before);
    ASSERT_TRUE(Core().m_Core.IsSame(&before.m_Core));
    RunStep("壊れたファイルを開く", [&] {
        ExpectBox(reinterpret_cast<const char16_t*>(damaged.utf16()));
        AnswerFile(damaged);
        Choose({u"ファイル(&F)", u"開く(&O)...\tCtrl+O"});
    });
    EXPECT_TRUE(Core().m_Core.IsSame(&before.m_Core))
        << "the open project changed in " << jobrecords::PartsThatDiffer(Core().m_Core, before.m_Core);
    EXPECT_EQ(m_app->GetDocument()->GetPathName(), CString(JobSamplePath()));
}

// The road standard of 2002 judges level 2 only: sand piles are designed to
// a target FL on its first motion, level 2 type I, from a new project.
class Road2002SandPiles : public LiquefactionJob
{
protected:
    Road2002SandPiles() { m_type = 0; }
};

TEST_F(Road2002SandPiles, AreDesignedToATargetFL)
{
    m_project = Path(QStringLiteral("road2002/job.tvlq1"));
    JOB_STEP("引き渡し", HandOver());
    JOB_STEP("適用基準", Standard());
    PointsJudged();
    if (HasFatalFailure())
        return;
    JOB_STEP("サンドコンパクションパイル工法", SandPilesToATarget());
}
