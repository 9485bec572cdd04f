#include "DesignableWall.h"
#include "countermeasure/sheetpile/PrmMesArwRes.h"
#include "countermeasure/sheetpile/TornvikSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double B = BLANK_DOUBLE;
using R = CPrmMesArwRes;

// A wall on an embankment: water at 1 m, a liquefied layer to 4 m, the
// bearing layer to 6 m and a reaction layer to 12 m.
struct Wall
{
    CEstyArwSteel catalogue;
    CPrmMesArw prm;

    Wall()
    {
        prm.steelID = catalogue.AddSteel(u"SP-Ⅲ", 1, 400, 125, 13, 190, 250, 16800, 1340, 60, 100000)->nID;
        FillDesignableWall(prm);
    }
};

} // namespace

TEST(PrmMesArwRes, Formulas)
{
    const struct
    {
        double ro, a2, a2raw, ad, adraw;
    } stiff[] = {{10, 0.4, 0.16, 0, 0}, {1000, 0.8, 0.8, 0.8, 0.8}, {1e5, 1, 1.44, 1, 1.6}, {0, B, B, B, B}};
    for (const auto& c : stiff) {
        EXPECT_DOUBLE_EQ(R::calc_alpha2(c.ro, true), c.a2) << c.ro;
        EXPECT_DOUBLE_EQ(R::calc_alpha2(c.ro, false), c.a2raw) << c.ro;
        EXPECT_DOUBLE_EQ(R::calc_alphad(c.ro, true), c.ad) << c.ro;
        EXPECT_DOUBLE_EQ(R::calc_alphad(c.ro, false), c.adraw) << c.ro;
    }
    EXPECT_DOUBLE_EQ(R::calc_a(2), 0.06);
    EXPECT_EQ(R::calc_a(0), B);
    EXPECT_DOUBLE_EQ(R::calc_Rumax(0.06, 5, 2), 0.85);
    EXPECT_EQ(R::calc_Rumax(0.06, 5, 0.25), 0); // −0.2 clamped
    EXPECT_EQ(R::calc_Rumax(0.06, 5, 0), B);
    EXPECT_DOUBLE_EQ(R::calc_dc(4, 3), 2.5);
    EXPECT_DOUBLE_EQ(R::calc_alpha1(0.4, 0.85), 0.4);
    EXPECT_DOUBLE_EQ(R::calc_alpha3(8, 12), 1.014); // 1.0142
    EXPECT_DOUBLE_EQ(R::calc_ro(200, 16800, 1, 18, 3, 250), 276.543);
    EXPECT_EQ(R::calc_ro(200, 16800, 1, 18, 3, 0), B);
    EXPECT_DOUBLE_EQ(R::calc_beta(30000, 1, 200, 16800), 0.6874);
    EXPECT_EQ(R::calc_beta(30000, 1, 0, 16800), B);
    EXPECT_DOUBLE_EQ(R::calc_Ru(1.2), 0.279);
    EXPECT_DOUBLE_EQ(R::calc_L_marume(12.3, 0.5), 12.5);
    EXPECT_DOUBLE_EQ(R::calc_L_marume(12.0, 0.5), 12.0);
    EXPECT_DOUBLE_EQ(R::calc_L_marume(12.3, B), 12.3);
    EXPECT_DOUBLE_EQ(R::calc_L_marume(12.3, 0), 12.3);
    EXPECT_DOUBLE_EQ(R::calc_L(1, 0.5, 6, 2.25), 9.75);
    EXPECT_DOUBLE_EQ(R::calc_lrmin(10, 1, 0.5, 6), 2.5);
    EXPECT_DOUBLE_EQ(R::calc_sgm(-12.345, 1340), 9.21);
    EXPECT_EQ(R::calc_sgm(10, 0), B);
    bool reached = true;
    EXPECT_DOUBLE_EQ(R::calc_lri(1.5, 2, 2.25, 0.5, reached), 1.0);
    EXPECT_TRUE(reached);
    EXPECT_EQ(R::calc_lri(1.5, 2, 1.5, 0, reached), B);
    EXPECT_FALSE(reached);
}

