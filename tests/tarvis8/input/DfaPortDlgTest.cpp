// The new deformation-analysis case: its source case, the embankment
// layers of that case's strata and the name.
#include "dialogs/input/DfaPortDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A site of two cases: "盛土ケース" on a terrain with two strata (the fill
// with its weights and strength, the base without γsat), "空ケース" with no
// terrain.
struct DfaSite
{
    DfaSite()
    {
        // These unit settings are static, not members of the site, so they stay in force after the
        // site is gone. They also fix the decimals the grid shows: a C of 10 reads "10.00" and a φ
        // of 30 reads "30.0".
        arn::CUnitFilter::EnableSIUnit(1);
        arn::CUnitFilter::SetValidC(2);
        arn::CUnitFilter::SetValidFAI(1);
        auto* terrain = static_cast<arn::CSpTopograph*>(cl.CreateShape(0, CString(u"地形")));
        terrain->Add(0, 0);
        terrain->Add(40, 10);
        auto polys = std::make_unique<COwnArray<arn::CSpStratum>>();
        // Property 0 is there without being added; the one added below becomes property 1, and the
        // tests read both back by these numbers.
        arn::CStratumProp* fill = cl.GetStratumProp(0);
        fill->m_name = CString(u"盛土");
        fill->m_geology = CString(u"砂質土");
        fill->m_color = 0x00FF00;
        fill->m_gammaT = 18.5;
        fill->m_gammaSat = 19.25;
        fill->m_c = 10;
        fill->m_phi = 30;
        arn::CStratumProp* base = cl.AddNewStratumProp();
        base->m_name = CString(u"基盤");
        base->m_gammaT = 20;
        // -9e32 stands for a blank value: the grid must show these three cells empty, not as a
        // number.
        base->m_gammaSat = base->m_c = base->m_phi = -9e32;
        // The flags start the wrong way round for the second test (fill 0, base 1), so an accepted
        // case has to change both and a refused one is seen to change neither.
        base->m_bMoridoLayer = 1;
        for (int k = 0; k < 2; ++k)
            polys->AddNew()->SetPropID(k);
        // The terrain takes over the polygon array here, so polys must not be used after this
        // line.
        terrain->SetPolyArray(std::move(polys));
        withStrata.SetCaseName(CString(u"盛土ケース"));
        // Only this case is given a terrain; the other gets no such call, which is why choosing it
        // leaves the grid without rows.
        withStrata.SetActive(0, 0);
        empty.SetCaseName(CString(u"空ケース"));
        // The array holds pointers to this object's own members, so a site must not be copied or
        // moved. The order matters too: list entry 1 is the empty case.
        cases = {&withStrata, &empty};
    }
    arn::CConditionList cl;
    arn::CCase withStrata;
    arn::CCase empty;
    CCasePtrArray cases;
};

// Runs the dialog with the script in place of a user. DoModal returns once the script is done, so
// the script must end the dialog itself, and what it captured by reference is ready to check
// afterwards.
void DfaRunWith(CDialog& dlg, std::function<void(CDialog&)> script)
{
    auto previous = CDialog::SetRunner(std::move(script));
    dlg.DoModal();
    // Puts the former runner back, as the script refers to locals of the test that are about to
    // go.
    CDialog::SetRunner(previous);
}

} // namespace

