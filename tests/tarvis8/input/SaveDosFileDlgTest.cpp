// The lower layer and the unit weights of the MS-DOS data file.
#include "common/WindowDriver.h"
#include "dialogs/input/SaveDosFileDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/StratumProp.h"
#include "outside/ui/vcontrols/V_Edit.h"

#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Three strata: 盛土 γt 17, 粘土 γt blank, 基盤 γt 20.
struct SaveDosFileSection
{
    SaveDosFileSection()
    {
        const struct
        {
            const char16_t* name;
            double gammaT;
        } props[] = {{u"盛土", 17.0}, {u"粘土", -9e32}, {u"基盤", 20.0}};
        for (const auto& p : props) {
            arn::CStratumProp* s = cl.AddNewStratumProp();
            s->m_name = CString(p.name);
            s->m_gammaT = p.gammaT;
        }
    }
    // Built with false the list starts without strata, so the three added above have the indexes 0
    // to 2. The member is initialised before the constructor's body adds to it.
    arn::CConditionList cl {false};
};

CString SaveDosFileText(const CDialog& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

} // namespace

TEST(SaveDosFileDlgTest, TheUpperWeightIsAlwaysNeededTheLowerOneWithALowerStratum)
{
    SaveDosFileSection s;
    const arn::CStratumProp* clay = s.cl.GetStratumProp(1);
    // A negative weight counts as blank, while 0.0 is accepted. With no stratum chosen the lower
    // weight is not checked, and when both are blank the upper one is asked for first.
    const struct
    {
        const arn::CStratumProp* chosen;
        double upper, lower;
        const char16_t* message;
        int field;
    } rows[] = {
        {nullptr, 1.8, -1.0, u"", 0},
        {nullptr, -1.0, 1.8, u"「上層」の単位体積重量を入力してください。", CSaveDosFileDlg::IDC_GAMMA_UPPER},
        {clay, 1.8, -1.0, u"「下層」の単位体積重量を入力してください。", CSaveDosFileDlg::IDC_GAMMA_LOWER},
        {clay, -1.0, -1.0, u"「上層」の単位体積重量を入力してください。", CSaveDosFileDlg::IDC_GAMMA_UPPER},
        {clay, 1.8, 0.0, u"", 0},
    };
    for (const auto& r : rows) {
        // Starting at -1 shows that the check writes the field even when nothing is missing, since
        // it must then read 0.
        int field = -1;
        EXPECT_EQ(CSaveDosFileDlg::CheckGammas(r.chosen, r.upper, r.lower, field), CString(r.message)) << r.upper;
        EXPECT_EQ(field, r.field) << r.upper;
    }
    // The first stratum's γt above; the chosen one's below, -1 for blank.
    double upper = 0, lower = 0;
    // The clay's blank γt is stored as -9e32 but comes out as -1, the blank that CheckGammas is
    // given in the rows above.
    CSaveDosFileDlg::ProposeGammas(&s.cl, clay, upper, lower);
    EXPECT_EQ(upper, 17.0);
    EXPECT_EQ(lower, -1.0);
    CSaveDosFileDlg::ProposeGammas(&s.cl, s.cl.GetStratumProp(2), upper, lower);
    EXPECT_EQ(lower, 20.0);
    // Item 0 of the list stands for no stratum, so item n is the stratum with index n - 1: item 3
    // gives index 2.
    EXPECT_EQ(CSaveDosFileDlg::PropOfItem(&s.cl, 0), nullptr);
    EXPECT_EQ(CSaveDosFileDlg::PropOfItem(&s.cl, 3), s.cl.GetStratumProp(2));
}

