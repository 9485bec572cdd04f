// The Newmark dialog: its entries, the motion file and a calculation run
// through the window. With VELKO_GRAB_DIR set the dialog is saved as a
// picture.
#include "common/WindowDriver.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "outside/arnplan/PlanSlope.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/ui/arnplan/NewmarkDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// A 0.5 g pulse from 0.1 s to 0.5 s in a record of 3 s at 0.01 s.
QByteArray NewmarkPulseText()
{
    // The first line is a "#" heading; each sample then follows as its own line of time and
    // acceleration.
    QByteArray text("# time acc(gal)\n");
    const double gal = CCase::GetGalUnit();
    // Both ends count, so there are 301 samples from 0.00 to 3.00 s. The pulse covers n = 10 to
    // 49, that is 40 samples, and n = 50 is already 0.
    for (int n = 0; n <= 300; ++n)
        text += QByteArray::number(n * 0.01, 'f', 2) + ' '
            + QByteArray::number(n >= 10 && n < 50 ? 0.5 * gal : 0.0, 'f', 3) + '\n';
    return text;
}

} // namespace

// Each row is applied to fresh data. The return value, the message and the stored flags must
// agree: a refused entry gives a message and leaves the data as it was.
TEST(NewmarkDialog, EntriesAreCheckedBeforeTheyReachTheData)
{
    const struct
    {
        bool residual, reCut, uplift;
        const char16_t *c, *phi;
        bool ok;
    } cases[] = {
        {false, false, true, u"", u"", true}, // no residual needed; no re-cut, no removal
        {true, true, true, u"5", u"20", true}, {true, false, false, u"", u"20", false}, // residual asked, one blank
        {false, false, false, u"x", u"20", false}, // no number
        {false, false, false, u"5", u"95", false}, // φ out of range
    };
    for (const auto& t : cases) {
        CNewmarkCommon data;
        // 7 is neither 0 nor 1, so a refused entry that still wrote the flag would show.
        data.m_bRemoveUplift = 7;
        CNewmarkDialog::Entry e;
        e.residual = t.residual;
        e.reCut = t.reCut;
        e.removeUplift = t.uplift;
        e.resStrength = {{CString(t.c), CString(t.phi)}};
        CString message;
        EXPECT_EQ(CNewmarkDialog::Apply(e, 1, data, message), t.ok) << CString(t.c).ToUtf8();
        EXPECT_EQ(message.IsEmpty(), t.ok);
        // Removal counts only together with the re-cut: row 1 asks for uplift without re-cut and
        // stores 0, row 2 asks for both and stores 1, and the refused rows keep 7.
        EXPECT_EQ(data.m_bRemoveUplift, t.ok ? (t.reCut && t.uplift ? 1 : 0) : 7);
        if (t.ok) {
            EXPECT_EQ(data.m_bResidual, t.residual ? 1 : 0);
        }
    }
}

