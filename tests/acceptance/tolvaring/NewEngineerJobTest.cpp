// The liquefaction job as an engineer new to the tool does it, from
// "新規作成" and with nothing but menu lines, buttons, keys and typing:
// the section taken from the slope program's data file through the file
// menu, one analysis point and its boring typed into the dialogs, judged,
// a sand-pile improvement and a sheet-pile wall designed from "改良仕様の
// 設定", "対策工の配置" and the methods' menus, and the judgement printed.
// VELKO_GRAB_DIR=<folder> keeps the printed report.
#include "JobFixture.h"
#include "JobRecords.h"
#include "common/TestSupport.h"
#include "common/WindowDriver.h"
#include "countermeasure/PrmMeasure.h"
#include "dialogs/countermeasure/ArwGroundTable.h"
#include "dialogs/countermeasure/ArwSoilTable.h"
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectCondDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpSpecDlg.h"
#include "dialogs/countermeasure/PrintEntryArwDlg.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/section/CmdAnteiAllMesDlg.h"
#include "stage/InputBoxDlg.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/project/CmdCommonDlg.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "model/PrmQuake.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"
#include "dialogs/liquefaction/LiquidBoringTable.h"
#include "dialogs/liquefaction/LiquidKhTable.h"
#include "dialogs/liquefaction/LiquidTestTable.h"
#include "doc/LiquidDoc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "stage/SpreadHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>

