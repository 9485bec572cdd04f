// The references of the earthquake dialogs: the standard seismic
// coefficients and the magnitudes that "代入する" hands back, and the
// seismic zones behind "対象地域", each opened from its earthquake dialog.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/project/CmdCommonQuakeDlg.h"
#include "dialogs/reference/RefCommonKhgDlg.h"
#include "dialogs/reference/RefCommonMagnitudeDlg.h"
#include "dialogs/reference/RefCommonQuakeDlg.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

#include <map>

using resultfixture::ResultProject;

namespace {

using Q = CCmdCommonQuakeBaseDlg;
// A COLORREF is laid out as 0x00BBGGRR, so this is red 255, green 0, blue 128. The tests tell a
// chosen cell by this foreground; the value cells beside it are expected to have foreground 0.
constexpr COLORREF kPicked = 0x8000FF;

// A test first registers its looks and then runs a dialog, because DoModal returns only once the
// dialog has ended. Dialogs that open one another are scripted together in one map, and modalIds
// afterwards gives their templates in the order they opened.
class QuakeReferenceTest : public ResultProject
{
protected:
    // Modal dialogs answered by their template: a look per template, which
    // may end the dialog itself.
    void Looks(std::map<UINT, std::function<void(CDialog&)>> looks)
    {
        // The map goes into the member because the handler below runs after this call has
        // returned. A second call replaces the whole map, so the looks of an earlier step do not
        // reach into the next one.
        m_looks = std::move(looks);
        AnswerModal(IDCANCEL, [this](CDialog& d) {
            // Lookup by template lets one handler serve nested dialogs: a look that clicks a
            // reference button comes back in here for the inner dialog while its own call is still
            // running. A template without a look is left to the IDCANCEL answer.
            if (auto it = m_looks.find(d.GetTemplateId()); it != m_looks.end())
                it->second(d);
        });
    }
    // Runs the earthquake dialog of the type on the core's record.
    void RunQuake(int type)
    {
        std::unique_ptr<Q> dlg = Q::Make(type);
        dlg->SetManageCore(&core);
        // The dialog gets the core's own record, not a copy; the looks used with this helper leave
        // the earthquake dialog by IDCANCEL.
        dlg->SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
        dlg->DoModal();
    }
    static CString Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // In Qt isHidden tells whether the control itself was hidden, where isVisible would also be
    // false as long as a parent is not on screen. The answer therefore depends on what the dialog
    // did to the control, not on the window around it.
    static bool Shown(CDialog& d, int id) { return !testsupport::WindowDriver(d).Control(id)->isHidden(); }

private:
    // Lambdas with a counter keep it in the function stored here, and the handler calls that
    // stored function rather than a copy. A count therefore goes on from one opening of a dialog
    // to the next until Looks is called again.
    std::map<UINT, std::function<void(CDialog&)>> m_looks;
};

} // namespace

