// The modeless anchor-option and geotextile flows: their entries checked
// before the plan changes, the calculation from the dialog, the requests to
// the case view, and the end of the flow through the view's reply.
#include "common/WindowDriver.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arninput/ViewInf.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/ProjectCutAncDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace arn;

namespace {

using Row = CAnchorFlowDlg::Row;

Row MakeRow(std::initializer_list<const char16_t*> cells)
{
    Row r;
    for (const char16_t* c : cells)
        r.push_back(CString(c));
    return r;
}

CAnchorFlowDlg::Entry AnchorEntry(Row row)
{
    CAnchorFlowDlg::Entry e;
    e.pfsN = CString(u"1.2");
    e.pfsQ = CString(u"1.0");
    e.effect = 0;
    e.rows = {Row(12), std::move(row)}; // a blank row is skipped
    return e;
}

// The case view as the flows see it: it records what they ask and ends a
// flow when it is told the flow closed.
class FlowView : public CWnd
{
public:
    explicit FlowView(CTaisakukou& works)
    {
        for (UINT m : {UINT(WM_TAISAKU_STRATUM), UINT(WM_TAISAKU_BUNKEN), UINT(WM_TAISAKU_ANCHOR_DETAIL),
                 UINT(WM_TAISAKU_ANCHOR_PRINT)})
            SetMessageHandler(m, [this, m](WPARAM w, LPARAM l) -> LRESULT {
                asked.push_back({m, l});
                (void)w;
                return 0;
            });
        SetMessageHandler(WM_TAISAKU_ANCHOR_CLOSED, [&works](WPARAM, LPARAM) -> LRESULT {
            works.DestroyAncOptionDialog();
            return 0;
        });
        SetMessageHandler(WM_TAISAKU_GEOTEXT_CLOSED, [&works](WPARAM, LPARAM) -> LRESULT {
            works.DestroyGeotextDialog();
            return 0;
        });
    }
    std::vector<std::pair<UINT, LPARAM>> asked;
};

class AnchorFlow : public ::testing::Test
{
protected:
    CConditionList cl;
    CCase c;
    std::unique_ptr<CTaisakukou> works = std::make_unique<CTaisakukou>();
    void SetUp() override
    {
        MakePlanSlope(cl, c);
        InstallTaisakuFlows();
        works->SetTargetCase(&c);
    }
    void TearDown() override
    {
        anchorDriver.reset();
        anchorView.reset();
        works.reset();
        SetTaisakuFlows(nullptr);
    }
    // The anchor check opened from a view of the works, with a driver of
    // its window; null when it did not open.
    std::unique_ptr<FlowView> anchorView;
    std::unique_ptr<testsupport::WindowDriver> anchorDriver;
    CAnchorFlowDlg* OpenAnchorCheck()
    {
        anchorView = std::make_unique<FlowView>(*works);
        CAnchorFlowDlg* dlg = Open(anchorView.get(), false) ? Flow(false) : nullptr;
        if (dlg)
            anchorDriver = std::make_unique<testsupport::WindowDriver>(*dlg);
        return dlg;
    }
    bool Open(CWnd* view, bool geotext)
    {
        return geotext ? works->CreateGeotextDialogFlow(view, &cl, {&c}, nullptr, nullptr, nullptr, nullptr)
                       : works->CreateAncOptionDialogFlow(view, &cl, {&c}, nullptr, nullptr, nullptr, nullptr);
    }
    CAnchorFlowDlg* Flow(bool geotext) const { return GetTaisakuDialogFlows().GetAnchorFlow(*works, geotext); }
    static CSpread7* Grid(CDialog& d, int id) { return dynamic_cast<CSpread7*>(d.GetDlgItem(id)); }
    static void Fill(CSpread7* grid, long row, std::initializer_list<const char16_t*> cells)
    {
        long col = 1;
        for (const char16_t* c : cells)
            SetText(grid, col++, row, CString(c));
    }
    // Anchors 2 m apart along the face from (22, 2) to (28, 8), at 20°
    // with Td 200 and a pitch of 2 m, their free length lf and an
    // anchorage 6 m long, in the areas' first row.
    static void FillAnchorRow(CDialog& d, const char16_t* lf)
    {
        Fill(Grid(d, CAnchorFlowDlg::IDC_AREAS), 1,
            {u"22", u"2", u"28", u"8", u"", u"2", u"", u"20", u"200", u"2", lf, u"6"});
    }
    // Those anchors with a free length of 30 m, the design force td and the
    // tendon F100 of strengths tus and tys, U 55 mm, da 135 mm, τb 0.8 N/mm²
    // and τ 0.3 N/mm².
    static void FillTendonRow(CDialog& d, const char16_t* td, const char16_t* tus, const char16_t* tys)
    {
        Fill(Grid(d, CAnchorFlowDlg::IDC_AREAS), 1,
            {u"22", u"2", u"28", u"8", u"", u"2", u"", u"20", td, u"2", u"30", u"6", u"", u"F100", u"1", tus, tys,
                u"55", u"135", u"0.8", u"0.3"});
    }
    // Three anchors in rows 3 m apart on the face.
    static void FillOrderRows(CDialog& d)
    {
        Fill(Grid(d, CAnchorFlowDlg::IDC_AREAS), 1,
            {u"22", u"2", u"28", u"8", u"3", u"3", u"", u"20", u"200", u"2", u"8", u"6"});
    }
    // The planned cut down to a berm at 8 m, active in the case.
    void AddPlannedCut()
    {
        CShape* planned = cl.CreateShape(kTerrain, CString(u"計画地形"));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
            planned->Add(x, y);
        c.SetActive(kTerrain, 1);
    }
    // The cut from 10 m to 8 m at the pitch, two anchors near the berm.
    static void FillCutEntries(CDialog& d, const char16_t* pitch, const char16_t* clearance)
    {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(CProjectLineDlg::IDC_BEFORE));
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(0);
        d.SetDlgItemText(CProjectLineDlg::IDC_Y1, CString(u"10"));
        d.SetDlgItemText(CProjectLineDlg::IDC_Y2, CString(u"8"));
        d.SetDlgItemText(CProjectLineDlg::IDC_PITCH, CString(pitch));
        d.SetDlgItemText(CProjectCutAncDlg::IDC_CLEARANCE, CString(clearance));
        Fill(Grid(d, CProjectCutAncDlg::IDC_AREAS), 1,
            {u"36.5", u"8.5", u"37", u"9", u"2", u"0.7", u"", u"20", u"200", u"2", u"8", u"6"});
    }
    // What the works draw on the section the view shows, and the picture
    // of it when one is asked for.
    std::vector<DCRecord> DrawSection(const char* name)
    {
        ViewInf vi;
        vi.m_ptRB = CPoint(600, 400);
        vi.CalcScale(cl);
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec);
        works->Draw(&dc, vi);
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
            QImage image(600, 400, QImage::Format_RGB32);
            image.fill(Qt::white);
            CDC onImage;
            onImage.AttachImage(&image);
            works->Draw(&onImage, vi);
            onImage.Detach();
            image.save(QString::fromLocal8Bit(grab) + QStringLiteral("/") + QLatin1String(name));
        }
        return rec.records;
    }
    static void Save(CDialog& d, const char* name)
    {
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
    }
};

} // namespace