namespace {

using testsupport::WindowDriver;

// The path climbs two levels from the test data directory to the resources folder, so it depends
// on how those two folders lie to each other.
QString SlopeSamplePath()
{
    return testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-slope.tv8");
}

// Drives one project through the whole job and keeps no state of its own; what a step leaves
// behind lives in the core, the active case and the fixture. A step works a window and then reads
// the model to see that the input arrived. A modal dialog gets its handler through OnModal before
// the menu line that opens it, while a modeless one is fetched from its stage slot afterwards and
// closed with CloseWithOk. The steps build on each other: the boring, layers and tests go to point
// 0, the placement needs both specs, and the reports need finished designs.
class NewEngineerJob : public JobFixture
{
protected:
    // Returns the core's own array by reference, so a size read after a dialog closes is the
    // current one.
    CPrmAnalyzeArray& Points() { return Core().m_Core.m_CoreLiquid.m_PrmAnalyzeArray; }
    CCase* Active() { return Stage().GetActiveCase(); }
    void NewProject();
    void ImportSection();
    void Standard();
    void Earthquake();
    void AnalysisPoint();
    void Boring();
    void Layers();
    void Tests();
    void Judgement();
    void NewMeasure(int method, int type);
    void Placement();
    void SandPiles();
    void SheetPiles();
    void Print();
    void AddedPointReports();
};

void NewEngineerJob::NewProject()
{
    Start();
    // An ASSERT that fails inside Start returns from Start alone; this check keeps the step from
    // going on to use a window that was never made.
    ASSERT_FALSE(HasFatalFailure());
    m_frame->MainWindow()->show();
    Choose({u"ファイル(&F)", u"新規作成(&N)\tCtrl+N"});
    // AnalysisPoint later expects exactly one point after one addition, which holds only from an
    // empty start.
    ASSERT_EQ(Points().GetSize(), 0);
    ASSERT_NE(Active(), nullptr) << "a new project has no case to take a section";
}

void NewEngineerJob::ImportSection()
{
    // The file name has to be ready before the menu line runs, because the file dialog asks for it
    // while Choose is still at work.
    AnswerFile(SlopeSamplePath());
    Choose({u"ファイル(&F)", u"データ互換", u"Tarvisco データ形式", u"読み込み"});
    const CDanmenTikei& section = Active()->m_prmSection.danmenTikei;
    ASSERT_GT(section.blocks.GetSize(), 0) << "the section brought no soil blocks";
    // The section is drawn at once: the display range holds it.
    const CPrmGrid& range = Active()->m_prmGrid;
    // Goes through each vertex of each block with the limits included, so a point lying exactly on
    // the edge of the range passes. EXPECT rather than ASSERT lets one run list all the vertices
    // that fall outside.
    for (int i = 0; i < section.blocks.GetSize(); ++i)
        for (int k = 0; k < section.blocks.GetAt(i)->GetSize(); ++k) {
            const CDPointM& p = *section.blocks.GetAt(i)->GetAt(k);
            EXPECT_TRUE(
                p.x >= range.dRangeX1 && p.x <= range.dRangeX2 && p.y >= range.dRangeY1 && p.y <= range.dRangeY2)
                << "(" << p.x << ", " << p.y << ") is outside the display range";
        }
    // An import counts as an edit of the document, though nothing was typed.
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
}

void NewEngineerJob::Standard()
{
    using D = CCmdCommonReferenceDlg;
    // The handler is registered first because a modal dialog holds Choose until it closes; by the
    // time Choose returns, OK has been clicked and the core can be checked.
    OnModal(D::IDD, [](CDialog& d) {
        WindowDriver w(d);
        // The entry picked here and the type the core reports are the same number, 8. Earthquake
        // uses that 8 again to find its dialog and its expected values, so all of these change
        // together.
        w.Choose(D::IDC_STANDARD, 8);
        w.Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"適用基準(&S)..."});
    ASSERT_EQ(Core().m_Core.GetType(), 8);
}

void NewEngineerJob::Earthquake()
{
    using Q = CCmdCommonQuakeBaseDlg;
    // Which earthquake dialog opens depends on the standard, so this step has to follow Standard;
    // with another type the handler would wait for the wrong template.
    OnModal(jobrecords::QuakeDialogOf(8), [](CDialog& d) {
        WindowDriver w(d);
        TypeOver(w, Q::IDC_GMW, QStringLiteral("9.8"));
        for (const int combo : {int(Q::IDC_EPOCH), int(Q::IDC_PL), int(Q::IDC_ZONE)})
            w.Choose(combo, 1);
        w.Tick(Q::IDC_CLAY, true);
        w.Click(IDOK);
    });
    Choose({u"共通設定(&C)", u"地震動(&Q)..."});
    // The expected earthquake is filled by SetQuake without going through the dialog. A value
    // typed above and its counterpart in SetQuake must therefore be changed as a pair, or the
    // comparison fails.
    CPrmQuake want;
    jobrecords::SetQuake(want, 8);
    ASSERT_TRUE(Core().m_Core.m_CoreCommon.m_PrmQuake.IsSame(want)) << "the earthquake differs from what was typed";
}

void NewEngineerJob::AnalysisPoint()
{
    using D = CCmdLiquidPlaceDlg;
    Choose({u"液状化判定(&L)", u"解析地点(&P)..."});
    // The cast yields null both for an empty slot and for a dialog of another class, so the one
    // assertion below covers both cases.
    auto* dlg = dynamic_cast<D*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_NE(dlg, nullptr) << "the analysis points do not open";
    WindowDriver w(*dlg);
    w.Click(D::IDC_ADD);
    // The added point is at first in the dialog's working copy; the project's array is checked for
    // it only after OK.
    ASSERT_EQ(dlg->WorkingCopy().GetSize(), 1);
    const jobrecords::HandPoint& hand = jobrecords::kHandPoint;
    // Grid rows count from 1, so the first point is row 1 here but index 0 in Points().
    for (const auto& [col, text] : jobrecords::HandPointPlace())
        TypeCell(w, D::IDC_GRID, col, 1, text.ToQString());
    // The macro is needed because a fatal failure inside CloseWithOk leaves only that helper;
    // without it the step would read the array as if the dialog had closed properly.
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_EQ(Points().GetSize(), 1);
    EXPECT_EQ(Points().GetAt(0)->Inspet().name(), CString(hand.name));
}

void NewEngineerJob::Boring()
{
    using D = CCmdLiquidBoringDlg;
    OnModal(D::IDD, [](CDialog& d) {
        WindowDriver w(d);
        w.Tick(D::IDC_EDIT_INSPECT);
        // Both water level fields get the same text from the hand point's record.
        TypeOver(w, D::IDC_WATER, QString::fromUtf16(jobrecords::kHandPoint.water));
        TypeOver(w, D::IDC_WATER_REAL, QString::fromUtf16(jobrecords::kHandPoint.water));
        // Only the survey N: the design N follows it.
        long row = 1;
        // Each record fills one row, depth first and then the N value, starting below the header
        // at row 1.
        for (const jobrecords::Blow& b : jobrecords::HandBlows()) {
            TypeCell(w, D::IDC_GRID, boringtable::ColDepth, row, jobrecords::Text(b.depth).ToQString());
            TypeCell(w, D::IDC_GRID, boringtable::ColNInspect, row, jobrecords::Text(b.n).ToQString());
            ++row;
        }
        w.Click(IDOK);
    });
    Choose({u"液状化判定(&L)", u"柱状図(&B)..."});
    const CPrmBoring& b = Points().GetAt(0)->BoringInspect();
    // Only the number of rows is compared. A wrong value in a row would come to light in
    // Judgement, where the shown FL is held against one worked out from the same records.
    ASSERT_EQ(b.GetSize(), int(jobrecords::HandBlows().size())) << "the typed N values did not reach the point";
}

void NewEngineerJob::Layers()
{
    using D = CCmdLiquidKhDlg;
    OnModal(D::IDD, [](CDialog& d) {
        WindowDriver w(d);
        using namespace khtable;
        long row = 1;
        // Tests asks SamplesOf for the same 3, so the layers and the samples come from one set of
        // records; changing one index alone would mix two sets.
        for (const jobrecords::Layer& l : jobrecords::LayersOf(3)) {
            // A braced list in a range-for needs elements of one type. The column enumerators are
            // therefore cast to long, and the age and soil numbers to double beside the depths and
            // weights.
            for (const auto& [col, value] : {std::pair {long(ColDepth), l.depth},
                     std::pair {long(ColAge), double(l.age)}, std::pair {long(ColSoil), double(l.soil)},
                     std::pair {long(ColGmt), l.gmt}, std::pair {long(ColGmsat), l.gmsat}})
                TypeCell(w, D::IDC_GRID, col, row, jobrecords::Text(value).ToQString());
            ++row;
        }
        w.Click(IDOK);
    });
    Choose({u"液状化判定(&L)", u"地層データ(&K)..."});
    const CPrmSoil& s = Points().GetAt(0)->SoilInspect();
    // Row 1 of the grid becomes entry 0 of the point's soil; as with the boring, the check is on
    // the count.
    ASSERT_EQ(s.GetSize(), int(jobrecords::LayersOf(3).size()));
}

void NewEngineerJob::Tests()
{
    using D = CCmdLiquidSoilDlg;
    OnModal(D::IDD, [](CDialog& d) {
        WindowDriver w(d);
        using namespace testtable;
        long row = 1;
        // The sample's depth is typed before its FC, Ip and D50, one row for each sample.
        for (const jobrecords::Sample& s : jobrecords::SamplesOf(3)) {
            for (const auto& [col, value] : {std::pair {long(ColDepth), s.depth}, std::pair {long(ColFC), s.fc},
                     std::pair {long(ColIp), s.ip}, std::pair {long(ColD50), s.d50}})
                TypeCell(w, D::IDC_GRID, col, row, jobrecords::Text(value).ToQString());
            ++row;
        }
        w.Click(IDOK);
    });
    Choose({u"液状化判定(&L)", u"試験データ(&T)..."});
    ASSERT_EQ(Points().GetAt(0)->test().GetSize(), int(jobrecords::SamplesOf(3).size()));
}

void NewEngineerJob::Judgement()
{
    // The core given the same records judges each chosen motion; the
    // dialog shows its FL row by row, and no row lacks an input.
    jobrecords::Reference reference;
    // Built after all inputs are in the core, so this step has to stay behind the earthquake,
    // boring, layer and test steps.
    reference.Build(Core());
    const CPrmAnapack& want = reference.Point(0);
    // Points at the core's own flags, which are indexed by motion number and not by button
    // position.
    const int* chosen = Core().m_Core.m_CoreCommon.m_PrmQuake.bQuake;
    Choose({u"液状化判定(&L)", u"液状化の判定(&R)..."});
    auto* dlg = dynamic_cast<CCmdLiquidResultBaseDlg*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT));
    ASSERT_NE(dlg, nullptr) << "the judgement does not open";
    WindowDriver w(*dlg);
    const LiquidResultVariant& v = dlg->Variant();
    int motions = 0;
    // k counts the dialog's motion buttons, and quakeSlots turns it into the motion number. If
    // quakeSlots[1] were 2, chosen[2] would decide whether the motion is judged, the button
    // IDC_QUAKE1 + 1 would be clicked and the FL of motion 2 compared. This needs the button IDs
    // to be consecutive.
    for (int k = 0; k < v.slotCount; ++k) {
        if (!chosen[v.quakeSlots[k]])
            continue;
        ++motions;
        // The click comes before the comparison because the one grid is read again for each
        // motion.
        w.Click(CCmdLiquidResultBaseDlg::IDC_QUAKE1 + k);
        ASSERT_NO_FATAL_FAILURE(jobrecords::ExpectShownFL(dlg->OneGrid(), want, v.quakeSlots[k]));
        CSpread7& g = dlg->OneGrid();
        // Looks through every cell, since the text for insufficient conditions may stand in any
        // column.
        for (long r = 1; r <= g.GetMaxRows(); ++r)
            for (long c = 1; c <= g.GetMaxCols(); ++c)
                ASSERT_NE(SprGetText(&g, c, r), CString(u"条件不足")) << "row " << r << " lacks an input";
    }
    // Without this count, a project with no chosen motion would skip the whole loop and pass with
    // nothing compared.
    ASSERT_GT(motions, 0) << "no motion is judged";
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_RESULT));
}

