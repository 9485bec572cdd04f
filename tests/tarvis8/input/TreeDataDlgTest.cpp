// The name dialogs of the workspace trees.
#include "common/WindowDriver.h"
#include "dialogs/input/InputTreeDataDlg.h"
#include "framework/ui/dialog/Dialog.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The name the dialog shows when it opens, then the dialog's result.
CString Shown(CDialog& dlg, int id, std::function<void(CDialog&)> more = {})
{
    // The name is read before the extra step runs, so the result is always the opening name, even
    // if that step empties the field. IDOK is sent last, so a step need not close the dialog.
    CString shown;
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        d.GetDlgItemText(id, shown);
        // An empty std::function tests false, which is how the default argument skips this step.
        if (more)
            more(d);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    dlg.DoModal();
    CDialog::SetRunner(previous);
    return shown;
}

} // namespace

TEST(InputTreeDataDlgTest, DefaultNamesByGroupAndKind)
{
    // The last two pairs, (1, 2) and (0, 6), have no default name, so the name given by SetName
    // stays. That is why SetName comes before SetDefaultName.
    const struct
    {
        int group, kind;
        const char16_t* name;
    } rows[] = {{0, 0, u"新規地形データ"}, {0, 3, u"新規すべり面データ"}, {0, 5, u"新規ボーリングデータ"},
        {1, 0, u"中心範囲データ"}, {1, 1, u"不通過線データ"}, {1, 2, u"前の名前"}, {0, 6, u"前の名前"}};
    for (const auto& r : rows) {
        CInputTreeDataDlg dlg;
        dlg.SetName(CString(u"前の名前"));
        dlg.SetDefaultName(r.group, r.kind);
        EXPECT_EQ(Shown(dlg, CInputTreeDataDlg::IDC_NAME), CString(r.name)) << r.group << " " << r.kind;
        EXPECT_EQ(dlg.GetName(), CString(r.name));
    }
    // An emptied name comes back empty; the caller decides.
    CInputTreeDataDlg dlg;
    dlg.SetName(CString(u"地形1"));
    Shown(
        dlg, CInputTreeDataDlg::IDC_NAME, [](CDialog& d) { d.SetDlgItemText(CInputTreeDataDlg::IDC_NAME, CString()); });
    EXPECT_TRUE(dlg.GetName().IsEmpty());
}

TEST(InputTreeDataDlgTest, ACentreRangeIsNumberedAndItsTypeIsTheRadioChosen)
{
    CInputTreeDataDlg2 dlg;
    // The type is -1 until the dialog has been closed with OK. Leaving the radius radio as it
    // opens gives 0; choosing two points gives 3.
    EXPECT_EQ(dlg.GetRadiusSpecType(), -1);
    // No program: no centre range yet.
    EXPECT_EQ(Shown(dlg, CInputTreeDataDlg2::IDC_NAME), CString(u"中心範囲 1"));
    EXPECT_EQ(dlg.GetRadiusSpecType(), 0);
    CInputTreeDataDlg2 two;
    Shown(two, CInputTreeDataDlg2::IDC_NAME, [](CDialog& d) {
        // The label check needs the live widget, so it is made while the dialog is open.
        const QStringList clipped = testsupport::ClippedTexts(d.Widget());
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(d.IsDlgButtonChecked(CInputTreeDataDlg2::IDC_RADIUS));
        testsupport::WindowDriver(d).Click(CInputTreeDataDlg2::IDC_TWO_POINTS);
    });
    EXPECT_EQ(two.GetRadiusSpecType(), 3);
}