TEST_F(QuakeReferenceTest, TheCoefficientsOfTheChosenColumnsAreHandedBack)
{
    // At once: the surface values of both levels, the lower bound of level 2.
    Looks({{CRefCommonKhgDlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonKhgDlg&>(d);
                // Columns 1 and 2 are level 1 at the surface and at the base. Columns 3 and 5 are
                // the lower and upper bound of level 2 at the surface, 6 and 8 the same at the
                // base. Columns 4 and 7 hold the "～" between the bounds and are left out here.
                for (long c : {1, 2, 3, 5, 6, 8})
                    EXPECT_EQ(dlg.Grid().CellAt(c, 2)->fore, c == 1 || c == 3 ? kPicked : 0u) << c;
                testsupport::WindowDriver(d).Click(IDOK);
            }}});
    {
        CRefCommonKhgDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The look above presses OK without choosing anything, so these are the values of the
        // columns chosen on opening: column 1 for level 1 and column 3 for level 2, one value per
        // ground type.
        const double level1[3] = {0.16, 0.20, 0.24}, level2[3] = {0.60, 0.70, 0.40};
        for (int r = 0; r < 3; ++r) {
            EXPECT_DOUBLE_EQ(dlg.GetResult(r).dValue[0], level1[r]) << r;
            EXPECT_DOUBLE_EQ(dlg.GetResult(r).dValue[1], level2[r]) << r;
            // The table has two levels, so the third value of the record must stay invalid; a
            // number here would pass for a coefficient.
            EXPECT_FALSE(IsValidValue(dlg.GetResult(r).dValue[2]));
        }
    }
    // "基盤面" and "基盤面 (大)": the base column and the upper bound; the
    // "～" columns never take the colour.
    Looks({{CRefCommonKhgDlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonKhgDlg&>(d);
                testsupport::WindowDriver w(d);
                w.Click(CRefCommonKhgDlg::IDC_L1_BASE);
                w.Click(CRefCommonKhgDlg::IDC_L2_BASE_HIGH);
                // Row 3 is read here and row 2 in the first look, so between them the colour is
                // shown to go with the column and not with a single row.
                for (long c : {1, 2, 3, 5, 6, 8})
                    EXPECT_EQ(dlg.Grid().CellAt(c, 3)->fore, c == 2 || c == 8 ? kPicked : 0u) << c;
                // These are checked only for not having the picked colour, since their normal
                // foreground is not part of the rule.
                for (long c : {4, 7})
                    EXPECT_NE(dlg.Grid().CellAt(c, 3)->fore, kPicked) << c;
                w.Click(IDOK);
            }}});
    {
        CRefCommonKhgDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        for (int r = 0; r < 3; ++r) {
            // The base values do not depend on the ground type, so one number per level holds for
            // the three rows, unlike the surface values above.
            EXPECT_DOUBLE_EQ(dlg.GetResult(r).dValue[0], 0.15) << r;
            EXPECT_DOUBLE_EQ(dlg.GetResult(r).dValue[1], 0.50) << r;
        }
    }
    // Cancel hands back nothing; a level without a choice keeps its value.
    Looks({{CRefCommonKhgDlg::IDD, [](CDialog& d) { testsupport::WindowDriver(d).Click(IDCANCEL); }}});
    {
        CRefCommonKhgDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The results are invalid from the start and Cancel must leave them so; that is how a
        // caller can tell that there is nothing to take over.
        EXPECT_FALSE(IsValidValue(dlg.GetResult(0).dValue[0]));
    }
    // Enter on a choice moves on instead of handing the values back.
    Looks({{CRefCommonKhgDlg::IDD, [](CDialog& d) {
                testsupport::WindowDriver w(d);
                w.Focus(CRefCommonKhgDlg::IDC_L1_BASE);
                w.Key(CRefCommonKhgDlg::IDC_L1_BASE, Qt::Key_Return);
                // -1 is the modal result while nothing has ended the dialog. It has to be read
                // before the click on Cancel below; had Enter acted as OK, the result would
                // already be IDOK here.
                EXPECT_EQ(d.GetModalResult(), -1);
                w.Click(IDCANCEL);
            }}});
    {
        CRefCommonKhgDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    // The table functions work on a bare grid, so a missing choice can be tried without a dialog,
    // which opens with both levels chosen.
    CSpread7 g;
    CRefKhgTable::InitGrid(&g);
    tagTYPEGROUND result[3];
    // The choice -1 for level 1 stands for none, so dValue[0] keeps its invalid start value.
    // Choice 3 for level 2 reads 0.50, the upper bound at the base as above.
    CRefKhgTable::Read(&g, -1, 3, result);
    EXPECT_FALSE(IsValidValue(result[1].dValue[0]));
    EXPECT_DOUBLE_EQ(result[1].dValue[1], 0.50);
    // Choices count from 0 and skip the "～" column: choice 1, the upper bound at the surface, is
    // column 5 and not 4. Choice 4 is past the last one and gives -1 instead of a column.
    EXPECT_EQ(CRefKhgTable::Level2Column(1), 5);
    EXPECT_EQ(CRefKhgTable::Level2Column(4), -1);
}