TEST(AnchorFlowEntry, RowsAreCheckedBeforeThePlanChanges)
{
    const struct
    {
        Row row;
        bool ok;
    } cases[] = {
        {MakeRow({u"22", u"2", u"28", u"8", u"", u"2", u"", u"20", u"200", u"2", u"8", u"6"}), true},
        {MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"1", u"20", u"200", u"", u"", u""}), true},
        {MakeRow({u"22", u"", u"28", u"8", u"1", u"", u"", u"20", u"200"}), false}, // an end missing
        {MakeRow({u"22", u"2", u"22", u"2", u"1", u"", u"", u"20", u"200"}), false}, // one point
        {MakeRow({u"22", u"2", u"28", u"8", u"1.5", u"1", u"", u"20", u"200"}), false}, // count no integer
        {MakeRow({u"22", u"2", u"28", u"8", u"3", u"", u"", u"20", u"200"}), false}, // no spacing
        {MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"-1", u"20", u"200"}), false}, // negative distance
        {MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"", u"90", u"200"}), false}, // θ
        {MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"", u"20", u"0"}), false}, // Td
        {MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"", u"20", u"200", u"0"}), false}, // pitch
    };
    for (const auto& k : cases) {
        CAnchorData data;
        CString message;
        EXPECT_EQ(CAnchorFlowDlg::Apply(AnchorEntry(k.row), false, data, message), k.ok)
            << message.ToQString().toStdString();
        EXPECT_EQ(message.IsEmpty(), k.ok);
        if (k.ok) {
            EXPECT_EQ(data.GetAreas().GetSize(), 1);
            EXPECT_EQ(data.m_nEffect, 0);
        } else {
            EXPECT_TRUE(data == CAnchorData());
        }
    }
    // Five anchors every 2 m along the 8.49 m line; a blank pitch is 1 m.
    CAnchorData data;
    CString message;
    ASSERT_TRUE(CAnchorFlowDlg::Apply(AnchorEntry(cases[0].row), false, data, message));
    EXPECT_EQ(data.GetSizeAllAnchor(), 5);
    ASSERT_TRUE(CAnchorFlowDlg::Apply(AnchorEntry(cases[1].row), false, data, message));
    ASSERT_EQ(data.GetSizeAllAnchor(), 1);
    EXPECT_EQ(data.GetArrayAnchor().GetAt(0)->m_pitch, 1.0);
    // Nothing laid out, or no planned Fs: refused.
    CAnchorFlowDlg::Entry none = AnchorEntry(Row(12));
    EXPECT_FALSE(CAnchorFlowDlg::Apply(none, false, data, message));
    EXPECT_EQ(message, CString(u"アンカーの配置を入力してください。"));
    CAnchorFlowDlg::Entry noFs = AnchorEntry(cases[0].row);
    noFs.pfsN = CString(u"0");
    EXPECT_FALSE(CAnchorFlowDlg::Apply(noFs, false, data, message));
    // Geotextile layers need their length and strength; a blank seismic
    // strength is the normal one.
    CAnchorFlowDlg::Entry geo = AnchorEntry(MakeRow({u"25", u"5", u"25", u"9", u"2", u"2", u"", u"20", u"40"}));
    geo.alpha1 = CString(u"0.667");
    CAnchorData layers;
    ASSERT_TRUE(CAnchorFlowDlg::Apply(geo, true, layers, message)) << message.ToQString().toStdString();
    ASSERT_EQ(layers.GetSizeAllAnchor(), 2);
    EXPECT_EQ(layers.GetArrayAnchor().GetAt(0)->GetTA(1), 40.0);
    EXPECT_EQ(layers.m_alpha1, 0.667);
    geo.rows[1][8] = CString();
    EXPECT_FALSE(CAnchorFlowDlg::Apply(geo, true, layers, message));
    geo.rows[1][8] = CString(u"40");
    // A level line gives the layers no height to be laid over: refused
    // with its reason, and the layers stay as they were (anchors may lie
    // along one).
    CAnchorFlowDlg::Entry level
        = AnchorEntry(MakeRow({u"31.667", u"17", u"56.667", u"17", u"3", u"1.0", u"", u"20", u"40"}));
    level.alpha1 = CString(u"0.667");
    EXPECT_FALSE(CAnchorFlowDlg::Apply(level, true, layers, message));
    EXPECT_EQ(message,
        CString(
            u"配置 2 行目: 配置線が水平なため、2 層以上を敷設できません。層数を 1 にするか、高さの異なる両端 Y1、Y2 "
            u"を入力してください。"));
    EXPECT_EQ(layers.GetSizeAllAnchor(), 2);
    // One layer on a level line lies at its reference end.
    level.rows[1][4] = CString(u"1");
    CAnchorData one;
    one.m_alpha1 = 0.667;
    EXPECT_TRUE(CAnchorFlowDlg::Apply(level, true, one, message)) << message.ToQString().toStdString();
    EXPECT_EQ(one.GetSizeAllAnchor(), 1);
    CAnchorData alongLevel;
    EXPECT_TRUE(CAnchorFlowDlg::Apply(
        AnchorEntry(MakeRow({u"31.667", u"17", u"56.667", u"17", u"3", u"1.0", u"", u"20", u"200"})), false, alongLevel,
        message));
    // The pull-out safety factors (blank keeps them) and the surcharges.
    EXPECT_EQ(layers.m_HFs, (std::array<double, 2> {1, 1}));
    geo.hfsN = CString(u"2");
    geo.surcharge = 1;
    ASSERT_TRUE(CAnchorFlowDlg::Apply(geo, true, layers, message));
    EXPECT_EQ(layers.m_HFs, (std::array<double, 2> {2, 1}));
    EXPECT_EQ(layers.m_bSurcharge, 1);
    geo.hfsQ = CString(u"0");
    EXPECT_FALSE(CAnchorFlowDlg::Apply(geo, true, layers, message));
    EXPECT_EQ(message, CString(u"引抜き抵抗の安全率を 0 より大きい数値で入力してください。"));
    geo.hfsQ = CString();
    geo.alpha1 = CString(u"x");
    EXPECT_FALSE(CAnchorFlowDlg::Apply(geo, true, layers, message));
}

