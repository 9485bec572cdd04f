// What the user sees of the result list and the slice dialogs: no text cut
// off, the side pictures drawn (the active side in colour). With
// VELKO_GRAB_DIR set the dialogs are saved as pictures.
#include "CaseProject.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/PrintEntryArwDlg.h"
#include "dialogs/countermeasure/PrintEntryDlg.h"
#include "dialogs/section/CmdResultContourDlg.h"
#include "dialogs/section/CmdResultDlg.h"
#include "dialogs/section/CmdResultShowInfoDlg.h"
#include "dialogs/section/CmdSliceDlg.h"
#include "dialogs/section/CmdSliceGridDlg.h"
#include "dialogs/section/CmdSliceInfoDlg.h"
#include "dialogs/section/CmdSliceLiquidDlg.h"
#include "dialogs/section/CmdSliceLiquidSubDlg.h"
#include "dialogs/section/CmdSliceLoadDlg.h"
#include "stage/UiFunc.h"

#include <QImage>
#include <QWidget>

using casefixture::CaseProject;

namespace {

void SaveResultLook(const QImage& image, const QString& name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name);
}

// Pixels of the rectangle (client coordinates) that are mostly red.
int ResultLookRedPixels(const QImage& image, const CRect& r)
{
    int red = 0;
    const qreal scale = image.devicePixelRatio();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const QRgb c = image.pixel(int(x * scale), int(y * scale));
            red += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80 ? 1 : 0;
        }
    return red;
}

class ResultLookTest : public CaseProject
{
protected:
    ResultLookTest()
    {
        Build();
        // A load on the crest, so that the loads table has rows.
        CSpLoad* load = Case().m_prmSection.danmenTikei.loads.AddNew(CString(u"荷重"));
        load->dX1 = 16;
        load->dX2 = 22;
        load->dQ1 = load->dQ2 = 10;
        load->CreateDrawPoly(&Case().m_prmSection.danmenTikei.ground, 0);
        Compute();
    }
    // Shows the dialog, saves it and checks that no text is cut off.
    void Look(CDialog& d, const QString& name)
    {
        d.ShowWindow(SW_SHOW);
        PumpMessages();
        const QImage image = d.Widget()->grab().toImage();
        SaveResultLook(image, name);
        EXPECT_TRUE(testsupport::ClippedTexts(d.Widget()).isEmpty())
            << name.toStdString() << ": "
            << testsupport::ClippedTexts(d.Widget()).join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

TEST_F(ResultLookTest, TheListItsSettingsAndTheSliceDialogs)
{
    AnswerModal(IDCANCEL, [this](CDialog& d) {
        if (auto* list = dynamic_cast<CCmdResultDlg*>(&d)) {
            list->ShowWindow(SW_SHOW);
            PumpMessages();
            const QImage image = list->Widget()->grab().toImage();
            // The studied left side is drawn in colour, the right one grey.
            EXPECT_GT(ResultLookRedPixels(image, GetDlgItemRect(list, CCmdResultDlg::IDC_LEFT_PICTURE)), 5);
            EXPECT_EQ(ResultLookRedPixels(image, GetDlgItemRect(list, CCmdResultDlg::IDC_RIGHT_PICTURE)), 0);
            Look(d, QStringLiteral("result-list.png"));
            testsupport::WindowDriver w(d);
            w.Click(CCmdResultDlg::IDC_SHOW_INFO);
            w.Click(CCmdResultDlg::IDC_CONTOUR);
            w.Click(CCmdResultDlg::IDC_SLICE);
            return;
        }
        if (auto* slices = dynamic_cast<CCmdSliceDlg*>(&d)) {
            Look(d, QStringLiteral("slice-info.png"));
            testsupport::WindowDriver w(d);
            for (int id : {CCmdSliceDlg::IDC_COORD, CCmdSliceDlg::IDC_DETAIL, CCmdSliceDlg::IDC_LOAD,
                     CCmdSliceDlg::IDC_LIQUID, CCmdSliceDlg::IDC_PRINT}) {
                EXPECT_TRUE(w.Control(id)->isEnabled()) << id;
                w.Click(id);
            }
            return;
        }
        Look(d, QStringLiteral("dialog-%1.png").arg(d.GetTemplateId()));
    });
    CCmdResultDlg dlg;
    dlg.SetManageCore(&core, 0);
    dlg.DoModal();
    std::vector<UINT> expected = {CCmdResultDlg::IDD, CCmdResultShowInfoDlg::IDD, CCmdResultContourDlg::IDD,
        CCmdSliceDlg::IDD, CCmdSliceGridDlg::IDD, CCmdSliceInfoDlg::IDD, CCmdSliceLoadDlg::IDD, CCmdSliceLiquidDlg::IDD,
        CPrintEntryDlg::IDD};
    EXPECT_EQ(modalIds, expected);

    // The overburden and the sheet-pile items, on their own.
    Case().m_prmResult[0].prmCalc.nDuMethod = 2;
    CCmdSliceLiquidSubDlg sub;
    sub.SetManageCore(&core, nullptr, 0);
    sub.DoModal();
    CPrintEntryArwDlg arw;
    arw.SetManageCore(&core);
    arw.DoModal();
}