TEST_F(QuakeReferenceTest, TheWaterSupplyDialogTakesTheCoefficients)
{
    Start(2, {0, 1});
    Looks({{CCmdCommonQuakeWaterDlg::IDD,
               [](CDialog& d) {
                   // The click runs the whole reference dialog, its look included, before it
                   // returns, so the fields can be read on the next lines.
                   testsupport::WindowDriver(d).Click(Q::IDC_KHG_REF);
                   const char16_t* expected[3][2] = {{u"0.150", u"0.500"}, {u"0.150", u"0.500"}, {u"0.150", u"0.500"}};
                   // The fields are numbered row by row with two levels each: ground type r = 1
                   // and level s = 1 give IDC_GROUND + 3. The control ids must stay consecutive
                   // for this to hold.
                   for (int r = 0; r < 3; ++r)
                       for (int s = 0; s < 2; ++s)
                           EXPECT_EQ(Text(d, Q::IDC_GROUND + 2 * r + s), CString(expected[r][s])) << r << s;
                   // A cancelled reference leaves the fields.
                   testsupport::WindowDriver(d).Click(Q::IDC_KHG_REF);
                   EXPECT_EQ(Text(d, Q::IDC_GROUND), CString(u"0.150"));
                   testsupport::WindowDriver(d).Click(IDCANCEL);
               }},
        {CRefCommonKhgDlg::IDD, [n = 0](CDialog& d) mutable {
             testsupport::WindowDriver w(d);
             // The first opening finds n = 0, chooses the base columns and presses OK. The second
             // finds 1 and cancels, which is the case that must leave "0.150" in the field.
             if (n++ > 0) {
                 w.Click(IDCANCEL);
                 return;
             }
             w.Click(CRefCommonKhgDlg::IDC_L1_BASE);
             w.Click(CRefCommonKhgDlg::IDC_L2_BASE_HIGH);
             w.Click(IDOK);
         }}});
    RunQuake(2);
    // The earthquake dialog comes first because both references are opened from inside its look,
    // while it is still running.
    EXPECT_EQ(modalIds, (std::vector<UINT> {5112, 5144, 5144}));
}