// A new improvement spec named as offered, of the method its radio button
// chooses (0: as it comes), selected after OK.
void NewEngineerJob::NewMeasure(int method, int type)
{
    // The count is taken before the dialog opens, so the check at the end works for the first spec
    // as well as the second.
    const int before = Active()->m_measures.GetSize();
    // Adding a spec asks for its name in an input box. The handler accepts the offered name, and
    // it must be in place before the add button is clicked.
    OnModal(CInputBoxDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    Choose({u"対策工(&M)", u"改良仕様の設定(&S)..."});
    CDialog* methods = Stage().GetSlot(CManageStage::SLOT_MEASURE_MTD_SET);
    ASSERT_NE(methods, nullptr) << "\"改良仕様の設定\" does not open";
    WindowDriver w(*methods);
    w.Click(CCmdMeasureMtdSetDlg::IDC_ADD);
    if (method != 0)
        w.Click(method);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_MTD_SET));
    ASSERT_EQ(Active()->m_measures.GetSize(), before + 1);
    // The type proves that the radio button took effect: the calls expect 1 for the spec left as
    // it comes and 4 for the sheet-pile wall.
    ASSERT_EQ(Active()->m_measures.GetSelMeasure()->type, type);
}

void NewEngineerJob::Placement()
{
    // Both specs are offered; the sand piles' chosen, at the typed point,
    // their first pile and spans typed.
    Choose({u"対策工(&M)", u"対策工の配置(&P)..."});
    using A = CCmdAnteiAllMesDlg;
    CDialog* place = Stage().GetSlot(CManageStage::SLOT_ANTEI_ALL_MES);
    ASSERT_NE(place, nullptr) << "the placement does not open";
    WindowDriver w(*place);
    auto* specs = qobject_cast<QComboBox*>(w.Control(A::IDC_METHOD_NAME));
    auto* points = qobject_cast<QComboBox*>(w.Control(A::IDC_POINT_NAME));
    ASSERT_NE(specs, nullptr);
    ASSERT_NE(points, nullptr);
    // Two specs because NewMeasure ran twice, and one point because the second is not added until
    // the last step.
    ASSERT_EQ(specs->count(), 2) << "the placement offers the specs of the case";
    ASSERT_EQ(points->count(), 1) << "the placement offers the project's point";
    // Index 0 is the sand-pile spec, since it was created first. Choosing it also moves the
    // selection away from the wall that was added last, and SandPiles relies on that selection.
    w.Choose(A::IDC_METHOD_NAME, 0);
    w.Choose(A::IDC_POINT_NAME, 0);
    CString diameter;
    // The diameter is read before SandPiles types one, so this looks at what the dialog shows for
    // a spec whose conditions have not been entered.
    place->GetDlgItemText(A::IDC_DIAMETER, diameter);
    EXPECT_FALSE(diameter.ToQString().contains(QStringLiteral("9999")));
    TypeOver(w, A::IDC_X, QStringLiteral("42"));
    TypeOver(w, A::IDC_SPANS, QStringLiteral("5"));
    // Takes the focus off the spans field, so that the last typed text is left, as a person leaves
    // a field, before OK is clicked.
    w.Focus(A::IDC_X);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_ANTEI_ALL_MES));
    const CPrmMeasure& piles = *Active()->m_measures.GetSelMeasure();
    ASSERT_EQ(piles.type, 1);
    // The spec refers to its point by ID, not by its position in the list.
    EXPECT_EQ(piles.scp.anaID, Points().GetAt(0)->AnaID()) << "the chosen point is the sand piles'";
    EXPECT_DOUBLE_EQ(piles.scp.haichiX, 42);
    EXPECT_EQ(piles.scp.spanCount, 5);
}

