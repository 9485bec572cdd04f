// The formula choice before the designated-slip calculation, and the
// input-confirmation notices shown instead of a calculation.
#include "common/WindowDriver.h"
#include "dialogs/calc/CalcSelectExpansion.h"
#include "dialogs/calc/CalcSelectExpansionDlg.h"
#include "dialogs/calc/FlowButtonEx.h"
#include "dialogs/input/ErrMsgRepeatDlg.h"
#include "dialogs/input/ErrMsgTakuchiDlg.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/ui/arncalc/RefPrDlg.h"
#include "outside/ui/arncalc/RefTakuchiCalc1Dlg.h"

#include <QDir>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests the formula choice at two levels, then the button and the notices that go with it.
// CCalcSelectExpansion is used without a window: FromCase reads a case, Refresh corrects choices
// that cannot be combined, Derive turns the radios into calculation kinds and ToCase writes them
// back, in that order. The dialog tests then work the same choice through controls and look at the
// cases afterwards. Dialogs run inside a scripted runner, which is replaced for one run and put
// back after it; the script has to close the dialog itself.
void CseRunWith(CDialog& dlg, std::function<void(CDialog&)> script)
{
    auto previous = CDialog::SetRunner(std::move(script));
    dlg.DoModal();
    CDialog::SetRunner(previous);
}

// Keeps a picture of the dialog in the temp folder for looking at; no test reads it back. A later
// grab of the same name replaces the earlier one.
void CseGrab(CDialog& d, const QString& name)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("tarvis8-dialogs"));
    // Saving does not create folders, and its result is not checked, so without this the pictures
    // would be missing with no sign of it.
    QDir().mkpath(dir);
    d.Widget()->grab().save(dir + QLatin1Char('/') + name);
}

bool CseEnabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool CseChecked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

// The arguments are in the order of the table columns. For quake, 0 is the normal state alone, 1
// both states and 2 the seismic state alone.
arn::CCase CseCase(int kind, int ponding, int janbu, int slip, int quake)
{
    arn::CCase c;
    c.m_nCalcType = kind;
    c.m_nTansuiMethod = ponding;
    c.m_nJanbuType = janbu;
    c.m_nSlipType = slip;
    c.SetQuake(quake);
    return c;
}

} // namespace

// What a case's settings open as, and what closing writes back unchanged.
TEST(CalcSelectExpansionTest, ACaseOpensAsItsRadiosAndIsWrittenBackByThem)
{
    // The first line holds the case as given, the second what the radios show, the third what is
    // written back. An output of -1 means that the setting does not belong to the chosen formula.
    struct Row
    {
        int kind, ponding, janbu, slip, quake;
        int formula, shownQuake; // after the first refresh
        int kindOut, pondingOut, janbuOut, slipOut;
        bool seismicOnly;
    };
    // The first row traced: kind 1 with ponding 3 opens as formula 2 without ponding. Seismic only
    // is not offered there, so quake 2 becomes 1, and the case goes back as kind 2 with ponding
    // -1.
    const Row rows[] = {
        // Ponding by the fill-dam method with modified Fellenius: shown as
        // modified Fellenius without ponding, seismic only not offered.
        {1, 3, 0, 0, 2, 2, 1, 2, -1, -1, -1, false},
        // The reference water surface method computes the normal state only.
        {1, 0, 0, 0, 1, 0, 0, 0, -1, -1, -1, false},
        {1, 4, 0, 0, 0, 3, 0, 8, -1, -1, -1, false},
        // Janbu with an unknown type opens as the normal calculation.
        {5, 0, 7, 0, 0, 6, 0, 5, -1, 0, -1, false},
        {5, 0, 1, 0, 1, 6, 1, 5, -1, 1, -1, false},
        // Bishop cannot compute the seismic state alone.
        {4, 0, 0, 0, 2, 5, 1, 4, -1, -1, -1, false},
        {6, 0, 0, 2, 0, 7, 0, 6, -1, -1, 2, false},
        {0, 0, 0, 0, 2, 0, 2, 0, -1, -1, -1, true},
        {9, 0, 0, 0, 1, 1, 1, 9, -1, -1, -1, true},
        {3, 0, 0, 0, 0, 4, 0, 3, -1, -1, -1, true},
        {8, 0, 0, 0, 0, 3, 0, 8, -1, -1, -1, true},
        {2, 0, 0, 0, 0, 2, 0, 2, -1, -1, -1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " ponding " << r.ponding << " janbu " << r.janbu);
        const arn::CCase in = CseCase(r.kind, r.ponding, r.janbu, r.slip, r.quake);
        CCalcSelectExpansion s;
        s.FromCase(in);
        // Without this step the choice would still hold the case's raw quake value: the reference
        // water surface row comes in with 1 and must show 0.
        s.Refresh();
        EXPECT_EQ(s.m_nFormula, r.formula);
        EXPECT_EQ(s.m_nTansui, 0);
        EXPECT_EQ(s.m_nQuake, r.shownQuake);
        EXPECT_EQ(s.m_bSeismicOnly, r.seismicOnly);
        // Kh can be entered as soon as the seismic state takes part, alone or with the normal one.
        EXPECT_EQ(s.m_bKh, r.shownQuake != 0);
        // Must come before ToCase, which writes the kinds worked out here and not the radio
        // numbers.
        s.Derive();
        arn::CCase out = in;
        s.ToCase(out, 0.2);
        EXPECT_EQ(out.m_nCalcType, r.kindOut);
        EXPECT_EQ(out.m_nTansuiMethod, r.pondingOut);
        EXPECT_EQ(out.m_nJanbuType, r.janbuOut);
        EXPECT_EQ(out.m_nSlipType, r.slipOut);
        EXPECT_EQ(out.GetQuake(), r.shownQuake);
        // Kh is written for the normal state too, so a row with quake 0 also ends with 0.2.
        EXPECT_DOUBLE_EQ(out.m_Kh, 0.2);
    }
}