// Layers run from their start on the arrangement line their length L into
// the slope (here toward +x, where the ground is higher); the section of
// the plan slope spans x 0 to 60 with its face from (20, 0) to (30, 10).
TEST(AnchorFlowEntry, GeotextileLayersMustLieInTheSection)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    const CShape* terrain = cl.GetShape(kTerrain, 0);
    const struct
    {
        Row row;
        const char16_t* refused; // the message, null when the layers are taken
    } cases[] = {
        // Three layers on the face from its upper end (28, 8), to x 42 at most.
        {MakeRow({u"23", u"3", u"28", u"8", u"3", u"2", u"", u"14", u"40"}), nullptr},
        // Layers may start inside the ground.
        {MakeRow({u"35", u"2", u"35", u"6", u"2", u"2", u"", u"10", u"40"}), nullptr},
        // The upper layer, from x 28, reaches x 68.
        {MakeRow({u"23", u"3", u"28", u"8", u"3", u"2", u"", u"40", u"40"}),
            u"配置 2 行目: 1 層目 (Y = 8.000) は敷設長 L = 40.000 で X = 68.000 まで達し、地形の範囲 (X = 0.000 ～ "
            u"60.000) の外に出ます。敷設長 L を短くするか、配置線を見直してください。"},
        // Starts left of the terrain.
        {MakeRow({u"-3", u"0", u"-1", u"0", u"1", u"", u"", u"10", u"40"}),
            u"配置 2 行目: 1 層目 (Y = 0.000) の始点 X = -1.000 が地形の範囲 (X = 0.000 ～ 60.000) の外にあります。"
            u"配置線を地形の範囲内に入力してください。"},
        // Over the face: the ground at x 25 is at 5.
        {MakeRow({u"25", u"5", u"25", u"9", u"2", u"2", u"", u"20", u"40"}),
            u"配置 2 行目: 1 層目 (Y = 9.000) の始点 (X = 25.000, Y = 9.000) が地表 (Y = 5.000) より上にあります。"
            u"配置線を法面上に入力してください。"},
    };
    for (const auto& k : cases) {
        CAnchorFlowDlg::Entry e = AnchorEntry(k.row);
        e.alpha1 = CString(u"0.667");
        CAnchorData data;
        CString message;
        EXPECT_EQ(CAnchorFlowDlg::Apply(e, true, data, message, terrain), k.refused == nullptr);
        EXPECT_EQ(message, k.refused ? CString(k.refused) : CString());
        if (k.refused) {
            EXPECT_EQ(data.GetAreas().GetSize(), 0);
        }
    }
    // The layer's name leads the message; without the terrain nothing is
    // checked.
    CAnchorFlowDlg::Entry named = AnchorEntry(cases[2].row);
    named.alpha1 = CString(u"0.667");
    named.rows[1].resize(size_t(CAnchorFlowDlg::ColumnCount(true)));
    named.rows[1].back() = CString(u"ジオグリッドA");
    CAnchorData data;
    CString message;
    EXPECT_FALSE(CAnchorFlowDlg::Apply(named, true, data, message, terrain));
    EXPECT_TRUE(
        message.ToQString().startsWith(QStringLiteral("配置 2 行目: 「ジオグリッドA」の 1 層目 (Y = 8.000) は")))
        << message.ToQString().toStdString();
    EXPECT_TRUE(CAnchorFlowDlg::Apply(named, true, data, message));
}

// The heads give the units the reports print the values in (lengths in m,
// the tendon's sizes in mm, its stresses in N/mm², forces in the site's unit).
TEST(AnchorFlowEntry, ColumnHeadsCarryTheUnitsOfTheReports)
{
    const int si = CUnitFilter::IsEnableSIUnit();
    CUnitFilter::EnableSIUnit(1);
    const std::vector<QString> anchor = {"X1 (m)", "Y1 (m)", "X2 (m)", "Y2 (m)", "本数", "間隔 (m)", "離れ (m)",
        "傾角θ (°)", "設計力Td (kN)", "水平間隔 (m)", "自由長Lf (m)", "定着長La (m)", "反力長 (m)", "テンドン名",
        "低減係数λ", "Tus (kN)", "Tys (kN)", "周長U (mm)", "径da (mm)", "付着τb (N/mm²)", "摩擦τ (N/mm²)"};
    // A geotextile row is the line its layers are placed on.
    const std::vector<QString> geotext = {"配置線X1 (m)", "配置線Y1 (m)", "配置線X2 (m)", "配置線Y2 (m)", "層数",
        "縦間隔 (m)", "離れ (m)", "敷設長L (m)", "TA常時 (kN/m)", "TA地震時 (kN/m)", "水平間隔 (m)", "名称"};
    for (bool layers : {false, true}) {
        const std::vector<QString>& expected = layers ? geotext : anchor;
        ASSERT_EQ(CAnchorFlowDlg::ColumnCount(layers), int(expected.size()));
        for (int col = 0; col < int(expected.size()); ++col)
            EXPECT_EQ(CAnchorFlowDlg::ColumnTitle(layers, col).ToQString(), expected[size_t(col)]) << layers << col;
    }
    CUnitFilter::EnableSIUnit(0);
    EXPECT_EQ(CAnchorFlowDlg::ColumnTitle(false, 15).ToQString(), QStringLiteral("Tus (tf)"));
    EXPECT_EQ(CAnchorFlowDlg::ColumnTitle(true, 8).ToQString(), QStringLiteral("TA常時 (tf/m)"));
    CUnitFilter::EnableSIUnit(si);
}