TEST_F(QuakeReferenceTest, TheMagnitudesOfTheListAndThe2019Choice)
{
    // The building standard: the first row, 7.9, at once; another row after
    // the active cell moves there.
    Looks({{CRefCommonMagnitudeDlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonMagnitudeDlg&>(d);
                EXPECT_EQ(SprGetText(&dlg.Grid(), 3, SS_HEADER), CString(u"マグニチュード\n(M)"));
                // Row 1 is coloured without a click, and row 2 is checked to show that the colour
                // is not on the whole list.
                EXPECT_EQ(dlg.Grid().CellAt(2, 1)->fore, kPicked);
                EXPECT_EQ(dlg.Grid().CellAt(2, 2)->fore, 0u);
                testsupport::WindowDriver(d).Click(IDOK);
            }}});
    {
        CRefCommonMagnitudeDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.GetMagnitude(), 7.9);
    }
    Looks({{CRefCommonMagnitudeDlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonMagnitudeDlg&>(d);
                // The move goes to column 2 while the colour is read in column 1: the row is what
                // is chosen, whichever cell is active. Row 1 must lose its colour, or two
                // magnitudes would look chosen.
                dlg.Grid().UserMoveTo(2, 9);
                EXPECT_EQ(dlg.Grid().CellAt(1, 9)->fore, kPicked);
                EXPECT_EQ(dlg.Grid().CellAt(1, 1)->fore, 0u);
                testsupport::WindowDriver(d).Click(IDOK);
            }}});
    {
        CRefCommonMagnitudeDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.GetMagnitude(), 7.3);
    }

    // 2019: the usual 7.5 at once, the list shut.
    Looks({{CRefCommonMagnitude2019Dlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonMagnitude2019Dlg&>(d);
                // The shut list is also told apart by its back colour: grey for the list, and for
                // the open value 0xCFFFFF, which as a COLORREF is a pale yellow (red 255, green
                // 255, blue 207).
                EXPECT_FALSE(dlg.Grid().IsWindowEnabled());
                EXPECT_EQ(dlg.Grid().GetLockBackColor(), 0xCFCFCFu);
                EXPECT_EQ(dlg.ValueGrid().GetLockBackColor(), 0xCFFFFFu);
                EXPECT_EQ(dlg.ValueGrid().CellAt(1, 1)->fore, kPicked);
                testsupport::WindowDriver(d).Click(IDOK);
            }}});
    {
        CRefCommonMagnitude2019Dlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.GetMagnitude(), 7.5);
    }
    // The second choice and row 15: 9.0; a click on the value goes back.
    Looks({{CRefCommonMagnitude2019Dlg::IDD, [](CDialog& d) {
                auto& dlg = dynamic_cast<CRefCommonMagnitude2019Dlg&>(d);
                testsupport::WindowDriver w(d);
                // This choice opens the list and moves the colour from the single value to row 1,
                // so one of the two grids shows a choice at a time.
                w.Click(CRefCommonMagnitude2019Dlg::IDC_LIST);
                EXPECT_TRUE(dlg.Grid().IsWindowEnabled());
                EXPECT_EQ(dlg.ValueGrid().CellAt(1, 1)->fore, 0u);
                EXPECT_EQ(dlg.Grid().CellAt(1, 1)->fore, kPicked);
                dlg.Grid().UserMoveTo(1, 15);
                EXPECT_EQ(dlg.Grid().CellAt(2, 15)->fore, kPicked);
                // Clicking the value changes the choice by itself, without its button, and the
                // list loses its colour.
                dlg.ValueGrid().UserClick(1, 1);
                EXPECT_EQ(dlg.GetChoice(), 0);
                EXPECT_EQ(dlg.Grid().CellAt(2, 15)->fore, 0u);
                // Coming back to the list finds row 15 again and not row 1: the active row
                // outlives the change of choice. The 9.0 read after OK rests on this.
                w.Click(CRefCommonMagnitude2019Dlg::IDC_LIST);
                EXPECT_EQ(dlg.Grid().CellAt(2, 15)->fore, kPicked);
                w.Click(IDOK);
            }}});
    {
        CRefCommonMagnitude2019Dlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_DOUBLE_EQ(dlg.GetMagnitude(), 9.0);
    }
}

TEST_F(QuakeReferenceTest, TheBuildingDialogsTakeAMagnitudeOnlyOnAssign)
{
    // Types 3 and 9 have different earthquake dialogs and different references, but the same ids
    // for the magnitude field and its button, so one look serves both.
    for (int type : {3, 9}) {
        Start(type, {0, 1});
        const UINT quake = type == 3 ? CCmdCommonQuakeArchDlg::IDD : CCmdCommonQuakeArch2019Dlg::IDD;
        const UINT reference = type == 3 ? CRefCommonMagnitudeDlg::IDD : CRefCommonMagnitude2019Dlg::IDD;
        Looks({{quake,
                   [](CDialog& d) {
                       testsupport::WindowDriver w(d);
                       // 6.00 is none of the magnitudes the references offer at once (7.9 and
                       // 7.5), so a value taken over shows as a change of the text.
                       d.SetDlgItemText(Q::IDC_MAGNITUDE, CString(u"6.00"));
                       w.Click(Q::IDC_MAGNITUDE_REF);
                       EXPECT_EQ(Text(d, Q::IDC_MAGNITUDE), CString(u"6.00"));
                       w.Click(Q::IDC_MAGNITUDE_REF);
                       // The two types hand back different magnitudes, so the check asks for a
                       // change and not for a particular number.
                       EXPECT_NE(Text(d, Q::IDC_MAGNITUDE), CString(u"6.00"));
                       w.Click(IDCANCEL);
                   }},
            {reference, [n = 0, type](CDialog& d) mutable {
                 // The lambda is made anew for each type, so n starts at 0 again: the first
                 // opening is cancelled and the second one assigns.
                 testsupport::WindowDriver(d).Click(n++ == 0 ? IDCANCEL : IDOK);
                 (void)type;
             }}});
        RunQuake(type);
        EXPECT_EQ(modalIds, (std::vector<UINT> {quake, reference, reference})) << type;
        // modalIds goes on growing over the runs; without this the second type would be compared
        // with six entries instead of three.
        modalIds.clear();
    }
}