TEST(CalcSelectExpansionTest, PondingRadiosDeriveTheirPondingKinds)
{
    // formula, ponding radio -> kind, ponding kind
    const int rows[][4] = {{0, 1, 1, 0}, {0, 2, 1, 1}, {2, 1, 1, 2}, {2, 2, 1, 3}, {3, 1, 1, 4}, {3, 2, 1, 5},
        {1, 2, 9, -1}, {4, 1, 3, -1}, {5, 2, 4, -1}};
    for (const auto& r : rows) {
        // The radios are set by hand because the cases of the table above all arrive at ponding
        // radio 0.
        CCalcSelectExpansion s;
        s.m_nFormula = r[0];
        s.m_nTansui = r[1];
        s.Derive();
        EXPECT_EQ(s.m_nCalcType, r[2]) << r[0] << "/" << r[1];
        EXPECT_EQ(s.m_nTansuiType, r[3]) << r[0] << "/" << r[1];
    }
}

// A formula the dialog does not show (the residential-land ones, or a
// SHIN-Janbu type out of range) checks no formula; the cases keep theirs.
TEST(CalcSelectExpansionTest, AFormulaNotShownIsKeptByTheCases)
{
    // Kind 10 has no radio at all; kinds 6 and 1 do, but slip type 9 and ponding 8 are outside
    // what the dialog knows. In all three the formula stays at -1.
    for (const arn::CCase& in : {CseCase(10, 0, 0, 0, 0), CseCase(6, 0, 0, 9, 0), CseCase(1, 8, 0, 0, 0)}) {
        CCalcSelectExpansion s;
        s.FromCase(in);
        EXPECT_EQ(s.m_nFormula, -1);
        EXPECT_EQ(s.m_nJanbu, -1);
        // The Pr choice does not depend on the formula: it still reaches the case, as GetIsBunbo
        // 1, while the kinds are left alone.
        s.m_nPr = 1;
        s.Derive();
        arn::CCase out = in;
        s.ToCase(out, 0.1);
        EXPECT_EQ(out.m_nCalcType, in.m_nCalcType);
        EXPECT_EQ(out.m_nTansuiMethod, in.m_nTansuiMethod);
        EXPECT_EQ(out.m_nSlipType, in.m_nSlipType);
        EXPECT_EQ(out.GetIsBunbo(), 1);
    }
}