TEST(AnchorFlowEntry, TendonsOfTheDesignForceCheck)
{
    const Row plain = MakeRow({u"22", u"2", u"28", u"8", u"1", u"", u"", u"20", u"200", u"2", u"8", u"6"});
    auto withTendon = [&](std::initializer_list<const char16_t*> tendon) {
        Row r = plain;
        for (const char16_t* c : tendon)
            r.push_back(CString(c));
        return AnchorEntry(r);
    };
    struct Case
    {
        CAnchorFlowDlg::Entry entry;
        bool ok;
    };
    const Case cases[] = {
        {withTendon({u"0.5", u"F70", u"0.9", u"261", u"221", u"47.7", u"135", u"0.8", u"0.3"}), true},
        {withTendon({u"", u"", u"", u"261", u"", u"", u"135", u"", u"0.3"}), true}, // no Tys, no bond
        {withTendon({u"", u"", u"", u"", u"221"}), false}, // Tys without Tus
        {withTendon({u"-1"}), false}, // reaction length
        {withTendon({u"", u"", u"0", u"261"}), false}, // λ
    };
    std::vector<CAnchorData> applied(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        CString message;
        EXPECT_EQ(CAnchorFlowDlg::Apply(cases[i].entry, false, applied[i], message), cases[i].ok) << i;
        EXPECT_EQ(message.IsEmpty(), cases[i].ok) << i;
    }
    const CAnchorHaitiArea& full = *applied[0].GetAreas().GetAt(0);
    EXPECT_EQ(full.m_name, CString(u"F70"));
    EXPECT_EQ(full.m_hanryoku, 0.5);
    EXPECT_EQ(full.m_tendon, (CAnchorTendon {1, 0, 0, 0.9, 261, 221, 47.7, 135, 0.8, 0.3}));
    // The calculation anchors carry the tendon and its allowable forces.
    const CAnchor& a = *applied[0].GetArrayAnchor().GetAt(0);
    EXPECT_NEAR(a.GetTa(),
        std::min({0.9 * 0.65 * 261, 0.9 * 0.8 * 221, 47.7 * 6 * 0.8, 3.14159265 * 135 * 6 * 0.3 / 2.5}), 1e-3);
    const CAnchorTendon& part = applied[1].GetAreas().GetAt(0)->m_tendon;
    EXPECT_EQ(part.m_bTdCalc, 1);
    EXPECT_EQ(part.m_bBy, 1);
    EXPECT_EQ(part.m_bBt, 1);
    EXPECT_EQ(part.m_lambda, 1.0);
    // The coefficients: blank keeps them, a bad one refuses everything.
    CAnchorData data;
    data.GetAreas().m_rates.hiki = 3;
    CAnchorFlowDlg::Entry e = cases[0].entry;
    e.kTus = CString(u"0.6");
    CString message;
    ASSERT_TRUE(CAnchorFlowDlg::Apply(e, false, data, message));
    EXPECT_EQ(data.GetAreas().m_rates, (CAnchorRates {0.6, 0.8, 3}));
    e.hiki = CString(u"0");
    EXPECT_FALSE(CAnchorFlowDlg::Apply(e, false, data, message));
    EXPECT_EQ(message, CString(u"設計アンカー力の照査の係数は 0 より大きい数値で入力してください。"));
    EXPECT_EQ(data.GetAreas().m_rates.hiki, 3);
}

TEST_F(AnchorFlow, AnchorCheckComputesAsksTheViewAndEndsThroughItsReply)
{
    CMessageBoxRecorder boxes;
    FlowView view(*works);
    EXPECT_FALSE(Open(nullptr, false)); // a flow needs the view it reports to
    ASSERT_TRUE(Open(&view, false));
    EXPECT_EQ(works->GetMode(), 22);
    EXPECT_TRUE(works->IsUseTaisaku());
    EXPECT_FALSE(Open(&view, true)); // one countermeasure at a time
    CAnchorFlowDlg* dlg = Flow(false);
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver driver(*dlg);
    driver.Click(CAnchorFlowDlg::IDC_CALC); // nothing laid out
    EXPECT_EQ(boxes.LastText(), CString(u"アンカーの配置を入力してください。"));
    // Td 150 kN within what the tendon allows, 0.65 × 261 = 169.65 kN.
    Fill(Grid(*dlg, CAnchorFlowDlg::IDC_AREAS), 1,
        {u"22", u"2", u"28", u"8", u"", u"2", u"", u"20", u"150", u"2", u"8", u"6", u"0.5", u"F70", u"", u"261", u"",
            u"47.7", u"135", u"0.8", u"0.3"});
    dlg->SetDlgItemText(CAnchorFlowDlg::IDC_HIKI, CString(u"3"));
    boxes.Clear();
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToQString().toStdString();
    const CArcAnchorResult& r = works->GetAnchor().GetResult();
    ASSERT_TRUE(r.IsValid());
    EXPECT_GT(r.m_AFs[0], r.m_Fs[0]);
    CSpread7* result = Grid(*dlg, CAnchorFlowDlg::IDC_RESULT);
    EXPECT_NEAR(GetText(result, 3, 1), r.m_AFs[0], 5e-4);
    // 必要抑止力 as the reports and the list of circles give it: what the
    // slope needs at its planned factor without the anchors, pFs ΣT − ΣS.
    EXPECT_EQ(GetTextStr(result, 6, SS_HEADER), CString(u"必要抑止力"));
    EXPECT_NEAR(GetText(result, 6, 1), works->GetAnchor().m_pFs[0] * r.m_T[0] - r.m_S[0], 5e-3);
    EXPECT_EQ(works->GetAnchor().GetSizeAllAnchor(), 5);
    // The tendon entered with the line is checked with the coefficients
    // and shown again as entered.
    const CAnchor& first = *works->GetAnchor().GetArrayAnchor().GetAt(0);
    EXPECT_EQ(first.m_tendon.m_bBy, 1);
    EXPECT_NEAR(first.GetTag(), 3.14159265 * 135 * 6 * 0.3 / 3, 1e-3);
    CSpread7* areas = Grid(*dlg, CAnchorFlowDlg::IDC_AREAS);
    EXPECT_EQ(GetTextStr(areas, 14, 1), CString(u"F70"));
    EXPECT_EQ(GetTextStr(areas, 16, 1), CString(u"261.0"));
    EXPECT_EQ(GetTextStr(areas, 17, 1), CString());
    Save(*dlg, "anchor-flow.png");

    // The view shows the section with each anchor from its head through
    // the slip, the crossing marked.
    int bodies = 0, crossings = 0;
    for (const DCRecord& rc : DrawSection("anchor-section.png")) {
        bodies += rc.kind == DCRecord::Polyline && rc.pen.color == RGB(0, 128, 0) && rc.pen.width == 2;
        crossings += rc.kind == DCRecord::Ellipse && rc.pen.color == RGB(255, 0, 0);
    }
    EXPECT_EQ(bodies, 5);
    EXPECT_EQ(crossings, 5);

    driver.Click(CAnchorFlowDlg::IDC_STRATUM);
    driver.Click(CAnchorFlowDlg::IDC_BUNKEN);
    driver.Click(CAnchorFlowDlg::IDC_DETAIL);
    driver.Click(CAnchorFlowDlg::IDC_PRINT);
    const std::vector<std::pair<UINT, LPARAM>> asked {
        {WM_TAISAKU_STRATUM, 0}, {WM_TAISAKU_BUNKEN, 0}, {WM_TAISAKU_ANCHOR_DETAIL, 0}, {WM_TAISAKU_ANCHOR_PRINT, 0}};
    EXPECT_EQ(view.asked, asked);

    // Closing tells the view, whose reply ends the flow: the works are free
    // again and the calculated plan asks to be saved.
    driver.Click(IDCANCEL);
    EXPECT_NE(Flow(false), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Flow(false), nullptr);
    EXPECT_EQ(works->GetMode(), -1);
    EXPECT_TRUE(works->IsModified());
}

