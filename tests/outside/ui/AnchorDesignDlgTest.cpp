// The design conditions of the anchor stage reports: the entries checked
// into the anchor data with its design forces, and the window opened from
// the flow of the check by driving order.
#include "common/WindowDriver.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arnplan/AnchorDesignDlg.h"
#include "outside/ui/arnplan/AnchorFlowDlg.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <numbers>

using namespace arn;

namespace {

// Returns a complete entry of the allowable kind that Apply accepts, so each test changes just the
// field it is about. Td stays blank here: with allowable 1 the force is calculated from the tendon
// values instead of typed.
CAnchorDesignDlg::Entry DesignEntry()
{
    CAnchorDesignDlg::Entry e;
    e.allowable = 1;
    e.a = CString(u"2.5");
    e.la = CString(u"5");
    e.distSlide = CString(u"1.5");
    // The blanks around the name are deliberate: the data is expected to hold it trimmed.
    e.name = CString(u" PC鋼より線 ");
    e.standard = CString(u"JIS G 3536");
    e.tus = CString(u"261");
    e.tys = CString(u"221");
    e.u = CString(u"47.75");
    e.taub = CString(u"0.8");
    e.tau = CString(u"0.3");
    e.da = CString(u"135");
    e.reduction = CString(u"0.9");
    return e;
}

TEST(AnchorDesign, EntriesAreCheckedIntoTheDesignSheet)
{
    // One change to a valid entry and whether Apply should then accept it; what names the case in
    // a failure.
    struct Case
    {
        const char* what;
        std::function<void(CAnchorDesignDlg::Entry&)> change;
        bool ok;
    };
    // The needed fields depend on the kind of force: allowable 1 needs τ, while allowable 0 needs
    // Td.
    const Case cases[] = {
        {"allowable force", [](CAnchorDesignDlg::Entry&) {}, true},
        {"allowable without τ", [](CAnchorDesignDlg::Entry& e) { e.tau = CString(); }, false},
        {"no number", [](CAnchorDesignDlg::Entry& e) { e.a = CString(u"x"); }, false},
        {"zero Tys", [](CAnchorDesignDlg::Entry& e) { e.tys = CString(u"0"); }, false},
        {"given without Td", [](CAnchorDesignDlg::Entry& e) { e.allowable = 0; }, false},
        {"given Td",
            [](CAnchorDesignDlg::Entry& e) {
                e.allowable = 0;
                e.td = CString(u"180");
                // With Td given, a blank τ is no reason to refuse the entry.
                e.tau = CString();
            },
            true},
    };
    for (const Case& k : cases) {
        // Entry, data and message are new for each case, so one change can't carry over into the
        // next.
        CAnchorDesignDlg::Entry e = DesignEntry();
        k.change(e);
        CAnchorData data;
        CString message;
        EXPECT_EQ(CAnchorDesignDlg::Apply(e, data, message), k.ok) << k.what;
        // The message must be empty exactly when the entry is accepted.
        EXPECT_EQ(message.IsEmpty(), k.ok) << k.what;
        // A refused entry must leave the data as it was, with no fields half written.
        if (!k.ok) {
            EXPECT_TRUE(data == CAnchorData()) << k.what;
        }
    }
    CAnchorData data;
    CString message;
    ASSERT_TRUE(CAnchorDesignDlg::Apply(DesignEntry(), data, message));
    EXPECT_EQ(data.m_nForceKind, 1);
    EXPECT_EQ(data.m_tendonName, CString(u"PC鋼より線"));
    EXPECT_EQ(data.m_La, 5);
    // 0 means that Tys and the bond take part; the blank entries further down turn both flags to
    // 1.
    EXPECT_EQ(data.m_design.m_bBy, 0);
    EXPECT_EQ(data.m_design.m_bBt, 0);
    // The design forces are there at once: the tendon's 152.685 kN governs.
    EXPECT_NEAR(data.Get_Td(), 0.9 * 0.65 * 261, 1e-9);
    // Friction along the anchorage: π × 135 mm × 5 m × 0.3 N/mm² / 2.5 = 254.47 kN, as mm × m ×
    // N/mm² gives kN. It is above the tendon's 152.685 kN and so doesn't govern.
    EXPECT_NEAR(data.m_Td2a, std::numbers::pi * 135 * 5 * 0.3 / 2.5, 1e-9);
    // What the window shows of the data gives the same data back.
    CAnchorData again;
    ASSERT_TRUE(CAnchorDesignDlg::Apply(CAnchorDesignDlg::Read(data), again, message));
    EXPECT_TRUE(again == data);
    // Blank Tys and bond: the sheet leaves them out.
    CAnchorDesignDlg::Entry e = DesignEntry();
    e.tys = e.u = CString();
    // The data still holds the first entry's results, so the checks below also show that a second
    // Apply replaces them.
    ASSERT_TRUE(CAnchorDesignDlg::Apply(e, data, message));
    EXPECT_EQ(data.m_design.m_bBy, 1);
    EXPECT_EQ(data.m_design.m_bBt, 1);
    EXPECT_EQ(data.m_Td2sa, -9e32);
    // τb was still typed as 0.8, but with U blank the bond is left out and Read shows τb blank.
    EXPECT_EQ(CAnchorDesignDlg::Read(data).taub, CString());
}

TEST(AnchorDesign, TheDrivingOrderFlowOpensTheDesignConditions)
{
    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    InstallTaisakuFlows();
    CTaisakukou works;
    works.SetTargetCase(&c);
    // Mode 12 makes ShowDlg open the driving order flow.
    works.SetMode(12);
    CWnd view;
    CMessageBoxRecorder boxes;
    bool opened = false;
    // The runner stands in for the modal loop of both windows. Clicking IDC_DESIGN in the flow
    // calls it again for the design window, and the flow is cancelled once that click returns.
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        if (d.GetTemplateId() == CAnchorFlowDlg::IDD) {
            testsupport::WindowDriver(d).Click(CAnchorFlowDlg::IDC_DESIGN);
            testsupport::WindowDriver(d).Click(IDCANCEL);
            return;
        }
        ASSERT_EQ(d.GetTemplateId(), CAnchorDesignDlg::IDD);
        opened = true;
        testsupport::WindowDriver driver(d);
        // A given force needs its value: the window stays open.
        driver.Click(IDOK);
        EXPECT_EQ(boxes.LastText(), CString(u"設計アンカー力 Td を入力してください。"));
        // A negative result means that the dialog has not been ended.
        EXPECT_LT(d.GetModalResult(), 0);
        d.SetDlgItemText(CAnchorDesignDlg::IDC_TD, CString(u"180"));
        d.SetDlgItemText(CAnchorDesignDlg::IDC_NAME, CString(u"SEEE F70TA"));
        static_cast<CComboBox*>(d.GetDlgItem(CAnchorDesignDlg::IDC_ANC_TYPE))->SetCurSel(1);
        d.CheckDlgButton(CAnchorDesignDlg::IDC_SHEET, BST_CHECKED);
        // A picture is written just when VELKO_GRAB_DIR is set; the checks don't depend on it.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/anchor-design.png"));
        driver.Click(IDOK);
    });
    // The design alone changed the works: the flow says so.
    EXPECT_EQ(works.ShowDlg(&view, &cl, nullptr, nullptr, nullptr, nullptr, nullptr), IDOK);
    // The runner refers to locals of this test by reference, so it must be taken out before they
    // go.
    CDialog::SetRunner(previous);
    SetTaisakuFlows(nullptr);
    EXPECT_TRUE(opened);
    const CAnchorData& data = works.GetAnchor();
    EXPECT_EQ(data.m_Td, 180);
    EXPECT_EQ(data.m_tendonName, CString(u"SEEE F70TA"));
    EXPECT_EQ(data.GetTextAncType(), CString(u"仮設アンカー"));
    EXPECT_EQ(data.m_bDesignSheet, 1);
    EXPECT_TRUE(works.IsModified());
}