void NewEngineerJob::SandPiles()
{
    // Its depth, its conditions and spacing, then its result.
    Choose({u"対策工(&M)", u"改良深度(&D)..."});
    // The plain dialog pointer is enough here, as the step uses nothing beyond the controls.
    CDialog* depth = Stage().GetSlot(CManageStage::SLOT_MEASURE_MTD_DEPTH);
    ASSERT_NE(depth, nullptr) << "the improvement depth does not open";
    {
        WindowDriver w(*depth);
        TypeOver(w, CCmdMeasureMtdDepthDlg::IDC_TOP, QStringLiteral("2.0"));
        TypeOver(w, CCmdMeasureMtdDepthDlg::IDC_BOTTOM, QStringLiteral("7.0"));
        w.Focus(CCmdMeasureMtdDepthDlg::IDC_TOP);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_MTD_DEPTH));
    // The lower depth is the one read back; it shows that OK carried the typed values into the
    // selected spec.
    ASSERT_DOUBLE_EQ(Active()->m_measures.GetSelMeasure()->scp.depthDw, 7.0);
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"改良条件..."});
    {
        using S = CCmdMeasureScpSpecDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_SPEC);
        ASSERT_NE(d, nullptr) << "the sand-pile conditions do not open";
        WindowDriver w(*d);
        TypeOver(w, S::IDC_DS, QStringLiteral("700"));
        w.Click(S::IDC_SQUARE);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_SPEC));
    // The diameter is stored as typed, 700, without conversion.
    ASSERT_DOUBLE_EQ(Active()->m_measures.GetSelMeasure()->scp.ds, 700);
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"打設間隔..."});
    {
        using S = CCmdMeasureScpDasetuDlg;
        CDialog* d = Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_DASETU);
        ASSERT_NE(d, nullptr) << "the sand-pile spacing does not open";
        WindowDriver w(*d);
        w.Click(S::IDC_INTERVAL_GIVEN);
        TypeOver(w, S::IDC_GIVEN, QStringLiteral("1.6"));
        // Returns the focus to the radio button, so the spacing field is left before OK.
        w.Focus(S::IDC_INTERVAL_GIVEN);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_DASETU));
    Choose({u"対策工(&M)", u"サンドコンパクションパイル工法", u"計算結果..."});
    auto* result = dynamic_cast<CCmdMeasureScpResultDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(result, nullptr) << "the sand-pile result does not open";
    // The improved rows show their replacement ratio.
    CSpread7& g = result->GetPage(0)->RatioGrid();
    // Counts the rows with text in column 19. Cells reading "", "12.0", "11.5" and "" would give
    // 2, which is below the 3 required.
    int improved = 0;
    for (long r = 1; r <= g.GetMaxRows(); ++r)
        improved += SprGetText(&g, 19, r).ToQString().trimmed().isEmpty() ? 0 : 1;
    EXPECT_GE(improved, 3) << "no row within the improved depth is designed";
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_SCP_RESULT));
}