TEST_F(AnchorFlow, AnchorsTheSlipMeetsBeforeTheirAnchorageAreListedAndAddNothing)
{
    CMessageBoxRecorder boxes;
    CAnchorFlowDlg* dlg = OpenAnchorCheck();
    ASSERT_NE(dlg, nullptr);
    // Without a free length every anchorage starts at its head, inside the
    // sliding mass.
    FillAnchorRow(*dlg, u"0");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToQString().toStdString();
    const CArcAnchorResult& r = works->GetAnchor().GetResult();
    ASSERT_TRUE(r.IsValid());
    EXPECT_NEAR(r.m_AFs[0], r.m_Fs[0], 1e-12);
    CString text;
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_SHORT_ANCHORAGE, text);
    EXPECT_EQ(text, CString(u"定着長不足のため計算対象外: No. 1, 2, 3, 4, 5"));
    Save(*dlg, "anchor-flow-short.png");
    // A free length of 30 m takes every anchorage past the slip.
    FillAnchorRow(*dlg, u"30");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_GT(works->GetAnchor().GetResult().m_AFs[0], r.m_Fs[0]);
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_SHORT_ANCHORAGE, text);
    EXPECT_EQ(text, CString());
    anchorDriver->Click(IDCANCEL);
    QCoreApplication::processEvents();
}

// The tendon Tus 1000 kN, Tys 850 kN, U 55 mm, da 135 mm, τb 0.8 N/mm²,
// τ 0.3 N/mm² on an anchorage of 6 m allows Ta = min(650, 680, 264,
// 305.36) = 264 kN: a design force of 300 kN is more than the anchors can
// carry, and the calculation says so at once and under its results.
TEST_F(AnchorFlow, AnchorsOverTheirAllowableForceAreWarnedOfAndListed)
{
    CMessageBoxRecorder boxes;
    CAnchorFlowDlg* dlg = OpenAnchorCheck();
    ASSERT_NE(dlg, nullptr);
    const auto fill = [&](const char16_t* td) { FillTendonRow(*dlg, td, u"1000", u"850"); };
    fill(u"300");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    ASSERT_TRUE(works->GetAnchor().GetResult().IsValid());
    const CString over(u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1, 2, 3, 4, 5");
    ASSERT_EQ(boxes.Count(), 1);
    // The warning judges the anchor forces alone: the factor is the results'.
    EXPECT_EQ(boxes.LastText(), over + CString(u"\nTd ＞ Ta … NG　設計アンカー力が許容アンカー力を超えている。"));
    CString text;
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_OVER_ALLOWABLE, text);
    EXPECT_EQ(text, over);
    Save(*dlg, "anchor-flow-over-allowable.png");
    // 264 kN is what they carry: no warning.
    fill(u"264");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.Count(), 1) << boxes.LastText().ToUtf8();
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_OVER_ALLOWABLE, text);
    EXPECT_EQ(text, CString());
    anchorDriver->Click(IDCANCEL);
    QCoreApplication::processEvents();
}

// The same tendon typed under the tf setting (1 tf = 9.80665 kN): Tus
// 101.97 tf and Tys 86.68 tf with the bond of U 55 mm, τb 0.8 N/mm², τ 0.3
// N/mm² over 6 m allow Ta = 264 kN = 26.92 tf, so 27 tf is over it and
// 26.9 tf is not.
TEST_F(AnchorFlow, AnchorsOverTheirAllowableForceInTfAreWarnedOf)
{
    const int si = CUnitFilter::IsEnableSIUnit();
    CUnitFilter::EnableSIUnit(0);
    CMessageBoxRecorder boxes;
    CAnchorFlowDlg* dlg = OpenAnchorCheck();
    ASSERT_NE(dlg, nullptr);
    const auto fill = [&](const char16_t* td) { FillTendonRow(*dlg, td, u"101.97", u"86.68"); };
    fill(u"27");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    ASSERT_TRUE(works->GetAnchor().GetResult().IsValid());
    EXPECT_EQ(boxes.Count(), 1) << boxes.LastText().ToUtf8();
    CString text;
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_OVER_ALLOWABLE, text);
    EXPECT_EQ(text, CString(u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. 1, 2, 3, 4, 5"));
    fill(u"26.9");
    anchorDriver->Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.Count(), 1) << boxes.LastText().ToUtf8();
    dlg->GetDlgItemText(CAnchorFlowDlg::IDC_OVER_ALLOWABLE, text);
    EXPECT_EQ(text, CString());
    anchorDriver->Click(IDCANCEL);
    QCoreApplication::processEvents();
    CUnitFilter::EnableSIUnit(si);
}

// A case of one state shows that state only: the other has neither a
// result row nor a planned safety factor to type.
TEST_F(AnchorFlow, OnlyTheStatesTheCaseComputesAreShown)
{
    const struct
    {
        int quake;
        bool normal, seismic;
    } cases[] = {{0, true, false}, {2, false, true}, {1, true, true}};
    for (const auto& k : cases) {
        c.SetQuake(k.quake);
        FlowView view(*works);
        ASSERT_TRUE(Open(&view, false));
        CAnchorFlowDlg* dlg = Flow(false);
        ASSERT_NE(dlg, nullptr);
        testsupport::WindowDriver driver(*dlg);
        CSpread7* result = Grid(*dlg, CAnchorFlowDlg::IDC_RESULT);
        EXPECT_EQ(result->IsRowHidden(1), !k.normal) << k.quake;
        EXPECT_EQ(result->IsRowHidden(2), !k.seismic) << k.quake;
        EXPECT_EQ(dlg->GetDlgItem(CAnchorFlowDlg::IDC_PFS_N)->IsWindowEnabled() != 0, k.normal) << k.quake;
        EXPECT_EQ(dlg->GetDlgItem(CAnchorFlowDlg::IDC_PFS_Q)->IsWindowEnabled() != 0, k.seismic) << k.quake;
        if (k.quake == 0)
            Save(*dlg, "anchor-flow-normal-only.png");
        driver.Click(IDCANCEL);
        QCoreApplication::processEvents();
        ASSERT_EQ(Flow(false), nullptr);
    }
}