// The script collects what the dialog shows, and most checks come after the dialog has closed.
TEST(DfaPortDlgTest, TheGridShowsTheSourceStrataAndTheNameFollowsTheSource)
{
    DfaSite site;
    CDfaPortDlg dlg;
    dlg.SetData(&site.cases, &site.cl, &site.withStrata);
    CMessageBoxRecorder boxes;
    std::vector<CString> row1, row2, heads;
    CString name, nameAfter;
    // Starts at -1 so that the expected 0 can come only from the script reading the grid.
    long rowsAfter = -1;
    COLORREF colour = 0;
    DfaRunWith(dlg, [&](CDialog& d) {
        CSpread7& g = static_cast<CDfaPortDlg&>(d).Grid();
        EXPECT_EQ(g.GetMaxRows(), 2);
        EXPECT_EQ(g.GetColHeaderRows(), 2);
        for (long c = 1; c <= 8; ++c) {
            row1.push_back(arn::GetTextStr(&g, c, 1));
            row2.push_back(arn::GetTextStr(&g, c, 2));
        }
        // The headings take two rows: columns 5 and 7 carry a group title in the first and each of
        // columns 5 to 8 its own title in the second. That gives four texts from each loop, eight
        // in all.
        for (long c : {1L, 3L, 5L, 7L})
            heads.push_back(arn::GetTextStr(&g, c, SS_HEADER));
        for (long c : {5L, 6L, 7L, 8L})
            heads.push_back(arn::GetTextStr(&g, c, SS_HEADER2));
        // The colour is read from the current cell, so column and row must be set first.
        g.SetCol(3);
        g.SetRow(1);
        colour = g.GetBackColor();
        d.GetDlgItemText(CDfaPortDlg::IDC_NAME, name);
        const QString dir = QDir::temp().filePath(QStringLiteral("tarvis8-dialogs"));
        QDir().mkpath(dir);
        // The picture is for looking at; no check depends on it.
        d.Widget()->grab().save(dir + QStringLiteral("/dfa-port.png"));
        // Another source: its (empty) strata and its name.
        d.SetDlgItemText(CDfaPortDlg::IDC_NAME, CString(u"手入力"));
        static_cast<CComboBox*>(d.GetDlgItem(CDfaPortDlg::IDC_SOURCE))->SetCurSel(1);
        // Setting the selection from code sends no notification, so the change message is sent by
        // hand to make the dialog react.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CDfaPortDlg::IDC_SOURCE, CBN_SELCHANGE), 0);
        rowsAfter = g.GetMaxRows();
        d.GetDlgItemText(CDfaPortDlg::IDC_NAME, nameAfter);
        // No stratum left to be the ground below the embankment.
        d.SendMessage(WM_COMMAND, IDOK, 0);
        // The refused OK leaves the dialog open, so the script has to close it.
        d.EndDialog(IDCANCEL);
    });
    // γt and γsat with the unit weights' 2 decimals, C and φ with theirs;
    // blanks stay empty.
    EXPECT_EQ(row1,
        (std::vector<CString> {CString(u"0"), CString(u"盛土"), CString(), CString(u"砂質土"), CString(u"18.50"),
            CString(u"19.25"), CString(u"10.00"), CString(u"30.0")}));
    EXPECT_EQ(row2,
        (std::vector<CString> {CString(u"1"), CString(u"基盤"), CString(), CString(), CString(u"20.00"), CString(),
            CString(), CString()}));
    EXPECT_EQ(heads,
        (std::vector<CString> {CString(u"盛土層\n選択"), CString(u"表示\n色"), CString(u"単位体積重量"),
            CString(u"土質強度"), CString(u"湿潤重量\nγt(kN/m3)"), CString(u"飽和重量\nγsat(kN/m3)"),
            CString(u"C (kN/m2)"), CString(u"φ (°)")}));
    EXPECT_EQ(colour, COLORREF(0x00FF00));
    EXPECT_EQ(name, CString(u"盛土ケース"));
    EXPECT_EQ(rowsAfter, 0);
    // The hand-typed name has been replaced by the name of the newly chosen source.
    EXPECT_EQ(nameAfter, CString(u"空ケース"));
    EXPECT_EQ(boxes.LastText(), CString(u"全ての地層を盛土層とすることはできません。"));
}

TEST(DfaPortDlgTest, TheEmbankmentLayersAreWrittenOnlyWithTheNewCase)
{
    DfaSite site;
    CMessageBoxRecorder boxes;
    const struct
    {
        const char16_t* name;
        const char16_t* refusal; // null: accepted
    } rows[] = {
        {u"   ", u"新しいケース名を入力してください"},
        {u"a:b", u"ケース名として使えない文字が含まれています。\n\n\\ / : * ? \" < > | ; ,"},
        {u" 変形1 ", nullptr},
    };
    // The rows share one site, though each gets a new dialog. The accepted name must stay last,
    // because it changes the flags that the refused rows expect untouched.
    for (const auto& r : rows) {
        CDfaPortDlg dlg;
        dlg.SetData(&site.cases, &site.cl, &site.withStrata);
        int result = 0;
        DfaRunWith(dlg, [&](CDialog& d) {
            CSpread7& g = static_cast<CDfaPortDlg&>(d).Grid();
            // The fill becomes the embankment, the base the ground.
            arn::SetText(&g, 1, 1, CString(u"1"));
            arn::SetText(&g, 1, 2, CString(u"0"));
            d.SetDlgItemText(CDfaPortDlg::IDC_NAME, CString(r.name));
            // Cleared so that the text checked below comes from this row's OK.
            boxes.Clear();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // OK counts as accepted only if it ended the dialog with IDOK; after a refusal the
            // dialog is still open and is cancelled.
            result = d.GetModalResult() == IDOK ? 1 : 0;
            if (!result)
                d.EndDialog(IDCANCEL);
        });
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        if (r.refusal) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(boxes.LastText(), CString(r.refusal));
            EXPECT_EQ(site.cl.GetStratumProp(0)->m_bMoridoLayer, 0);
            EXPECT_EQ(site.cl.GetStratumProp(1)->m_bMoridoLayer, 1);
        } else {
            EXPECT_EQ(result, 1);
            // The blanks around the name are cut off: " 変形1 " is kept as "変形1", while a name of
            // blanks alone is refused.
            EXPECT_EQ(dlg.GetNewCaseName(), CString(u"変形1"));
            EXPECT_EQ(site.cl.GetStratumProp(0)->m_bMoridoLayer, 1);
            EXPECT_EQ(site.cl.GetStratumProp(1)->m_bMoridoLayer, 0);
        }
    }
}