TEST_F(QuakeReferenceTest, EachStandardOpensItsZoneTable)
{
    const struct
    {
        int type;
        UINT idd;
    } cases[] = {{0, 5135}, {1, 5135}, {2, 5135}, {5, 5157}, {6, 8072}, {7, 5157}, {8, 8072}};
    for (const auto& c : cases) {
        Start(c.type, {});
        // The dialog is made here and not through RunQuake because its template id is needed as
        // the key of its look before it runs.
        std::unique_ptr<Q> dlg = Q::Make(c.type);
        Looks({{dlg->GetTemplateId(),
                   [](CDialog& d) {
                       testsupport::WindowDriver(d).Click(Q::IDC_ZONE_REF);
                       testsupport::WindowDriver(d).Click(IDCANCEL);
                   }},
            {c.idd, [&c](CDialog& d) {
                 // Template 5135 serves types 0, 1 and 2 and holds two grids. Type 2, water
                 // supply, must show its own grid and hide the common one; types 0 and 1 the other
                 // way round. The other templates have no such pair to check.
                 if (c.idd == CRefCommonQuakeDlg::IDD) {
                     EXPECT_EQ(Shown(d, CRefCommonQuakeDlg::IDC_GRID_WATER), c.type == 2) << c.type;
                     EXPECT_EQ(Shown(d, CRefCommonQuakeDlg::IDC_GRID), c.type != 2) << c.type;
                 }
                 testsupport::WindowDriver(d).Click(IDOK);
                 // OK must really end the zone table; the result is read right after the click,
                 // before the look returns.
                 EXPECT_EQ(d.GetModalResult(), IDOK);
             }}});
        dlg->SetManageCore(&core);
        dlg->SetPrmQuake(&core.m_Core.m_CoreCommon.m_PrmQuake);
        dlg->DoModal();
        EXPECT_EQ(modalIds, (std::vector<UINT> {dlg->GetTemplateId(), c.idd})) << c.type;
        modalIds.clear();
    }
}