TEST_F(AnchorFlow, BishopCaseShowsTheRestraintThroughNAlpha)
{
    c.m_nCalcType = CCase::kBishop;
    FlowView view(*works);
    ASSERT_TRUE(Open(&view, false));
    CAnchorFlowDlg* dlg = Flow(false);
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver driver(*dlg);
    FillAnchorRow(*dlg, u"8");
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    const CArcAnchorResult& r = works->GetAnchor().GetResult();
    ASSERT_TRUE(r.IsValid());
    // The tightening part is the one through each anchor's nα at the Fs
    // with the anchors, and differs between the states.
    double ps = 0;
    for (int i = 0; i < works->GetAnchor().GetSizeAllAnchor(); ++i) {
        const CAnchor& a = *works->GetAnchor().GetArrayAnchor().GetAt(i);
        if (isvalids(a.m_Po)) {
            EXPECT_TRUE(isvalids(a.m_nAlpha)) << i;
            ps += a.m_Ps;
        }
    }
    EXPECT_NEAR(r.m_Psin[0], ps, 1e-9);
    EXPECT_NE(r.m_Psin[0], r.m_Psin[1]);
    CSpread7* result = Grid(*dlg, CAnchorFlowDlg::IDC_RESULT);
    for (long q = 0; q < 2; ++q) {
        EXPECT_NEAR(GetText(result, 3, q + 1), r.m_AFs[size_t(q)], 5e-4) << q;
        EXPECT_NEAR(GetText(result, 4, q + 1), r.m_Pcos[size_t(q)], 5e-3) << q;
        EXPECT_NEAR(GetText(result, 5, q + 1), r.m_Psin[size_t(q)], 5e-3) << q;
    }
    Save(*dlg, "anchor-flow-bishop.png");
    driver.Click(IDCANCEL);
    QCoreApplication::processEvents();
}

TEST_F(AnchorFlow, GeotextileLayersFromTheMouseRaiseFs)
{
    FlowView view(*works);
    ASSERT_TRUE(Open(&view, true));
    EXPECT_EQ(works->GetMode(), 24);
    CAnchorFlowDlg* dlg = Flow(true);
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver driver(*dlg);
    driver.Click(CAnchorFlowDlg::IDC_MOUSE);
    ASSERT_TRUE(works->IsMouseEnable());
    // The ends of a line on the slope face.
    works->SetShapeMousePoint(CDPoint(25, 5));
    works->SetShapeMousePoint(CDPoint(29, 9));
    CSpread7* areas = Grid(*dlg, CAnchorFlowDlg::IDC_AREAS);
    EXPECT_EQ(GetText(areas, 1, 1), 25.0);
    EXPECT_EQ(GetText(areas, 3, 1), 29.0);
    EXPECT_EQ(GetText(areas, 4, 1), 9.0);
    const char16_t* own[] = {u"2", u"2", u"0", u"20", u"40"};
    for (long col = 5; col <= 9; ++col)
        SetText(areas, col, 1, CString(own[col - 5]));
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    const CArcAnchorResult& r = works->GetGeotext().GetResult();
    ASSERT_TRUE(r.IsValid());
    EXPECT_GT(r.m_AFs[0], r.m_Fs[0]);
    EXPECT_EQ(works->GetGeotext().GetSizeAllAnchor(), 2);
    Save(*dlg, "geotext-flow.png");
    driver.Click(CAnchorFlowDlg::IDC_PRINT);
    ASSERT_EQ(view.asked.size(), 1u);
    EXPECT_EQ(view.asked[0], std::make_pair(UINT(WM_TAISAKU_ANCHOR_PRINT), LPARAM(4)));
    // The works going away end the flow with them (the sanitizer sees a
    // dialog left on freed works).
    works.reset();
    QCoreApplication::processEvents();
}