void NewEngineerJob::SheetPiles()
{
    // The wall at the toe of the fill, the passive ground beyond it; the
    // sand above the clay is the upper layer of the support depth, the
    // clay bears the reaction, and the sand is liquefiable with its FL and
    // FLB typed.
    const WallPlace place {50, 42, 20, 20, 15, 1.33, 18};
    // The callback runs while the soil dialog is open, with its driver and grid. An ASSERT inside
    // it ends only the callback, so the outer macro is what stops the step.
    ASSERT_NO_FATAL_FAILURE(EnterWallPlace(place, [](WindowDriver& w, CSpread7& g) {
        using S = CCmdMeasureArwSoilDlg;
        using T = CArwSoilTable;
        // Rows 2 and 3 are addressed by number below, which is right only while the wall stands in
        // exactly three layers.
        ASSERT_EQ(g.GetMaxRows(), 3) << "the layers at the wall";
        w.ClickCell(S::IDC_GRID, T::COL_SUPPORT, 2);
        w.ClickCell(S::IDC_GRID, T::COL_REACTION, 3);
        // The layer's state is set to liquefiable before FL and FLB are typed into the same row.
        ASSERT_NO_FATAL_FAILURE(ChooseInCell(w, S::IDC_GRID, T::COL_STATE, 2, QString::fromUtf16(u"液状化層")));
        TypeCell(w, S::IDC_GRID, T::COL_FL, 2, QStringLiteral("0.8"));
        TypeCell(w, S::IDC_GRID, T::COL_FLB, 2, QStringLiteral("0.9"));
    }));

    Choose({u"対策工(&M)", u"矢板工法", u"地盤反力係数..."});
    auto* ground = dynamic_cast<CCmdMeasureArwGroundDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_GROUND));
    ASSERT_NE(ground, nullptr) << "the subgrade reaction does not open";
    {
        using G = CCmdMeasureArwGroundDlg;
        WindowDriver w(*ground);
        TypeOver(w, G::IDC_K, QStringLiteral("0.2"));
        CSpread7& kh = ground->Grid();
        ASSERT_EQ(kh.GetMaxRows(), 2) << "the layers below the support depth";
        // With two rows this is row 2, the lowest layer, and the given reaction goes there.
        const long row = kh.GetMaxRows();
        // The method is switched to a given value first, and the value itself is typed afterwards.
        ASSERT_NO_FATAL_FAILURE(
            ChooseInCell(w, G::IDC_GRID, CArwGroundTable::COL_KH_METHOD, row, QString::fromUtf16(u"指定")));
        TypeCell(w, G::IDC_GRID, CArwGroundTable::COL_KH, row, QStringLiteral("12000"));
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_GROUND));

    Choose({u"対策工(&M)", u"矢板工法", u"鋼矢板の選択..."});
    auto* select = dynamic_cast<CCmdMeasureArwSelectDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_SELECT));
    ASSERT_NE(select, nullptr) << "the steel selection does not open";
    {
        // The tab control belongs to the outer dialog and the fields to its pages, so each needs
        // its own driver: this one turns the pages, the others type in them.
        WindowDriver pages(*select);
        WindowDriver list(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_LIST));
        // The row chosen here decides the section name expected in the result below; the two must
        // agree.
        list.ClickCell(CCmdMeasureArwSelectSelDlg::IDC_GRID, 1, jobrecords::kWall.steelRow);
        pages.Choose(CCmdMeasureArwSelectDlg::IDC_TAB, CCmdMeasureArwSelectDlg::PAGE_CORROSION);
        using C = CCmdMeasureArwSelectCondDlg;
        WindowDriver w(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_CORROSION));
        w.Click(C::IDC_GIVEN);
        TypeOver(w, C::IDC_ETA_GIVEN, QStringLiteral("80"));
        w.Focus(C::IDC_T1);
        // Each tuple is column, row, text, in the order TypeCell takes them: column 3 gets 0.8 in
        // rows 1 and 2, and column 4 gets 1.0 in row 2. The L suffixes give the tuples the long
        // type of the grid indexes.
        for (const auto& [col, row, text] :
            {std::tuple {3L, 1L, "0.8"}, std::tuple {3L, 2L, "0.8"}, std::tuple {4L, 2L, "1.0"}})
            TypeCell(w, C::IDC_USE_GRID, col, row, QString::fromLatin1(text));
        pages.Choose(CCmdMeasureArwSelectDlg::IDC_TAB, CCmdMeasureArwSelectDlg::PAGE_VALUES);
        WindowDriver v(*select->GetPage(CCmdMeasureArwSelectDlg::PAGE_VALUES));
        TypeOver(v, CCmdMeasureArwSelectSetDlg::IDC_E, QStringLiteral("200"));
        TypeOver(v, CCmdMeasureArwSelectSetDlg::IDC_SIGMA, QStringLiteral("270"));
        v.Focus(CCmdMeasureArwSelectSetDlg::IDC_E);
    }
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_SELECT));
    // Read from the selected spec, so it also shows that the wall and not the sand piles received
    // the steel.
    EXPECT_DOUBLE_EQ(Active()->m_measures.GetSelMeasure()->arw.etaValue, 80);

    Choose({u"対策工(&M)", u"矢板工法", u"計算結果..."});
    auto* result = dynamic_cast<CCmdMeasureArwResultDlg*>(Stage().GetSlot(CManageStage::SLOT_MEASURE_ARW_RESULT));
    ASSERT_NE(result, nullptr) << "the sheet-pile result does not open";
    // Designed: an embedment, a length, and the stress within the
    // allowable one.
    const CPrmMesArwRes& res = Active()->m_measures.GetSelMeasure()->arwRes;
    // Comes before the values are compared, so that a design that ended with messages fails with
    // their text rather than with a puzzling number.
    ASSERT_EQ(res.messages.GetSize(), 0) << jobrecords::Joined(res.messages);
    EXPECT_EQ(SprGetText(&result->SectionGrid(), 1, 1), CString(u"U形鋼矢板 SP-ⅥL"));
    // The shown text is held against the calculated value, which catches a wrong column or a stale
    // grid as well as a wrong format.
    ASSERT_NO_FATAL_FAILURE(
        jobrecords::ExpectShownValue(SprGetText(&result->SectionGrid(), 10, 1), res.values.l, "the embedment"));
    ASSERT_NO_FATAL_FAILURE(
        jobrecords::ExpectShownValue(SprGetText(&result->SectionGrid(), 11, 1), res.values.L, "the total length"));
    // Needed besides the comparison above, which would also hold if the dialog and the model both
    // had zero.
    EXPECT_GT(res.values.l, 0);
    // The verdict is read from the grid; if it is not OK, the failure prints the stress and its
    // limit.
    EXPECT_EQ(SprGetText(&result->CheckGrid(), 4, 1), CString(u"OK"))
        << "σ " << res.values.sgm << " against σa " << res.values.sgmA;
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_MEASURE_ARW_RESULT));
}