TEST(RefCommonQuakeTables, TheZonesAndCoefficientsOfEachEdition)
{
    // The older editions: road and sewer three zones, water supply four with
    // Okinawa of its own.
    CSpread7 road, water;
    refquakezone::InitOlder(&road, false);
    refquakezone::InitOlder(&water, true);
    // Both older tables share their rows and area texts. What differs, the factors and the naming
    // of row 38, is checked after the loop.
    for (CSpread7* g : {&road, &water}) {
        EXPECT_EQ(g->GetMaxRows(), 38);
        // SprGetText takes the column before the row, so (1, 28) is the zone name in row 28.
        EXPECT_EQ(SprGetText(g, 1, 1), CString(u"A"));
        EXPECT_EQ(SprGetText(g, 1, 2), CString(u"B"));
        EXPECT_EQ(SprGetText(g, 1, 28), CString(u"C"));
        EXPECT_EQ(SprGetText(g, 4, 2), CString(u"北海道のうち札幌市，函館市，小樽市，室蘭市，北見市，夕張市，"));
        EXPECT_EQ(SprGetText(g, 4, 27), CString(u"宮崎県"));
        EXPECT_EQ(SprGetText(g, 4, 28), CString(u"北海道のうち旭川市，留萌市，稚内市，紋別市，士別市，名寄市，"));
        EXPECT_EQ(SprGetText(g, 4, 37), CString(u"鹿児島県（名瀬市及び大島郡を除く。）"));
        EXPECT_EQ(SprGetText(g, 3, 38), CString(u"（四）"));
        EXPECT_EQ(SprGetText(g, 4, 38), CString(u"沖縄県"));
    }
    const char16_t* roadCz[] = {u"1.0", u"0.85", u"0.7"};
    // The first row of each zone block, where its name and factor stand: zone B, for one, runs
    // from row 2 to 27. Row 38 counts as a zone for water supply alone, so the road loop stops
    // after three entries.
    const long zoneRows[] = {1, 2, 28, 38};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SprGetText(&road, 2, zoneRows[i]), CString(roadCz[i])) << i;
    EXPECT_EQ(SprGetText(&road, 1, 38), CString()) << "Okinawa belongs to zone C";
    const char16_t* waterCz[] = {u"1.0", u"0.9", u"0.8", u"0.7"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SprGetText(&water, 2, zoneRows[i]), CString(waterCz[i])) << i;
    EXPECT_EQ(SprGetText(&water, 1, 38), CString(u"沖縄"));

    // The H24 edition: five zones over 39 rows with both levels' factors.
    CSpread7 h24;
    refquakezone::InitH24(&h24);
    EXPECT_EQ(h24.GetMaxRows(), 39);
    // Each entry gives the first row of a zone, which runs up to the next entry: B1 starts at 11
    // and B2 at 14, so B1 covers rows 11 to 13. Columns 3 and 4 hold the factors of the two
    // levels, which moves the area text to column 5.
    const struct
    {
        long row;
        const char16_t* zone;
        const char16_t* cz;
        const char16_t* c1;
        const char16_t* c2;
    } zones[] = {{1, u"A1", u"1.0", u"1.2", u"1.0"}, {10, u"A2", u"1.0", u"1.0", u"1.0"},
        {11, u"B1", u"0.85", u"1.2", u"0.85"}, {14, u"B2", u"0.85", u"1.0", u"0.85"},
        {33, u"C", u"0.7", u"0.8", u"0.7"}};
    for (const auto& z : zones) {
        EXPECT_EQ(SprGetText(&h24, 1, z.row), CString(z.zone));
        EXPECT_EQ(SprGetText(&h24, 2, z.row), CString(z.cz));
        EXPECT_EQ(SprGetText(&h24, 3, z.row), CString(z.c1));
        EXPECT_EQ(SprGetText(&h24, 4, z.row), CString(z.c2));
    }
    EXPECT_EQ(SprGetText(&h24, 5, 1),
        CString(u"千葉県のうち館山市，木更津市，勝浦市，鴨川市，君津市，富津市，南房総市，夷隅郡，安房郡"));
    EXPECT_EQ(SprGetText(&h24, 5, 10), CString(u"A1，B1，B2，C地域以外の地域"));
    EXPECT_EQ(SprGetText(&h24, 5, 12), CString(u"高知県（B2地域に掲げる地域を除く。）"));
    // Find gives the position of the match, so 0 means that the cell begins with this text; what
    // follows it is not compared.
    EXPECT_TRUE(SprGetText(&h24, 5, 14).Find(CString(u"北海道のうち札幌市，函館市，小樽市，")) == 0);
    EXPECT_EQ(SprGetText(&h24, 5, 32), CString(u"宮崎県（B1地域に掲げる地域を除く。）"));
    EXPECT_EQ(SprGetText(&h24, 5, 39), CString(u"沖縄県"));
    EXPECT_EQ(SprGetText(&h24, 3, SS_HEADER2), CString(u"CＩz"));
}