TEST(PrmMesArwRes, EmbedmentByTheBetaRule)
{
    // C = 2 and β 0.5 in three 1.5 m layers below the bearing depth at 3 m.
    Wall w;
    w.prm.soil.RemoveAll();
    const double z[] = {1, 3, 4.5, 6, 7.5};
    for (int i = 0; i < 5; ++i) {
        tagMARW_SOIL* r = w.prm.soil.AddNew();
        r->z = z[i];
        r->Hi = i == 0 ? 1 : z[i] - z[i - 1];
        r->gt2 = 18;
        r->liqClass = i == 1 ? 0 : 2;
        r->reaction = i >= 2;
        r->khGiven = 1;
        // β = (kH·100 / (4·E·I))^¼ = 0.5 with E·I = 200·16800.
        r->khValue = 0.0625 * 4 * 200 * 16800 / 100;
    }
    w.prm.soil.GetAt(0)->water = 1;
    w.prm.soil.GetAt(1)->FLB = 0.9;
    w.prm.soil.GetAt(1)->support = 1;
    w.prm.lengthPitch = 0.5;
    QTemporaryDir dir;
    CurrentTornvikSettings().workFolder = CString(dir.path());
    CurrentTornvikSettings().program = u"/nonexistent/program"; // the lengths come first
    R r;
    EXPECT_FALSE(r.CalcArw(0, w.prm, 10, w.catalogue));
    CurrentTornvikSettings().program.Empty();
    EXPECT_DOUBLE_EQ(r.values.lr, 4.0);
    EXPECT_DOUBLE_EQ(r.soil.GetAt(2)->lri, 1.5);
    EXPECT_DOUBLE_EQ(r.soil.GetAt(4)->lri, 1.0);
    EXPECT_DOUBLE_EQ(r.soil.GetAt(4)->sumBetaH, 2.25);
    EXPECT_DOUBLE_EQ(r.values.Ldash, 1 + 3 + 4.0);
    EXPECT_DOUBLE_EQ(r.values.L, 8.0);

    // A typed embedment of 6 m gives la + lb + zs + 6 whatever the pitch.
    w.prm.neireFlag = 1;
    w.prm.neireL = 6;
    w.prm.lengthPitch = 0.7;
    CurrentTornvikSettings().program = u"/nonexistent/program";
    r.CalcArw(0, w.prm, 10, w.catalogue);
    CurrentTornvikSettings().program.Empty();
    EXPECT_DOUBLE_EQ(r.values.L, 10);
    EXPECT_DOUBLE_EQ(r.values.Ldash, 8);
    CurrentTornvikSettings() = TornvikSettings();
}

