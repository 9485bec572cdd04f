/*
 * Edits the name and points of one line from a CRepeatList, with the points shown as text, one
 * pair per row. Show runs the dialog modally on the caller's list; PointsText turns the stored
 * shape into text on opening, and Apply parses and checks the text on OK. Nothing is written back
 * before OK passes all checks. The list is held by pointer only, so it must outlive the dialog.
 */
#include "outside/ui/arncalc/ArcLineDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Helpers.h"
#include "outside/ui/arninput/EntryName.h"

#include <QRegularExpression>
#include <QWidget>
#include <QStringList>

namespace arn {

namespace {

// More points than anyone draws by hand is a paste gone wrong.
constexpr int kMaxPoints = 1000;

} // namespace

CArcLineDlg::CArcLineDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CArcLineDlg::~CArcLineDlg() = default;

void CArcLineDlg::SetData(CRepeatList* list, int kind, int index)
{
    m_list = list;
    m_kind = kind;
    m_index = index;
}

// The cast relies on the kind test: only kinds 1 and 3 are looked up as CArcNotLine. Without a
// list, or for another kind, the result is null.
CArcNotLine* CArcLineDlg::Line() const
{
    return m_list && (m_kind == 1 || m_kind == 3)
        ? static_cast<CArcNotLine*>(m_list->GetSettingObjectPtr(m_kind, m_index))
        : nullptr;
}

int CArcLineDlg::Show(CRepeatList& list, int kind, int index)
{
    if (kind != 1 && kind != 3)
        return 0;
    CArcLineDlg dlg;
    dlg.SetData(&list, kind, index);
    return dlg.DoModal() == IDOK ? 1 : 0;
}

CString CArcLineDlg::PointsText(const CArcNotLine& line)
{
    QStringList rows;
    const CShape& shape = line.GetShape();
    // Invalid points are left out, so confirming the dialog unchanged also removes them from the
    // line. The "x, y" rows are in a form that Apply can split again.
    for (int i = 0; i < shape.GetSize(); ++i)
        if (const CDPoint* p = shape.GetAt(i); p->IsValidPoint())
            rows << QStringLiteral("%1, %2").arg(
                QString::number(p->x, 'f', GetDoubleDigit(p->x)), QString::number(p->y, 'f', GetDoubleDigit(p->y)));
    return CString(rows.join(QStringLiteral("\r\n")));
}

// Everything is parsed into a local shape, and the line is changed only after the last check, so a
// false result leaves it untouched and puts the reason in message.
bool CArcLineDlg::Apply(const CString& name, const CString& points, CArcNotLine& line, CString& message)
{
    CString trimmed;
    if (!ReadEntryName(name, u"名前を入力してください。", trimmed, message))
        return false;
    CShape shape(-1);
    const QStringList rows = QString(points).split(QRegularExpression(QStringLiteral("[\r\n]+")));
    int row = 0;
    for (const QString& text : rows) {
        ++row;
        if (text.trimmed().isEmpty())
            continue;
        // Commas and white space both separate, in runs too, so "1,2", "1, 2" and "1 2" all give
        // two parts.
        const QStringList parts
            = text.trimmed().split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
        // A row without exactly two parts, such as "1,2,3", gets kBlank for both values, so the
        // test below covers a wrong count as well as an unreadable number.
        const double x = parts.size() == 2 ? ConvDbl(CString(parts[0]), -1, kBlank) : kBlank;
        const double y = parts.size() == 2 ? ConvDbl(CString(parts[1]), -1, kBlank) : kBlank;
        if (!isvalids(x) || !isvalids(y)) {
            message.Format(CString(u"%d行目の座標が正しくありません。"), row);
            return false;
        }
        // Tested before adding, so the 1000th point is still accepted and the 1001st brings the
        // message.
        if (shape.GetSize() >= kMaxPoints) {
            message.Format(CString(u"座標は%d点までです。"), kMaxPoints);
            return false;
        }
        shape.Add(x, y);
    }
    if (shape.GetSize() < 2) {
        message = CString(u"2点以上の座標を入力してください。");
        return false;
    }
    line.SetName(trimmed);
    line.GetShape().Copy(shape);
    return true;
}

void CArcLineDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(m_kind == 3 ? u"通過線の設定" : u"不通過線の設定"));
    t.SetSize(200, 186);
    t.Add(0, ControlKind::Static, CString(u"名前"), SS_LEFT, 7, 7, 186, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 7, 19, 186, 13);
    t.Add(0, ControlKind::Static, CString(u"座標（1行に X, Y）"), SS_LEFT, 7, 38, 186, 10);
    t.Add(IDC_POINTS, ControlKind::Edit, CString(), WS_TABSTOP | ES_MULTILINE, 7, 50, 186, 96);
    QWidget* all = t.Add(IDC_ALL_PASS, ControlKind::CheckBox, CString(u"全ての通過線を通過したすべりのみ採用"),
        WS_TABSTOP, 7, 150, 186, 10);
    // The box is created for both kinds and merely hidden for kind 1, so its ID exists when
    // OnInitDialog sets the check.
    if (m_kind != 3)
        all->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 166, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 139, 166, 54, 14);
}

BOOL CArcLineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (const CArcNotLine* line = Line()) {
        SetDlgItemText(IDC_NAME, line->GetName());
        SetDlgItemText(IDC_POINTS, PointsText(*line));
    }
    if (m_list)
        CheckDlgButton(IDC_ALL_PASS, m_list->GetPassCondition() == 1 ? 1 : 0);
    return TRUE;
}

void CArcLineDlg::OnOK()
{
    CArcNotLine* line = Line();
    if (!line) {
        CDialog::OnCancel();
        return;
    }
    CString name, points, message;
    GetDlgItemText(IDC_NAME, name);
    GetDlgItemText(IDC_POINTS, points);
    if (!Apply(name, points, *line, message)) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        // Returning without the base OnOK keeps the dialog open with the typed text, so the user
        // can correct it.
        return;
    }
    // The pass condition belongs to the whole list, not to this line, and is stored only for kind
    // 3, where the user could see the box.
    if (m_kind == 3)
        m_list->SetPassCondition(IsDlgButtonChecked(IDC_ALL_PASS) ? 1 : 0);
    CDialog::OnOK();
}

} // namespace arn
