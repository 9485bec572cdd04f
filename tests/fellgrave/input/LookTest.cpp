// What the user sees of the input dialogs: the boring log is drawn beside
// its table; the help pictures. With VELKO_GRAB_DIR set the dialogs are
// saved as pictures.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondAddSoilDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/CmdLiquidPlaceDlg.h"
#include "dialogs/liquefaction/LiquidPlaceTable.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"
#include "dialogs/reference/RefAnalyzeConfirmDlg.h"
#include "dialogs/reference/RefBoringRealDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefGroundHelpDlg.h"
#include "dialogs/reference/RefLiquidAlphaDlg.h"
#include "dialogs/reference/RefLiquidTGDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"
#include "geometry/CommonFunc.h"

#include <QImage>
#include <QWidget>

using resultfixture::ResultProject;

namespace {

// Does nothing unless the variable is set and not empty, so the checks run the same with or
// without pictures. The folder has to exist already, and a picture that can't be saved doesn't
// fail the test.
void Save(const QImage& image, const char* name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

// The tests show a dialog, draw it into an image with grab and measure that image or the controls'
// places. The pictures saved on the way are for the eye; the expectations don't depend on them.
class InputLookTest : public ResultProject
{
protected:
    // The three points differ in a remark, a set bConfirm and their number of depths, so that the
    // list has something different to show in each row.
    void Project()
    {
        Start(0, {2, 3});
        AddPoint(CString(u"No.1 北側"), 12).remark() = CString(u"既往調査");
        AddPoint(CString(u"No.2 南側"), 8);
        AddPoint(CString(u"No.3"), 15).bConfirm() = 1;
        Points().SetSelAnalyze(0);
    }
};

} // namespace

TEST_F(InputLookTest, PlaceListAndBoringLog)
{
    Project();
    Points().GetAt(0)->timeStart() = StrToTime(CString(u"2026/09/28"), nullptr);
    Points().GetAt(0)->timeEnd() = StrToTime(CString(u"2026/10/01"), nullptr);
    {
        // The dates read whole from the first paint on, in the grid's own
        // font and where the dialog face is a Japanese one.
        const testsupport::JapaneseDialogFace face;
        CCmdLiquidPlaceDlg dlg(&frame);
        dlg.SetManageCore(&core);
        // Created without a modal loop, so the test itself can go on to look at the open window.
        ASSERT_TRUE(dlg.Create(CCmdLiquidPlaceDlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
        // The grab paints the dialog even if no picture is saved, so the widths below are those of
        // a painted grid.
        Save(dlg.Widget()->grab().toImage(), "place-list.png");
        auto* view = dynamic_cast<CSpreadView*>(CWidgetPeer::WidgetOf(&dlg.Grid()));
        ASSERT_NE(view, nullptr);
        // Measured in the view's own font; the metrics of another font could call a clipped date
        // whole.
        const QFontMetrics fm(view->font());
        for (const long col : {placetable::ColStart, placetable::ColEnd}) {
            const QString date = dlg.Grid().DisplayText(col, 1).ToQString();
            // Ten characters is the full form, such as 2026/09/28. A shortened text would fit its
            // column and hide the fault.
            ASSERT_EQ(date.size(), 10);
            EXPECT_GT(view->columnWidth(view->ColumnAt(col)), fm.horizontalAdvance(date)) << date.toStdString();
        }
        dlg.EndDialog(IDCANCEL);
    }
    AnswerModal(IDCANCEL, [](CDialog& d) {
        // A cast to a reference throws if another dialog turns up, so the test can't pass without
        // having looked at the log.
        auto& dlg = dynamic_cast<CCmdLiquidBoringDlg&>(d);
        dlg.ShowWindow(SW_SHOW);
        dlg.Grid().UserSelect(1, 3, 3, 4, 1, 3);
        const QImage image = dlg.Widget()->grab().toImage();
        Save(image, "boring-log.png");
        // The drawing area beside the table holds more than its background.
        CRect area;
        dlg.GetDlgItem(CCmdLiquidBoringDlg::IDC_DRAW)->GetWindowRect(&area);
        dlg.ScreenToClient(&area);
        int dark = 0;
        // The area is in logical pixels and the image in device pixels. At a ratio of 2 the point
        // x = 100 is read from column 200.
        const qreal scale = image.devicePixelRatio();
        // Every second pixel in both directions is enough, a quarter of the area. Over 100 dark
        // samples means that lines or text were drawn there.
        for (int y = area.top; y < area.bottom; y += 2)
            for (int x = area.left; x < area.right; x += 2)
                dark += qGray(image.pixel(int(x * scale), int(y * scale))) < 128 ? 1 : 0;
        EXPECT_GT(dark, 100);
    });
    CCmdLiquidBoringDlg dlg;
    dlg.SetManageCore(&core);
    dlg.DoModal();
}

TEST_F(InputLookTest, TestsSettingsAndConditions)
{
    Project();
    // The results are calculated first, so the dialogs below open on a calculated project.
    core.CalcLiquidAll(true, false);
    // One answer serves the four dialogs opened in turn; the template id tells which one is shown
    // and gives the picture its name.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        const char* name = d.GetTemplateId() == CCmdLiquidSoilDlg::IDD ? "soil-tests.png"
            : d.GetTemplateId() == CCmdLiquidJudgeSetDlg::IDD          ? "judge-settings.png"
            : d.GetTemplateId() == CCmdLiquidJudgeCondDlg::IDD         ? "judge-conditions.png"
                                                                       : "added-ground.png";
        Save(d.Widget()->grab().toImage(), name);
    });
    {
        CCmdLiquidSoilDlg dlg;
        dlg.SetManageCore(&core);
        dlg.DoModal();
    }
    {
        CCmdLiquidJudgeSetDlg dlg;
        dlg.SetManageCore(&core);
        dlg.DoModal();
    }
    {
        CCmdLiquidJudgeCondDlg dlg;
        dlg.SetManageCore(&core);
        dlg.DoModal();
    }
    // The dialog is given the address of this set, so it is declared before the dialog and
    // outlives it.
    CPrmSoil fill;
    tagSOIL* s = fill.AddNew();
    s->depth = 1.0;
    s->age = 0;
    s->soilType = 1;
    s->gmt = 18;
    CCmdLiquidJudgeCondAddSoilDlg dlg;
    dlg.SetSoils(&fill, &Points().GetAt(0)->SoilInspect());
    dlg.DoModal();
}

TEST_F(InputLookTest, StrataAndGroundTypes)
{
    // Types 3 and 9 use the building dialogs, 0 and 5 the others, so each pair of dialogs is seen
    // with two types.
    for (int type : {0, 3, 5, 9}) {
        SCOPED_TRACE(type);
        Start(type, type == 3 || type == 9 ? std::initializer_list<int> {0, 1} : std::initializer_list<int> {2, 3});
        AddPoint(CString(u"No.1 北側"), 12).SoilInspect().GetAt(0)->name = CString(u"埋土");
        Points().SetSelAnalyze(0);
        core.CalcLiquidAll(true, false);
        // Registered anew in each round, because the type goes into the file name and is captured
        // by value.
        AnswerModal(IDCANCEL, [type](CDialog& d) {
            d.ShowWindow(SW_SHOW);
            const bool strata
                = d.GetTemplateId() == CCmdLiquidKhDlg::IDD || d.GetTemplateId() == CCmdLiquidKhArchDlg::IDD;
            const std::string name = (strata ? "strata-" : "ground-") + std::to_string(type) + ".png";
            const QImage image = d.Widget()->grab().toImage();
            Save(image, name.c_str());
            if (strata) {
                // "非液状化層を指定する" beside its help button is read whole.
                const QStringList clipped = testsupport::ClippedTexts(d.Widget());
                EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'|').toStdString();
            }
            // The boring log is drawn beside the table.
            CRect area;
            // The strata dialog's id is used for the ground dialogs as well, so all four classes
            // must give their drawing area the same id.
            d.GetDlgItem(CCmdLiquidKhDlg::IDC_DRAW)->GetWindowRect(&area);
            d.ScreenToClient(&area);
            int dark = 0;
            const qreal scale = image.devicePixelRatio();
            for (int y = area.top; y < area.bottom; y += 2)
                for (int x = area.left; x < area.right; x += 2)
                    dark += qGray(image.pixel(int(x * scale), int(y * scale))) < 128 ? 1 : 0;
            EXPECT_GT(dark, 100);
        });
        const bool arch = type == 3 || type == 9;
        if (arch) {
            CCmdLiquidKhArchDlg strata;
            strata.SetManageCore(&core);
            strata.DoModal();
            CCmdLiquidGroundArchDlg ground;
            ground.SetManageCore(&core);
            ground.SetStandardType(type);
            ground.DoModal();
        } else {
            CCmdLiquidKhDlg strata;
            strata.SetManageCore(&core);
            strata.DoModal();
            CCmdLiquidGroundDlg ground;
            ground.SetManageCore(&core);
            ground.SetStandardType(type);
            ground.DoModal();
        }
        // Leaves no point behind, so that index 0 in the next round is the point added there.
        Points().RemoveAll();
    }
}