TEST(PrmMesArwRes, InputMessages)
{
    Wall w;
    R r;
    CPrmMesArw noSteel = w.prm;
    noSteel.steelID = BLANK_INT;
    EXPECT_FALSE(r.CalcArw(0, noSteel, 10, w.catalogue));
    ASSERT_EQ(r.messages.GetSize(), 1);
    EXPECT_EQ(r.messages[0], CString(u"鋼矢板が選択されていません。[鋼矢板の選択]を確認してください。"));
    EXPECT_EQ(r.values.Bu, B);
    // The repeat reuses the result and fails alike.
    EXPECT_FALSE(r.CalcArw(0, noSteel, 10, w.catalogue));
    EXPECT_EQ(r.messages.GetSize(), 1);

    // Bu and γt missing: both messages, the seismic check does not run.
    CPrmMesArw embankment = w.prm;
    embankment.Bu = B;
    embankment.gt = B;
    embankment.k = B;
    EXPECT_FALSE(r.CalcArw(0, embankment, 10, w.catalogue));
    ASSERT_EQ(r.messages.GetSize(), 2);
    EXPECT_EQ(r.messages[0], CString(u"盛土の天端幅(Bu)が未入力です。[土質条件]を確認してください。"));
    EXPECT_EQ(r.messages[1], CString(u"湿潤単位体積重量(γt)が未入力です。[土質条件]を確認してください。"));

    // On another terrain model "座標値" and the slip-surface Lmin cannot be used.
    CPrmMesArw coords = w.prm;
    coords.laMode = 1;
    coords.lminFlag = 1;
    coords.lminMode = 0;
    EXPECT_FALSE(r.CalcArw(1, coords, 10, w.catalogue));
    EXPECT_EQ(r.messages.GetSize(), 2);
    EXPECT_FALSE(r.CalcArw(0, coords, 10, w.catalogue));
    ASSERT_GE(r.messages.GetSize(), 1);
    EXPECT_EQ(r.messages[0],
        CString(u"「矢板全長の最低長(Lmin)」が計算できません。[安定計算(無対策)]の計算結果を確認してください。"));

    // No liquefied layer, and a missing γw.
    CPrmMesArw dry = w.prm;
    dry.soil.GetAt(1)->liqClass = 2;
    EXPECT_FALSE(r.CalcArw(0, dry, B, w.catalogue));
    ASSERT_EQ(r.messages.GetSize(), 2);
    EXPECT_EQ(r.messages[0], CString(u"水の単位体積重量(γw)が未入力です。[基準の選択]を確認してください。"));
    EXPECT_EQ(
        r.messages[1], CString(u"液状化層/準液状化層の地層が一つも設定されていません。[土質条件]を確認してください。"));
    EXPECT_EQ(r.values.gtBar, B);

    // Without an effective height ρ cannot be had.
    CEstyArwSteel flat;
    CPrmMesArw noHsp = w.prm;
    noHsp.steelID = flat.AddSteel(u"X", 1, 400, 125, 13, 190, B, 16800, 1340, 60, 100000)->nID;
    EXPECT_FALSE(r.CalcArw(0, noHsp, 10, flat));
    ASSERT_EQ(r.messages.GetSize(), 1);
    EXPECT_EQ(r.messages[0], CString(u"矢板の相対剛性(ρ)が計算できません。[鋼矢板の選択]を確認してください。"));

    // A pitch of 0 or below is refused before any row is made.
    CPrmMesArw pitch = w.prm;
    pitch.pitchArw = -0.5;
    EXPECT_FALSE(r.CalcArw(0, pitch, 10, w.catalogue));
    ASSERT_EQ(r.messages.GetSize(), 1);
    EXPECT_EQ(r.messages[0], CString(u"計算ピッチには0より大きい値を入力してください。"));
    EXPECT_EQ(r.loads.GetSize(), 0);
}

TEST(PrmMesArwRes, DesignRunsTheBeamProgram)
{
    QTemporaryDir dir;
    CurrentTornvikSettings().workFolder = CString(dir.path());
    Wall w;
    R r;
    ASSERT_TRUE(r.CalcArw(0, w.prm, 10, w.catalogue))
        << (r.messages.GetSize() ? r.messages[0].ToQString().toStdString() : "");
    EXPECT_EQ(r.messages.GetSize(), 0);

    const CPrmMesArwResValue& v = r.values;
    EXPECT_DOUBLE_EQ(v.gtBar, 18);
    EXPECT_DOUBLE_EQ(v.ro, 276.543);
    EXPECT_DOUBLE_EQ(v.zs, 6);
    EXPECT_DOUBLE_EQ(v.hw, 1);
    EXPECT_DOUBLE_EQ(v.Hd, 3);
    EXPECT_DOUBLE_EQ(r.soil.GetAt(3)->beta1, 0.6874);
    EXPECT_DOUBLE_EQ(v.lr, 2.91);
    EXPECT_DOUBLE_EQ(v.L, 9.91);

    // Members from the head down to the tip at 8.91 m below the ground.
    ASSERT_EQ(r.buzai.GetSize(), 7);
    EXPECT_EQ(r.buzai.GetAt(0)->zUpper, -1);
    EXPECT_DOUBLE_EQ(r.buzai.GetAt(6)->zLower, 8.91);
    // The free head and the free tip carry no moment or shear.
    const CPrmMesArwResList& rows = r.buzai.results;
    ASSERT_GT(rows.GetSize(), 20);
    const double mMax = std::fabs(v.Mmax);
    EXPECT_GT(mMax, 1);
    EXPECT_NEAR(rows.GetAt(0)->M, 0, 1e-9 * mMax);
    EXPECT_NEAR(rows.GetAt(0)->S, 0, 1e-9 * mMax);
    EXPECT_NEAR(rows.GetAt(rows.GetSize() - 1)->M, 0, 1e-6 * mMax);
    EXPECT_DOUBLE_EQ(v.sgm, R::calc_sgm(v.Mmax, 1340));
    EXPECT_EQ(v.sgmText, CString(v.sgm <= 180 ? u"OK" : u"OUT"));
    EXPECT_EQ(v.deltaText, CString(std::fabs(v.deltaMax) <= 50 ? u"OK" : u"OUT"));
    EXPECT_EQ(r.wallLine.GetStartPoint().x, B); // no driving position given
    // The fine run has the extremes of the main one.
    EXPECT_GE(r.buzai.fineResults.GetSize(), 990);

    // A repeat with the same inputs computes nothing.
    CurrentTornvikSettings().program = u"/nonexistent/program";
    EXPECT_TRUE(r.CalcArw(0, w.prm, 10, w.catalogue));
    EXPECT_EQ(r.values.L, 9.91);
    EXPECT_FALSE(r.CalcArw(0, w.prm, 9.8, w.catalogue)); // γw changed: runs again
    CurrentTornvikSettings() = TornvikSettings();
}

