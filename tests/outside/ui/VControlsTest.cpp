// The number field and the label of the slope program's dialogs.
#include "common/WindowDriver.h"
#include "framework/Beep.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/ui/vcontrols/V_Edit.h"
#include "outside/ui/vcontrols/V_Label.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Drives a number field with typed keys and focus changes inside a modal dialog, and checks how
// label markup turns into rich text. FieldDlg lays out two fields, a label and a button, ties its
// members to them by id, and counts the commits of the first field. The test's script runs while
// DoModal is active, so it sees the field after OnInitDialog has set its range and value.
class FieldDlg : public CDialog
{
public:
    FieldDlg()
        : CDialog(1, nullptr)
    {
    }
    CV_Edit m_edit;
    // Exists to take the focus away from the first field, which is what makes that field check and
    // commit its text.
    CV_Edit m_next;
    CV_Label m_label;
    int m_events = 0;

protected:
    void LayoutDialog(CDialogTemplate& t) override
    {
        t.SetSize(120, 60);
        t.Add(100, ControlKind::Edit, CString(), WS_TABSTOP, 5, 5, 50, 14);
        t.Add(102, ControlKind::Edit, CString(), WS_TABSTOP, 5, 22, 50, 14);
        t.Add(101, ControlKind::Static, CString(), 0, 60, 5, 50, 14);
        t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), WS_TABSTOP, 60, 40, 50, 14);
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, 100, m_edit);
        DDX_Control(dx, 102, m_next);
        DDX_Control(dx, 101, m_label);
    }
    BOOL OnInitDialog() override
    {
        // The base call comes first, because the lines after it use members that must already be
        // tied to their controls.
        CDialog::OnInitDialog();
        m_edit.SetNumberMode(3, -999.999, 9999.999);
        // Set before the callback is installed, so the starting value cannot count as a commit.
        m_edit.SetValue(1.5);
        m_edit.OnCommitted = [this] { ++m_events; };
        m_label.SetCaption(CString(u"(kN/m{^3})"));
        return TRUE;
    }
};

} // namespace

TEST(VEdit, CommitsNumbersAndPutsBadOnesBack)
{
    int beeps = 0;
    // The beep handler and the dialog runner are global, so the previous ones are kept and put
    // back at the end.
    auto previous = SetBeepHandler([&](UINT) { ++beeps; });
    auto runner = CDialog::SetRunner([&](CDialog& d) {
        auto& dlg = static_cast<FieldDlg&>(d);
        testsupport::WindowDriver w(d);
        auto* line = qobject_cast<QLineEdit*>(w.Control(100));
        EXPECT_EQ(line->text(), QStringLiteral("1.500"));
        // Enter commits, rounded to the field's decimals, with one event.
        line->clear();
        w.Type(100, QStringLiteral("2.12345"));
        w.Key(100, Qt::Key_Return);
        EXPECT_EQ(dlg.m_edit.GetValue(), 2.123);
        EXPECT_EQ(line->text(), QStringLiteral("2.123"));
        EXPECT_EQ(dlg.m_events, 1);
        // No number, and a number out of range: the old value, a beep, no event.
        for (const char* bad : {"abc", "10000", "1.2.3"}) {
            // The focus has to return each time, since the check runs when it leaves. The 10000 is
            // a number, but above the limit of 9999.999.
            w.Focus(100);
            line->clear();
            w.Type(100, QString::fromLatin1(bad));
            w.Focus(102);
            EXPECT_EQ(dlg.m_edit.GetValue(), 2.123) << bad;
            EXPECT_EQ(line->text(), QStringLiteral("2.123")) << bad;
        }
        EXPECT_EQ(beeps, 3);
        EXPECT_EQ(dlg.m_events, 1);
        // Emptied: the blank value, committed when the focus leaves.
        w.Focus(100);
        line->clear();
        w.Focus(102);
        EXPECT_EQ(dlg.m_edit.GetValue(), -9e32);
        EXPECT_EQ(dlg.m_events, 2);
        // The same value again raises nothing.
        w.Focus(100);
        w.Focus(102);
        EXPECT_EQ(dlg.m_events, 2);
        dlg.m_edit.SetValue(-9e32);
        EXPECT_TRUE(line->text().isEmpty());

        auto* label = qobject_cast<QLabel*>(w.Control(101));
        EXPECT_EQ(label->text(), QStringLiteral("(kN/m<sup>3</sup>)"));
        d.EndDialog(IDOK);
    });
    FieldDlg dlg;
    dlg.DoModal();
    CDialog::SetRunner(runner);
    SetBeepHandler(previous);
}

TEST(VLabel, MarkupBecomesRichText)
{
    EXPECT_EQ(CV_Label::RichText(CString(u"m{^2}")), QStringLiteral("m<sup>2</sup>"));
    // The label shows rich text, so a plain "<" has to be escaped or it would be read as a tag.
    EXPECT_EQ(CV_Label::RichText(CString(u"γ{_sat}<")), QStringLiteral("γ<sub>sat</sub>&lt;"));
    // A brace that is never closed is no markup and stays as typed.
    EXPECT_EQ(CV_Label::RichText(CString(u"{^open")), QStringLiteral("{^open"));
}