TEST(CalcSelectExpansionDlgTest, ShowsTheFirstCaseAndOffersOnlyTheFelleniusFamily)
{
    arn::CConditionList cl;
    // The two cases differ in kind, quake, Kh and Pr, so what the second one holds at the end
    // shows that it took over the first one's choice.
    arn::CCase first = CseCase(4, 0, 0, 0, 2);
    first.m_Kh = 0.15;
    first.SetIsBunbo(1);
    arn::CCase second = CseCase(0, 0, 0, 0, 0);
    CCalcSelectExpansionDlg dlg;
    // The dialog is given pointers and writes through them on closing, so the cases have to
    // outlive it.
    dlg.SetData({&first, &second}, &cl);
    CString caption, pr0, pr1, takuchi;
    bool bishop = false, both = false, seismicOnly = true, kh = false, janbuShown = true, takuchiShown = false;
    bool anyMethodOffered = false, formulaOffered = true;
    bool afterQ = false, enterStayed = false;
    double khShown = 0;
    std::vector<int> order;
    CseRunWith(dlg, [&](CDialog& d) {
        auto& self = static_cast<CCalcSelectExpansionDlg&>(d);
        caption = d.GetWindowText();
        bishop = CseChecked(d, CCalcSelectExpansionDlg::IDC_BISHOP);
        both = CseChecked(d, CCalcSelectExpansionDlg::IDC_QUAKE_BOTH);
        seismicOnly = CseEnabled(d, CCalcSelectExpansionDlg::IDC_QUAKE_SEISMIC);
        kh = CseEnabled(d, CCalcSelectExpansionDlg::IDC_KH);
        khShown = self.KhField().GetValue();
        d.GetDlgItemText(CCalcSelectExpansionDlg::IDC_PR_ADD, pr0);
        d.GetDlgItemText(CCalcSelectExpansionDlg::IDC_PR_SUBTRACT, pr1);
        d.GetDlgItemText(CCalcSelectExpansionDlg::IDC_TAKUCHI, takuchi);
        janbuShown = self.IsJanbuShown();
        takuchiShown = d.GetDlgItem(CCalcSelectExpansionDlg::IDC_TAKUCHI)->IsWindowVisible() != FALSE;
        // One enabled control among these is enough to fail, so the results are joined with "or";
        // the formula radios below must all be enabled and are joined with "and".
        for (int id : {1019, 1020, 1128, 1123, 1124, 1023, 1035, 1091, 1118, 1119, 1120, 1121, 1125})
            anyMethodOffered = anyMethodOffered || CseEnabled(d, id);
        for (int id : {1022, 1024, 1017, 1021, 1018})
            formulaOffered = formulaOffered && CseEnabled(d, id);
        CseGrab(d, QStringLiteral("calc-select-expansion.png"));
        // Enter in Kh walks on instead of calculating.
        testsupport::WindowDriver(d).Key(CCalcSelectExpansionDlg::IDC_KH, Qt::Key_Return);
        // Staying open is not enough: the focus must have left Kh as well, or Enter would merely
        // have been ignored.
        enterStayed = d.GetModalResult() != IDOK && d.GetModalResult() != IDCANCEL
            && !testsupport::WindowDriver(d).Control(CCalcSelectExpansionDlg::IDC_KH)->hasFocus();
        // The Janbu choice is hidden when the dialog opens, and pressing Q brings it up.
        testsupport::WindowDriver(d).Key(0, Qt::Key_Q);
        afterQ = self.IsJanbuShown();
        // A Fellenius radio clears Bishop and lets the seismic state alone be chosen.
        testsupport::WindowDriver(d).Click(CCalcSelectExpansionDlg::IDC_MODIFIED);
        seismicOnly = seismicOnly || CseEnabled(d, CCalcSelectExpansionDlg::IDC_QUAKE_SEISMIC);
        EXPECT_FALSE(CseChecked(d, CCalcSelectExpansionDlg::IDC_BISHOP));
        // IDCANCEL is the closing button here and does not discard: the cases checked below have
        // taken the choice over.
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(caption, CString(u"計算式の選択 (指定すべり計算)"));
    EXPECT_TRUE(bishop);
    EXPECT_TRUE(both);
    EXPECT_TRUE(kh);
    EXPECT_DOUBLE_EQ(khShown, 0.15);
    EXPECT_EQ(pr0, CString(u"p .Fs = (ΣS + Pr) / ΣT"));
    EXPECT_EQ(pr1, CString(u"p .Fs = ΣS / (ΣT - Pr)"));
    EXPECT_EQ(takuchi, CString(u"宅地基準に\nついて"));
    EXPECT_FALSE(janbuShown);
    EXPECT_TRUE(takuchiShown);
    EXPECT_TRUE(afterQ);
    EXPECT_TRUE(enterStayed);
    EXPECT_FALSE(anyMethodOffered);
    EXPECT_TRUE(formulaOffered);
    EXPECT_TRUE(seismicOnly);
    // Closing wrote the choice into both cases.
    for (const arn::CCase* c : {&first, &second}) {
        // Both cases end as modified Fellenius, kind 2, the radio clicked last, though they came
        // in as 4 and 0. Quake 1 is what Bishop had made of the first case's 2.
        EXPECT_EQ(c->m_nCalcType, 2);
        EXPECT_EQ(c->GetQuake(), 1);
        EXPECT_DOUBLE_EQ(c->m_Kh, 0.15);
        EXPECT_EQ(c->GetIsBunbo(), 1);
    }
}

TEST(CalcSelectExpansionDlgTest, SeismicWithoutKhKeepsTheDialogOpenOnBothButtons)
{
    arn::CConditionList cl;
    arn::CCase c = CseCase(0, 0, 0, 0, 1);
    // A blank Kh together with quake 1, which needs one.
    c.m_Kh = -9e32;
    CMessageBoxRecorder boxes;
    CCalcSelectExpansionDlg dlg;
    dlg.SetData({&c}, &cl);
    bool open = false;
    int result = 0;
    auto previous = CDialog::SetRunner([&](CDialog& d) {
        // Closing writes the choice into the cases, so it is held to the same check as
        // calculating.
        for (int id : {int(CCalcSelectExpansionDlg::IDC_CALC), int(IDCANCEL)}) {
            d.SendMessage(WM_COMMAND, WPARAM(id), 0);
            EXPECT_EQ(boxes.LastText(), CString(u"水平震度係数の値が不正です")) << id;
            ASSERT_FALSE(boxes.Entries().empty());
            EXPECT_EQ(boxes.Entries().back().caption, CString(u"計算式の選択 (指定すべり計算)"));
            // The type also carries the button flags; the mask leaves the icon alone to compare.
            EXPECT_EQ(boxes.Entries().back().type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
        }
        // Two boxes, one for each button, and neither press closed the dialog.
        open = d.GetModalResult() != IDOK && d.GetModalResult() != IDCANCEL && boxes.Count() == 2;
        // The normal state alone needs no Kh.
        testsupport::WindowDriver(d).Click(CCalcSelectExpansionDlg::IDC_QUAKE_NORMAL);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    result = dlg.ShowModal();
    CDialog::SetRunner(previous);
    EXPECT_TRUE(open);
    // -1 tells the caller not to calculate; the choice is written all the same, as the quake value
    // below shows.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(c.GetQuake(), 0);
}

TEST(CalcSelectExpansionDlgTest, NoCalculableCaseIsToldUnderTheMethodName)
{
    // A case without a section cannot be computed by any formula.
    arn::CConditionList cl;
    struct Row
    {
        int kind;
        const char16_t* caption;
        const char16_t* text;
    } rows[] = {
        {0, u"Fellenius法", u"計算可能なケースがありません。"},
        {3, u"Fellenius法(R/a補正)",
            u"計算可能なケースがありません。\nFellenius法(R/"
            u"a補正)ではすべり面が「円弧－直線－円弧」で構成されているケースの"
            u"みが計算対象となります。"},
    };
    for (const Row& r : rows) {
        arn::CCase c = CseCase(r.kind, 0, 0, 0, 0);
        CMessageBoxRecorder boxes;
        CCalcSelectExpansionDlg dlg;
        dlg.SetData({&c}, &cl);
        int result = 0;
        auto previous = CDialog::SetRunner([&](CDialog& d) {
            d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_CALC, 0);
            // Taken between the two commands, so 1 would mean that the refused calculation had
            // closed the dialog.
            result = d.GetModalResult() == IDOK || d.GetModalResult() == IDCANCEL ? 1 : 0;
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dlg.ShowModal(), -1);
        CDialog::SetRunner(previous);
        EXPECT_EQ(result, 0);
        // One box in all: closing afterwards, with the normal state chosen, adds none.
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Entries()[0].text, CString(r.text));
        EXPECT_EQ(boxes.Entries()[0].caption, CString(r.caption));
    }
}

TEST(CalcSelectExpansionDlgTest, TheExplanationsOpenAndClose)
{
    arn::CConditionList cl;
    arn::CCase c = CseCase(0, 0, 0, 0, 0);
    CCalcSelectExpansionDlg dlg;
    dlg.SetData({&c}, &cl);
    std::vector<CString> opened;
    bool pictures = true;
    CseRunWith(dlg, [&](CDialog& d) {
        // The runner is called for nested dialogs too. The explanations opened by the commands
        // below come back into this same script and are told apart by their template; closing them
        // here lets the outer SendMessage return.
        if (d.GetTemplateId() != CCalcSelectExpansionDlg::IDD) {
            opened.push_back(d.GetWindowText());
            CString close;
            d.GetDlgItemText(IDCANCEL, close);
            EXPECT_EQ(close, CString(u"閉じる"));
            auto* picture = d.Widget()->findChild<QLabel*>();
            pictures = pictures && picture;
            CseGrab(d, QStringLiteral("ref-%1.png").arg(d.GetTemplateId()));
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_PR_HELP, 0);
        d.SendMessage(WM_COMMAND, CCalcSelectExpansionDlg::IDC_TAKUCHI, 0);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(opened, (std::vector<CString> {CString(u"抑止力の選択について"), CString(u"宅地基準について")}));
    EXPECT_TRUE(pictures);
}

TEST(FlowButtonExTest, DrawsARoundedBoxInItsNormalColours)
{
    // The caption sits 6 px lower on a low button, 16 on a tall one with a
    // short caption, 8 with a caption of more than 12 bytes (the program's
    // own, 21 bytes in code page 932).
    EXPECT_EQ(CFlowButtonEx::TextRect(CRect(0, 0, 80, 30), CString(u"宅地")).top, 6);
    // Four characters are 8 bytes in code page 932, which is not more than 12, so this still
    // counts as short.
    EXPECT_EQ(CFlowButtonEx::TextRect(CRect(0, 0, 80, 40), CString(u"宅地基準")).top, 16);
    EXPECT_EQ(CFlowButtonEx::TextRect(CRect(0, 0, 80, 40), CString(u"宅地基準に\nついて")).top, 8);

    QImage image(80, 40, QImage::Format_RGB32);
    // White beforehand, so a corner found white afterwards was not painted.
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    CFlowButtonEx button;
    button.m_normalBack = 0xD0FF70;
    DRAWITEMSTRUCT dis;
    dis.hDC = &dc;
    dis.rcItem = CRect(0, 0, 80, 40);
    button.DrawItem(&dis);
    // Detached before the pixels are read, so that the drawing is finished with the image.
    dc.Detach();
    // COLORREF 0xD0FF70 is red 0x70, green 0xFF, blue 0xD0.
    EXPECT_EQ(image.pixelColor(40, 30), QColor(0x70, 0xFF, 0xD0));
    // The corner is rounded off: the very corner stays white.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

TEST(ErrMsgDlgTest, NoticesShowTheirTextsPictureAndCaption)
{
    struct Row
    {
        CString set; // the opener's caption, empty for the template's
        CString caption;
    } rows[] = {{CString(), CString(u"入力確認：繰り返し円弧計算")},
        {CString(u"入力確認：変形解析"), CString(u"入力確認：変形解析")}};
    for (const Row& r : rows) {
        CErrMsgRepeatDlg dlg;
        // Left uncalled in the first row, so the caption from the template has to show.
        if (!r.set.IsEmpty())
            dlg.SetCaption(r.set);
        CString caption, change;
        bool picture = false;
        CseRunWith(dlg, [&](CDialog& d) {
            caption = d.GetWindowText();
            d.GetDlgItemText(CErrMsgRepeatDlg::IDC_CHANGE, change);
            // The cast gives null if the control is not a label, and the picture test then fails
            // without touching it.
            auto* label = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(CErrMsgRepeatDlg::IDC_EXAMPLE));
            picture = label && !label->pixmap().isNull();
            CseGrab(d, QStringLiteral("errmsg-repeat.png"));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(caption, r.caption);
        EXPECT_EQ(change, CString(u"そのすべてを［考慮せず］に変更"));
        EXPECT_TRUE(picture);
    }
    CErrMsgTakuchiDlg takuchi;
    CString caption;
    QStringList texts;
    CseRunWith(takuchi, [&](CDialog& d) {
        caption = d.GetWindowText();
        // The texts are gathered from every label and looked up by content, so the check does not
        // depend on the order or position of the labels.
        for (const QLabel* l : d.Widget()->findChildren<QLabel*>())
            texts << l->text();
        CseGrab(d, QStringLiteral("errmsg-takuchi.png"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(caption, CString(u"入力確認：二次元の分割法"));
    EXPECT_TRUE(texts.contains(QStringLiteral("［逆算］以外に変更")));
    EXPECT_TRUE(texts.contains(QStringLiteral("してください。")));
    EXPECT_TRUE(texts.contains(QStringLiteral("※すべり面強度の入力例")));
}