TEST_F(InputLookTest, TheBoringLogAndStrataTablesGrowWithTheWindow)
{
    Project();
    AnswerModal(IDCANCEL, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        // Gives places relative to the dialog's client area, so they can be compared before and
        // after a resize wherever the window stands.
        auto rectOf = [&d](int id) {
            CRect r;
            d.GetDlgItem(id)->GetWindowRect(&r);
            d.ScreenToClient(&r);
            return r;
        };
        // The two ids come from different classes; the casts give both branches one type.
        const int grid = d.GetTemplateId() == CCmdLiquidBoringDlg::IDD ? int(CCmdLiquidBoringDlg::IDC_GRID)
                                                                       : int(CCmdLiquidKhDlg::IDC_GRID);
        // Taken before the resize, as the later checks compare against these opening places.
        const CRect table = rectOf(grid), area = rectOf(CCmdLiquidKhDlg::IDC_DRAW), ok = rectOf(IDOK);
        QWidget* w = d.Widget();
        const QSize opening = w->size();
        testsupport::WindowDriver(d).Resize(opening.width() + 150, opening.height() + 200);
        // The strata table is wider than its window and takes what the
        // window gains in width, the log keeping to the right; the boring
        // log keeps its width.
        const int wider = d.GetTemplateId() == CCmdLiquidBoringDlg::IDD ? 0 : 150;
        EXPECT_EQ(w->width(), opening.width() + wider);
        ASSERT_EQ(w->height(), opening.height() + 200);
        EXPECT_EQ(rectOf(grid).Height(), table.Height() + 200);
        EXPECT_EQ(rectOf(grid).Width(), table.Width() + wider);
        EXPECT_EQ(rectOf(CCmdLiquidKhDlg::IDC_DRAW).Height(), area.Height() + 200);
        EXPECT_EQ(rectOf(CCmdLiquidKhDlg::IDC_DRAW).left, area.left + wider);
        EXPECT_EQ(rectOf(CCmdLiquidKhDlg::IDC_DRAW).Width(), area.Width());
        // The OK button keeps its distance to the lower right corner: it moves by (150, 200) in
        // the strata dialog and by (0, 200) in the boring log.
        EXPECT_EQ(rectOf(IDOK).TopLeft(), ok.TopLeft() + CPoint(wider, 200));
        Save(w->grab().toImage(),
            d.GetTemplateId() == CCmdLiquidBoringDlg::IDD ? "boring-log-taller.png" : "strata-taller.png");
        // Asks for 100 less than at opening; the height must stop at the opening height.
        testsupport::WindowDriver(d).Resize(opening.width(), opening.height() - 100);
        EXPECT_EQ(w->height(), opening.height()) << "not below the opening height";
    });
    {
        CCmdLiquidBoringDlg dlg;
        dlg.SetManageCore(&core);
        dlg.DoModal();
    }
    CCmdLiquidKhDlg strata;
    strata.SetManageCore(&core);
    strata.DoModal();
}