void NewEngineerJob::Print()
{
    // The judgement's "印刷" previews its report; the preview's "印刷"
    // prints it to the PDF the print dialog is given.
    using R = CCmdLiquidResultBaseDlg;
    using P = CPrintPreviewDlg;
    // Set before the print button is clicked, because the print dialog is given this path while
    // the click is being handled.
    m_pdf = Path(QStringLiteral("judgement.pdf"));
    // The preview opens from inside the click on the judgement's print button, so its handler has
    // to be waiting by then.
    OnModal(P::IDD, [](CDialog& d) { WindowDriver(d).Click(P::IDC_PRINT); });
    Choose({u"液状化判定(&L)", u"液状化の判定(&R)..."});
    auto* dlg = dynamic_cast<R*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_RESULT));
    ASSERT_NE(dlg, nullptr) << "the judgement does not open";
    WindowDriver(*dlg).Click(R::IDC_PRINT);
    Settle();
    ASSERT_TRUE(QFile::exists(m_pdf)) << "the report was not printed";
    // The copy is made before the pages and text are examined, so a report that fails those checks
    // is still kept to look at. An unset or empty variable skips it.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
        QFile::copy(m_pdf, QString::fromLocal8Bit(grab) + QStringLiteral("/new-engineer-judgement.pdf"));
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_RESULT));
    // The helper's page count must be above zero, so a file without pages does not pass.
    EXPECT_GT(jobrecords::ExpectPagesDrawn(m_pdf, "the printed report"), 0);
    const QString text = testsupport::PdfLayoutText(m_pdf);
    EXPECT_TRUE(text.contains(QString::fromUtf16(jobrecords::kHandPoint.name))) << "the report names the point";
    m_pdf.clear();
}