// Each value's label names the unit it is typed in, the forces in the
// site's unit, as the anchor grids' column heads do.
TEST(AnchorDesign, TheLabelsCarryTheUnitsOfTheirValues)
{
    // The unit setting outlives the test, so it is kept here and put back at the end for the tests
    // that follow.
    const int si = CUnitFilter::IsEnableSIUnit();
    for (const bool tf : {false, true}) {
        // The unit is chosen before the window is built, because the labels are read as soon as it
        // runs.
        CUnitFilter::EnableSIUnit(tf ? 0 : 1);
        CAnchorData data;
        QStringList labels;
        // Collects the text of every label while the window exists, then cancels so that DoModal
        // returns.
        const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
            for (const QLabel* l : d.Widget()->findChildren<QLabel*>())
                labels << l->text();
            if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
                d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir)
                    + QStringLiteral("/anchor-design-units-%1.png").arg(QLatin1String(tf ? "tf" : "kN")));
            testsupport::WindowDriver(d).Click(IDCANCEL);
        });
        CAnchorDesignDlg(data).DoModal();
        CDialog::SetRunner(previous);
        const QString force = QLatin1String(tf ? "(tf)" : "(kN)");
        // (F) marks a force: "Td (F)" becomes "Td (kN)" in the first pass and "Td (tf)" in the
        // second. Labels without it, such as "τ (N/mm²)", must read the same under both settings.
        for (const char* label : {"Td (F)", "a (m)", "La (m)", "すべり面からの離れ (m)", "Tus (F)", "Tys (F)",
                 "周長U (mm)", "τb (N/mm²)", "τ (N/mm²)", "径dA (mm)", "低減係数"}) {
            const QString want = QString::fromUtf8(label).replace(QStringLiteral("(F)"), force);
            EXPECT_TRUE(labels.contains(want)) << want.toStdString() << " in " << labels.join(u'|').toStdString();
        }
    }
    CUnitFilter::EnableSIUnit(si);
}

} // namespace