TEST(SaveDosFileDlgTest, ChoosingAStratumProposesBothWeightsAndOkAsksForTheBlankOne)
{
    SaveDosFileSection s;
    CMessageBoxRecorder boxes;
    bool lowerAtStart = true, lowerWithStratum = false, stillOpen = false;
    CString first, count, upperAfter, lowerAfter, asked;
    QStringList clipped;
    // The script runs inside DoModal below. It mostly gathers what it sees into the outer
    // variables, which are checked once the dialog has closed.
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        clipped = testsupport::ClippedTexts(driver.Window());
        // With the variable unset no picture is written; the result of the test does not depend on
        // it.
        if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
            driver.Window()->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("savedosfile.png")));
        auto* list = static_cast<CComboBox*>(d.GetDlgItem(CSaveDosFileDlg::IDC_PROP));
        list->GetLBText(0, first);
        // Four entries: the one for no stratum and the three strata.
        count.Format(u"%d", list->GetCount());
        lowerAtStart = driver.Control(CSaveDosFileDlg::IDC_GAMMA_LOWER)->isEnabled();
        EXPECT_EQ(SaveDosFileText(d, CSaveDosFileDlg::IDC_GAMMA_UPPER), CString(u"17.00"));
        EXPECT_EQ(SaveDosFileText(d, CSaveDosFileDlg::IDC_GAMMA_LOWER), CString());
        // A typed upper weight is put back by choosing the blank-γt stratum.
        driver.Focus(CSaveDosFileDlg::IDC_GAMMA_UPPER);
        d.SetDlgItemText(CSaveDosFileDlg::IDC_GAMMA_UPPER, CString(u"1.5"));
        driver.Focus(CSaveDosFileDlg::IDC_PROP);
        // Item 2 is the stratum with index 1, the clay. Its blank γt leaves the lower field empty,
        // while the upper one goes from 1.5 back to the first stratum's 17.00.
        driver.Choose(CSaveDosFileDlg::IDC_PROP, 2);
        lowerWithStratum = driver.Control(CSaveDosFileDlg::IDC_GAMMA_LOWER)->isEnabled();
        upperAfter = SaveDosFileText(d, CSaveDosFileDlg::IDC_GAMMA_UPPER);
        lowerAfter = SaveDosFileText(d, CSaveDosFileDlg::IDC_GAMMA_LOWER);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        // The modal result is negative as long as the dialog has not ended, so this tells that the
        // first OK was refused. It must be read before the second OK, which closes the dialog.
        stillOpen = d.GetModalResult() < 0;
        asked = boxes.LastText();
        // Filling the one blank weight is enough for the next OK to go through.
        d.SetDlgItemText(CSaveDosFileDlg::IDC_GAMMA_LOWER, CString(u"1.9"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    CSaveDosFileDlg dlg(&s.cl);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CDialog::SetRunner(previous);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(first, CString(u"( 地層なし )"));
    EXPECT_EQ(count, CString(u"4"));
    EXPECT_FALSE(lowerAtStart);
    EXPECT_TRUE(lowerWithStratum);
    EXPECT_EQ(upperAfter, CString(u"17.00"));
    EXPECT_EQ(lowerAfter, CString());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(asked, CString(u"「下層」の単位体積重量を入力してください。"));
    EXPECT_EQ(dlg.GetStratumProp(), s.cl.GetStratumProp(1));
    EXPECT_EQ(dlg.m_dGammaUpper, 17.0);
    // The typed 1.9 is returned although the clay itself still has no γt.
    EXPECT_EQ(dlg.m_dGammaLower, 1.9);
}

TEST(SaveDosFileDlgTest, OneStratumLeavesTheListDisabled)
{
    arn::CConditionList cl; // a new site's one stratum
    // Starts as true, so that the false expected at the end can only come from the script having
    // run.
    bool enabled = true;
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        enabled = testsupport::WindowDriver(d).Control(CSaveDosFileDlg::IDC_PROP)->isEnabled();
        d.EndDialog(IDCANCEL);
    });
    CSaveDosFileDlg dlg(&cl);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CDialog::SetRunner(previous);
    EXPECT_FALSE(enabled);
}