void NewEngineerJob::AddedPointReports()
{
    // A second point added after the designs leaves them whole: their
    // results and their printed reports still hold the values.
    using D = CCmdLiquidPlaceDlg;
    Choose({u"液状化判定(&L)", u"解析地点(&P)..."});
    auto* place = dynamic_cast<D*>(Stage().GetSlot(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_NE(place, nullptr) << "the analysis points do not open";
    // The new point is left just as the dialog adds it, with no boring or layers of its own.
    WindowDriver(*place).Click(D::IDC_ADD);
    ASSERT_NO_FATAL_FAILURE(CloseWithOk(CManageStage::SLOT_LIQUID_PLACE));
    ASSERT_EQ(Points().GetSize(), 2);

    using P = CPrintPreviewDlg;
    // Both handlers are registered once, ahead of the loop, and serve the two reports.
    OnModal(P::IDD, [](CDialog& d) { WindowDriver(d).Click(P::IDC_PRINT); });
    OnModal(CPrintEntryArwDlg::IDD, [](CDialog& d) { WindowDriver(d).Click(IDOK); });
    // One row per report: the method's submenu, the slot its result dialog opens in, the file to
    // print to, a heading the PDF must contain, and the ID of the print button.
    struct Report
    {
        const char16_t* method;
        CManageStage::Slot slot;
        const char* pdf;
        const char16_t* heading;
        int print;
    };
    // The wall has to stay last: after the loop m_pdf still names its report, and the length is
    // searched for there.
    for (const Report& r : {Report {u"サンドコンパクションパイル工法", CManageStage::SLOT_MEASURE_SCP_RESULT, "scp.pdf",
                                u"打設間隔", CCmdMeasureScpResultDlg::IDC_PRINT},
             Report {u"矢板工法", CManageStage::SLOT_MEASURE_ARW_RESULT, "wall.pdf", u"矢板全長",
                 CCmdMeasureArwResultDlg::IDC_PRINT}}) {
        // Adds the file name to any failure in this pass, since both reports run through the same
        // lines.
        SCOPED_TRACE(r.pdf);
        m_pdf = Path(QString::fromLatin1(r.pdf));
        Choose({u"対策工(&M)", r.method, u"計算結果..."});
        CWnd* result = Stage().GetSlot(r.slot);
        ASSERT_NE(result, nullptr) << "the result does not open";
        WindowDriver(*result).Click(r.print);
        Settle();
        ASSERT_TRUE(QFile::exists(m_pdf)) << "the report was not printed";
        ASSERT_NO_FATAL_FAILURE(CloseWithOk(r.slot));
        EXPECT_GT(jobrecords::ExpectPagesDrawn(m_pdf, r.pdf), 0);
        const QString text = testsupport::PdfLayoutText(m_pdf);
        // On failure the first 2000 characters of the extracted text are shown, enough to see what
        // was printed instead.
        EXPECT_TRUE(text.contains(QString::fromUtf16(r.heading))) << text.left(2000).toStdString();
    }
    // The wall's total length, as its dialog showed it before the point.
    const CPrmMeasure* wall = Active()->m_measures.GetSelMeasure();
    ASSERT_EQ(wall->type, 4);
    // Checked before formatting, so an unset length is reported as a lost design and not searched
    // for as a number.
    ASSERT_TRUE(IsValidValue(wall->arwRes.values.L)) << "the wall lost its design";
    CString length;
    // Three decimals as in the report: a length of 12.5 is searched for as "12.500".
    length.Format(u"%.3f", wall->arwRes.values.L);
    EXPECT_TRUE(testsupport::PdfLayoutText(m_pdf).contains(length.ToQString())) << length.ToUtf8();
    m_pdf.clear();
}

} // namespace

// The job is one test because the framework builds a new fixture for each TEST_F, and the project
// would not survive from one step to the next.
TEST_F(NewEngineerJob, FromANewProjectThroughTheWindows)
{
    JOB_STEP("新規作成", NewProject());
    JOB_STEP("データ互換", ImportSection());
    JOB_STEP("適用基準", Standard());
    JOB_STEP("地震動", Earthquake());
    JOB_STEP("解析地点", AnalysisPoint());
    JOB_STEP("柱状図", Boring());
    JOB_STEP("地層データ", Layers());
    JOB_STEP("試験データ", Tests());
    JOB_STEP("液状化の判定", Judgement());
    // The sand piles come before the wall, which gives them index 0 in the placement's list of
    // specs.
    JOB_STEP("改良仕様の設定 (SCP)", NewMeasure(0, 1));
    JOB_STEP("改良仕様の設定 (矢板)", NewMeasure(CCmdMeasureMtdSetDlg::IDC_SHEET_PILE, 4));
    JOB_STEP("対策工の配置", Placement());
    JOB_STEP("サンドコンパクションパイル工法", SandPiles());
    JOB_STEP("矢板工法", SheetPiles());
    JOB_STEP("印刷", Print());
    // Must remain the last step: a second point any earlier would break the placement's
    // expectation of a single one.
    JOB_STEP("解析地点の追加と対策工の印刷", AddedPointReports());
}