TEST(PrmMesArwRes, Judgements)
{
    const struct
    {
        double M, y, sgmA, deltaA;
        const char16_t *sgmText, *deltaText;
    } cases[] = {
        {100, -30, 100, 25, u"OK", u"OUT"}, // σ = σa; the size of δ counts, its sign stays
        {100.01, 25, 100, 25, u"OUT", u"OK"},
        {-50, 10, B, B, u"－", u"－"},
    };
    for (const auto& c : cases) {
        R r;
        tagMARW_RESLIST* row = r.buzai.results.AddNew();
        row->M = c.M;
        row->y = c.y;
        r.values.Z2 = 1000;
        r.values.sgmA = c.sgmA;
        r.values.deltaA = c.deltaA;
        r.calcArwResult();
        EXPECT_EQ(r.values.sgmText, CString(c.sgmText)) << c.M;
        EXPECT_EQ(r.values.deltaText, CString(c.deltaText)) << c.y;
        EXPECT_EQ(r.values.deltaMax, c.y);
        EXPECT_EQ(r.values.sgmOK, CString(c.sgmText) == u"OK" ? 1 : 0);
    }
    // Without rows nothing is judged.
    R empty;
    empty.values.sgmA = 100;
    empty.values.deltaA = 25;
    empty.calcArwResult();
    EXPECT_EQ(empty.values.Mmax, B);
    EXPECT_EQ(empty.values.deltaText, CString(u"－"));
}

TEST(PrmMesArwRes, WallRectangle)
{
    CPrmMesArw prm;
    R r;
    double left, top, right, bottom;
    EXPECT_FALSE(r.GetArwRect(prm, left, top, right, bottom)); // no driving position
    prm.driveX = 5;
    prm.driveY = 2;
    prm.lbFlag = 1;
    prm.lbValue = 0.5;
    r.steel.dHsp = 500;
    r.values.la = 1;
    r.values.lb = 0.5;
    ASSERT_TRUE(r.GetArwRect(prm, left, top, right, bottom));
    EXPECT_EQ(top, 2.5);
    EXPECT_EQ(bottom, 1); // neither L nor Lmin: la + lb
    EXPECT_EQ(left, 4.5); // half width hsp / 1000
    EXPECT_EQ(right, 5.5);
    prm.lminFlag = 1;
    prm.lminMode = 1;
    prm.lminValue = 8;
    r.GetArwRect(prm, left, top, right, bottom);
    EXPECT_EQ(bottom, -5.5);
    r.values.L = 10;
    CDPointM a, b;
    ASSERT_TRUE(r.GetArwRect(prm, a, b));
    EXPECT_EQ(b.y, -7.5);
    EXPECT_EQ(a.x, 4.5);
    r.steel.dHsp = BLANK_DOUBLE;
    r.GetArwRect(prm, left, top, right, bottom);
    EXPECT_EQ(left, 5);

    // Placement is valid for a computed length on the last parameters.
    EXPECT_FALSE(r.IsHaichiValid());
    r.lastPrm = prm;
    EXPECT_TRUE(r.IsHaichiValid());
    r.values.L = BLANK_DOUBLE;
    EXPECT_FALSE(r.IsHaichiValid());
}