TEST_F(InputLookTest, HelpPictures)
{
    AnswerModal(IDCANCEL, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        Save(d.Widget()->grab().toImage(), ("help-" + std::to_string(d.GetTemplateId()) + ".png").c_str());
    });
    CRefAnalyzeConfirmDlg().DoModal();
    CRefBoringRealDlg().DoModal();
    CRefBaseGroundDlg().DoModal();
    CRefCalcNDlg().DoModal();
    CRefLiquidAlphaDlg().DoModal();
    CRefLiquidAlpha2019Dlg().DoModal();
    CRefLiquidTGDlg ground;
    ground.SetData(5);
    ground.DoModal();
    const UINT common[] = {5201, 5211, 257, 261, 260, 5197, 5202, 5167, 5169, 5089, 5212, 264, 5134, 262, 263, 242, 244,
        243, 241, 240, 245, 246, 249, 248, 5203, 247, 251, 250, 5175, 5198};
    // Registered only after the dialogs above have closed, as its cast to CRefCommonDlg would
    // throw for them. The file is named by the picture, because one class shows them all and the
    // template id would overwrite the same file.
    AnswerModal(IDCANCEL, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        const UINT picture = dynamic_cast<CRefCommonDlg&>(d).GetPicture();
        Save(d.Widget()->grab().toImage(), ("common-" + std::to_string(picture) + ".png").c_str());
    });
    for (UINT picture : common) {
        CRefCommonDlg dlg;
        dlg.SetBitmap(picture, picture == 241);
        dlg.DoModal();
    }
    // Seven dialogs of their own plus 30 common pictures make 37, so no dialog may fail to open or
    // open twice.
    EXPECT_EQ(modalIds.size(), 7u + std::size(common));
}