TEST(NewmarkDialog, MotionFileAndAWholeCalculation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("パルス波.txt"));
    {
        // The inner scope closes the file, so its text is flushed to disk before it is read back.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(NewmarkPulseText());
    }
    CNewmarkWave wave;
    CString message;
    EXPECT_FALSE(CNewmarkDialog::ReadWaveFile(CString(dir.filePath(QStringLiteral("ない.txt"))), wave, message));
    EXPECT_FALSE(message.IsEmpty());
    ASSERT_TRUE(CNewmarkDialog::ReadWaveFile(CString(path), wave, message)) << message.ToUtf8();
    // The motion takes its name from the file name, without folder and extension.
    EXPECT_EQ(wave.m_name, CString(u"パルス波"));
    EXPECT_EQ(wave.m_acc.size(), 301u);

    CConditionList cl;
    CCase c;
    MakePlanSlope(cl, c);
    c.SetCaseName(CString(u"ケース1"));
    CNewmarkCommon data;
    // The data keeps looking at this case: the change of m_Kh further down is noticed without
    // another SetData.
    data.SetData(nullptr, &cl, &c, nullptr, nullptr);
    data.m_resStrength = {{6.0, 24.0}};
    // Stands in for the file dialog that the read button opens, and answers with the pulse file.
    const FileDialogHandler previousFiles = SetFileDialogHandler([&](const FileDialogRequest& r, CString& chosen) {
        EXPECT_TRUE(r.open);
        chosen = CString(path);
        return IDOK;
    });
    CMessageBoxRecorder boxes;
    // DoModal runs this function instead of waiting for a user, so the clicks below are the whole
    // session and the last one closes the dialog.
    const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
        testsupport::WindowDriver driver(d);
        EXPECT_FALSE(driver.Control(CNewmarkDialog::IDC_CALC)->isEnabled()); // no motion yet
        // The uplift box stays disabled until the re-cut is ticked.
        EXPECT_FALSE(driver.Control(CNewmarkDialog::IDC_UPLIFT)->isEnabled());
        driver.Click(CNewmarkDialog::IDC_READ);
        EXPECT_EQ(qobject_cast<QComboBox*>(driver.Control(CNewmarkDialog::IDC_WAVE))->currentText(),
            QStringLiteral("パルス波"));
        driver.Tick(CNewmarkDialog::IDC_RESIDUAL);
        driver.Tick(CNewmarkDialog::IDC_RECUT);
        EXPECT_TRUE(driver.Control(CNewmarkDialog::IDC_UPLIFT)->isEnabled());
        driver.Click(CNewmarkDialog::IDC_CALC);
        // A message box here would mean that the calculation was refused; its text is printed on
        // failure.
        EXPECT_EQ(boxes.Count(), 0) << boxes.LastText().ToUtf8();
        const auto* text = qobject_cast<QLabel*>(driver.Control(CNewmarkDialog::IDC_RESULT_TEXT));
        EXPECT_TRUE(text && text->text().startsWith(QStringLiteral("降伏震度 Ky = ")));
        if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty())
            driver.Window()->grab().toImage().save(
                QString::fromLocal8Bit(grab) + QStringLiteral("/newmark-dialog.png"));
        driver.Click(IDCANCEL);
    });
    CNewmarkDialog dlg;
    dlg.SetNewmarkData(&data);
    dlg.DoModal();
    // Both handlers refer to locals of this test, so they are put back before the ASSERT below,
    // which could leave the test early.
    CDialog::SetRunner(previous);
    SetFileDialogHandler(previousFiles);
    EXPECT_TRUE(dlg.IsCalculated());
    // Closing with cancel does not discard the calculated result. The check is an ASSERT because
    // the result is dereferenced below.
    ASSERT_TRUE(data.IsResult());
    EXPECT_EQ(data.m_bResidual, 1);
    EXPECT_EQ(data.m_bReCut, 1);
    EXPECT_GT(data.GetFinalResult()->GetRot(), 0);
    EXPECT_EQ(data.GetCurrentDataName(), CString(u"パルス波"));
    // A result belongs to a case name and to the case's values: another name, or the same name
    // with a changed value, counts as a change.
    EXPECT_FALSE(data.IsNewmarkCaseChange(CString(u"ケース1")));
    EXPECT_TRUE(data.IsNewmarkCaseChange(CString(u"ケース2")));
    c.m_Kh = 0.2; // the case changed after the calculation
    EXPECT_TRUE(data.IsNewmarkCaseChange(CString(u"ケース1")));
    data.ClearCurrentResult(-1);
    EXPECT_FALSE(data.IsResult());
}

TEST(NewmarkDialog, AWeakSlopeShowsItsNegativeYieldAndOneWithoutAnyShowsTheMessage)
{
    // c 0 and φ 15: static Fs 0.56, Ky = (Fs0 − 1) / (tanφ + Fs0 / tanφ) =
    // −0.1869 (Fellenius, c = 0). c 0 and φ 0: nothing resists, no Ky.
    const struct
    {
        double phi;
        // An empty box text means that no message is expected and that a result must exist.
        const char16_t* box;
        const char16_t* shown;
    } cases[] = {
        {15, u"", u"降伏震度 Ky = -0.1869"},
        {0, u"降伏震度が求められません。", u"計算結果はありません。"},
    };
    // The setting is shared by all cases, so it is kept here and put back at the end. With 0 the
    // negative yield stays visible as −0.1869.
    const int keep = CCase::GetKyMinusTo0();
    CCase::SetKyMinusTo0(0);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.phi);
        CConditionList cl;
        CCase c;
        MakePlanSlope(cl, c);
        cl.GetStratumProp(0)->m_c = 0;
        cl.GetStratumProp(0)->m_phi = k.phi;
        CNewmarkCommon data;
        data.SetData(nullptr, &cl, &c, nullptr, nullptr);
        // A motion of 101 zero samples, put straight into the data, enables the calculation
        // without a file being read.
        CNewmarkWave still;
        still.m_name = CString(u"静止");
        still.m_dt = 0.01;
        still.m_acc.assign(101, 0.0);
        data.m_waves.push_back(still);
        CMessageBoxRecorder boxes;
        // The label's text is copied out while the dialog is open and compared after it has
        // closed.
        QString shown;
        const CDialog::Runner previous = CDialog::SetRunner([&](CDialog& d) {
            testsupport::WindowDriver driver(d);
            driver.Click(CNewmarkDialog::IDC_CALC);
            if (const auto* text = qobject_cast<QLabel*>(driver.Control(CNewmarkDialog::IDC_RESULT_TEXT)))
                shown = text->text();
            driver.Click(IDCANCEL);
        });
        CNewmarkDialog dlg;
        dlg.SetNewmarkData(&data);
        dlg.DoModal();
        // The runner refers to this pass's boxes and text, so it is taken out before they go.
        CDialog::SetRunner(previous);
        EXPECT_EQ(boxes.LastText(), CString(k.box));
        EXPECT_TRUE(shown.startsWith(QString::fromUtf16(k.shown))) << shown.toStdString();
        EXPECT_EQ(data.IsResult(), k.box[0] == 0);
    }
    // The checks above are all EXPECTs, which do not leave the test on failure, so this line is
    // still reached.
    CCase::SetKyMinusTo0(keep);
}