// A layer laid past the end of the section is refused by 計算 with its
// message; the dialog stays with the entries as typed, the plan as it was.
// Its name is kept with the plan and shown when the flow opens again.
TEST_F(AnchorFlow, ALayerOutsideTheSectionIsRefusedAndANamedLayerKeepsItsName)
{
    CMessageBoxRecorder boxes;
    FlowView view(*works);
    ASSERT_TRUE(Open(&view, true));
    CAnchorFlowDlg* dlg = Flow(true);
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver driver(*dlg);
    CSpread7* areas = Grid(*dlg, CAnchorFlowDlg::IDC_AREAS);
    EXPECT_EQ(GetTextStr(areas, 8, SS_HEADER), CString(u"敷設長L (m)"));
    Fill(areas, 1, {u"23", u"3", u"28", u"8", u"3", u"2", u"", u"40", u"60", u"", u"", u"ジオグリッドA"});
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.LastText().ToQString().contains(QStringLiteral("「ジオグリッドA」の 1 層目")))
        << boxes.LastText().ToQString().toStdString();
    EXPECT_EQ(Flow(true), dlg);
    EXPECT_EQ(GetTextStr(areas, 8, 1), CString(u"40"));
    EXPECT_EQ(GetTextStr(areas, 12, 1), CString(u"ジオグリッドA"));
    EXPECT_EQ(works->GetGeotext().GetAreas().GetSize(), 0);
    EXPECT_FALSE(works->GetGeotext().GetResult().IsValid());

    SetText(areas, 8, 1, CString(u"14"));
    boxes.Clear();
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToQString().toStdString();
    const CAnchorData& data = works->GetGeotext();
    ASSERT_EQ(data.GetAreas().GetSize(), 1);
    EXPECT_EQ(data.GetAreas().GetAt(0)->m_name, CString(u"ジオグリッドA"));
    // Each layer carries it, as the reports print it.
    ASSERT_EQ(data.GetSizeAllAnchor(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(data.GetArrayAnchor().GetAt(i)->m_name, CString(u"ジオグリッドA"));
    works->DestroyGeotextDialog();
    ASSERT_TRUE(Open(&view, true));
    EXPECT_EQ(GetTextStr(Grid(*Flow(true), CAnchorFlowDlg::IDC_AREAS), 12, 1), CString(u"ジオグリッドA"));
    works->DestroyGeotextDialog();
}

TEST_F(AnchorFlow, DrivingOrderListsOneStepPerAnchorAndGivesTheWorksBack)
{
    FlowView view(*works);
    works->SetMode(12);
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        FillOrderRows(d);
        driver.Click(CAnchorFlowDlg::IDC_LOWER_FIRST);
        driver.Click(CAnchorFlowDlg::IDC_CALC);
        CSpread7* result = Grid(d, CAnchorFlowDlg::IDC_RESULT);
        EXPECT_EQ(GetTextStr(result, 1, 1), CString(u"当初状態"));
        EXPECT_EQ(GetText(result, 2, 4), 3.0);
        Save(d, "anchor-order.png");
        driver.Click(CAnchorFlowDlg::IDC_PRINT);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(works->ShowDlg(&view, &cl, nullptr, nullptr, nullptr, nullptr, nullptr), IDOK);
    CDialog::SetRunner(previous);
    const std::vector<CAnchorStep>& steps = works->GetAnchor().GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(works->GetAnchor().m_nOrder, 1);
    // The lower row is driven first.
    EXPECT_LT(works->GetAnchor().GetArrayAnchor().GetAt(0)->m_y, works->GetAnchor().GetArrayAnchor().GetAt(2)->m_y);
    EXPECT_LT(steps[0].m_result.m_Fs[0], steps[3].m_result.m_AFs[0]);
    EXPECT_EQ(view.asked, (std::vector<std::pair<UINT, LPARAM>> {{WM_TAISAKU_ANCHOR_PRINT, 1}}));
    EXPECT_EQ(works->GetMode(), -1);
    EXPECT_TRUE(works->IsModified());
}

TEST_F(AnchorFlow, CutWithAnchorsInstallsEachAnchorOnceTheCutHasPassedIt)
{
    AddPlannedCut();
    FlowView view(*works);
    works->SetMode(13);
    // What the window does not show stays through its 計算.
    CAnchorData& kept = works->GetProjectCutAnc().m_anchor;
    kept.m_nFollowCut = 1;
    kept.GetAreas().m_rates.hiki = 3;
    kept.m_tendonName = CString(u"F70");
    CMessageBoxRecorder boxes;
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        FillCutEntries(d, u"0.5", u"-1");
        driver.Click(CProjectCutAncDlg::IDC_CALC); // refused: a negative distance
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(works->GetProjectCutAnc().m_anchor.GetAreas().GetSize() == 0);
        d.SetDlgItemText(CProjectCutAncDlg::IDC_CLEARANCE, CString(u"0"));
        driver.Click(CProjectCutAncDlg::IDC_CALC);
        CSpread7* result = Grid(d, CProjectCutAncDlg::IDC_RESULT);
        EXPECT_EQ(GetText(result, 1, 3), 9.0);
        EXPECT_EQ(GetText(result, 2, 3), 1.0);
        Save(d, "cut-anchor.png");
        driver.Click(CProjectCutAncDlg::IDC_PRINT);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(works->ShowDlg(&view, &cl, nullptr, nullptr, nullptr, nullptr, nullptr), IDOK);
    CDialog::SetRunner(previous);
    const std::vector<CAnchorStep>& steps = works->GetProjectCutAnc().m_anchor.GetSteps();
    ASSERT_EQ(steps.size(), 5u);
    std::vector<int> installed;
    for (const CAnchorStep& s : steps)
        installed.push_back(s.m_nInstalled);
    EXPECT_EQ(installed, (std::vector<int> {0, 0, 1, 2, 2}));
    EXPECT_EQ(kept.m_nFollowCut, 1);
    EXPECT_EQ(kept.GetAreas().m_rates.hiki, 3);
    EXPECT_EQ(kept.m_tendonName, CString(u"F70"));
    EXPECT_EQ(view.asked, (std::vector<std::pair<UINT, LPARAM>> {{WM_TAISAKU_ANCHOR_PRINT, 2}}));
    EXPECT_EQ(works->GetMode(), -1);
    EXPECT_TRUE(works->IsModified());
    // The section of the works shows the last step's ground and elevation.
    works->SetMode(13);
    int marks = 0;
    for (const DCRecord& rc : DrawSection("cut-anchor-section.png"))
        marks += rc.kind == DCRecord::Text && rc.text.startsWith(QStringLiteral("EL＝"));
    EXPECT_EQ(marks, 2);
}

namespace {

// The plan slope as a repeated-arc case without a designated slip: a centre
// range of 3 × 3 centres over the face with three radii.
class AnchorFlowArcs : public AnchorFlow
{
protected:
    CArcCase arc;
    CRepeatList list;
    void SetUp() override
    {
        AnchorFlow::SetUp();
        c.m_bRepeat = 1;
        c.SetActive(kSlideFace, -1);
        CArcSetRadius* set = list.Sets().AddNew();
        set->m_x0 = 18;
        set->m_x1 = 26;
        set->m_nx = 3;
        set->m_y0 = 18;
        set->m_y1 = 26;
        set->m_ny = 3;
        set->m_r0 = 18;
        set->m_r1 = 26;
        set->m_nr = 3;
        list.SetActiveIndex(0);
    }
    // The driver's own search of the same circles, for comparison.
    CArcAnchorResult Direct(CAnchorData& data, bool geotext)
    {
        CAnchorData copy;
        copy.Copy(data);
        const CAnchorArcs arcs = CAnchorArcs::Of(c, &arc, &list);
        geotext ? CAnchorDriver::KeisanGeotext(cl, c, copy, &arcs) : CAnchorDriver::KeisanAnchor(cl, c, copy, &arcs);
        return copy.GetResult();
    }
};

} // namespace

TEST_F(AnchorFlowArcs, AnchorAndGeotextileFlowsSearchTheCirclesOfARepeatedArcCase)
{
    CMessageBoxRecorder boxes;
    FlowView view(*works);
    // Without the arc case the flow can only take the designated slip,
    // which this case has not.
    ASSERT_TRUE(Open(&view, false));
    testsupport::WindowDriver plain(*Flow(false));
    FillAnchorRow(*Flow(false), u"8");
    plain.Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.LastText(), CString(u"ケースにアクティブなすべり面が設定されていません。"));
    works->DestroyAncOptionDialog();

    for (bool geotext : {false, true}) {
        boxes.Clear();
        ASSERT_TRUE(geotext ? works->CreateGeotextDialogFlow(&view, &cl, {&c}, nullptr, &arc, &list, nullptr)
                            : works->CreateAncOptionDialogFlow(&view, &cl, {&c}, nullptr, &arc, &list, nullptr));
        CAnchorFlowDlg* dlg = Flow(geotext);
        ASSERT_NE(dlg, nullptr);
        testsupport::WindowDriver driver(*dlg);
        // Anchors whose anchorage lies beyond every circle searched: one
        // that a circle meets before its anchorage holds nothing on it.
        if (geotext)
            Fill(Grid(*dlg, CAnchorFlowDlg::IDC_AREAS), 1, {u"23", u"3", u"28", u"8", u"3", u"2", u"", u"14", u"60"});
        else
            FillAnchorRow(*dlg, u"40");
        driver.Click(CAnchorFlowDlg::IDC_CALC);
        EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToQString().toStdString();
        CAnchorData& data = geotext ? works->GetGeotext() : works->GetAnchor();
        const CArcAnchorResult& r = data.GetResult();
        ASSERT_TRUE(r.IsValid()) << geotext;
        EXPECT_GT(r.m_AFs[0], r.m_Fs[0]) << geotext;
        ASSERT_NE(data.GetMesh(), nullptr);
        EXPECT_EQ(data.GetMesh()->GetSize(), 27);
        EXPECT_EQ(CAnchorDriver::Get().GetCurrentMesh(), data.GetMesh());
        EXPECT_EQ(r, Direct(data, geotext)) << geotext;
        CSpread7* result = Grid(*dlg, CAnchorFlowDlg::IDC_RESULT);
        EXPECT_NEAR(GetText(result, 3, 1), r.m_AFs[0], 5e-4);
        Save(*dlg, geotext ? "geotext-flow-arcs.png" : "anchor-flow-arcs.png");

        // The view shows the circle the works were checked on, over the
        // contours of the Fs with the works that the search made.
        EXPECT_EQ(CAnchorDriver::Get().GetArcCase(), &arc);
        const size_t contours = data.GetMesh()->GetContourArray().size();
        EXPECT_GT(contours, 0u) << geotext;
        int circle = 0, lines = 0;
        for (const DCRecord& rc : DrawSection(geotext ? "geotext-section-arcs.png" : "anchor-section-arcs.png")) {
            circle += rc.kind == DCRecord::Polyline && rc.pen.color == RGB(255, 0, 0) && rc.pen.width == 2;
            lines += rc.kind == DCRecord::Polyline && rc.pen.color == RGB(0, 128, 255);
        }
        EXPECT_EQ(circle, 1) << geotext;
        EXPECT_EQ(lines, int(contours)) << geotext;
        geotext ? works->DestroyGeotextDialog() : works->DestroyAncOptionDialog();
    }

    // A centre range that cannot be computed says so.
    list.Sets().GetAt(0)->m_x1 = 10;
    boxes.Clear();
    ASSERT_TRUE(works->CreateAncOptionDialogFlow(&view, &cl, {&c}, nullptr, &arc, &list, nullptr));
    testsupport::WindowDriver driver(*Flow(false));
    driver.Click(CAnchorFlowDlg::IDC_CALC);
    EXPECT_EQ(boxes.LastText(), CString(u"円弧中心範囲の設定が十分ではありません。"));
    works->DestroyAncOptionDialog();
}

TEST_F(AnchorFlowArcs, DrivingOrderAndCutWithAnchorsSearchTheCirclesAtEveryStep)
{
    FlowView view(*works);
    works->SetMode(12);
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        FillOrderRows(d);
        driver.Click(CAnchorFlowDlg::IDC_CALC);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(works->ShowDlg(&view, &cl, nullptr, nullptr, &arc, &list, nullptr), IDOK);
    CDialog::SetRunner(previous);
    const std::vector<CAnchorStep>& steps = works->GetAnchor().GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    for (const CAnchorStep& s : steps) {
        EXPECT_TRUE(s.m_result.IsValid());
        ASSERT_NE(s.m_mesh, nullptr);
        EXPECT_EQ(s.m_result.m_AFs[0], s.m_mesh->GetAt(CAnchorDriver::FindMinMaxResult(s.m_mesh.get(), 0))->ancFs[0]);
    }
    EXPECT_GT(steps.back().m_result.m_AFs[0], steps.front().m_result.m_AFs[0]);

    AddPlannedCut();
    works->SetMode(13);
    const CDialog::Runner previousCut = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        FillCutEntries(d, u"1", u"0");
        driver.Click(CProjectCutAncDlg::IDC_CALC);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(works->ShowDlg(&view, &cl, nullptr, nullptr, &arc, &list, nullptr), IDOK);
    CDialog::SetRunner(previousCut);
    const std::vector<CAnchorStep>& stages = works->GetProjectCutAnc().m_anchor.GetSteps();
    ASSERT_EQ(stages.size(), 3u);
    for (const CAnchorStep& s : stages) {
        EXPECT_TRUE(s.m_result.IsValid());
        EXPECT_NE(s.m_mesh, nullptr);
    }
    // The current circles are the last stage's, in a copy of their own.
    const CRepMesh* current = works->GetProjectCutAnc().m_anchor.GetMesh();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, stages.back().m_mesh.get());
    EXPECT_EQ(current->m_points, stages.back().m_mesh->m_points);
}

TEST_F(AnchorFlow, NewAnchorAndGeotextilePlansOpenWithTheCasesPlannedFactors)
{
    c.SetQuake(1);
    c.m_PFs = {1.25, 1.05};
    for (bool geotext : {false, true})
        for (bool kept : {false, true}) {
            // A plan as new takes the case's factors; one the user has set
            // keeps its own.
            if (kept)
                (geotext ? works->GetGeotext() : works->GetAnchor()).m_pFs = {1.3, 1.1};
            FlowView view(*works);
            ASSERT_TRUE(Open(&view, geotext));
            CAnchorFlowDlg* dlg = Flow(geotext);
            ASSERT_NE(dlg, nullptr);
            CString normal, seismic;
            dlg->GetDlgItemText(CAnchorFlowDlg::IDC_PFS_N, normal);
            dlg->GetDlgItemText(CAnchorFlowDlg::IDC_PFS_Q, seismic);
            EXPECT_DOUBLE_EQ(normal.ToQString().toDouble(), kept ? 1.3 : 1.25) << geotext << kept;
            EXPECT_DOUBLE_EQ(seismic.ToQString().toDouble(), kept ? 1.1 : 1.05) << geotext << kept;
            testsupport::WindowDriver(*dlg).Click(IDCANCEL);
            QCoreApplication::processEvents();
            ASSERT_EQ(Flow(geotext), nullptr);
        }
}
