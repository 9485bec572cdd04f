#include "dialogs/result/SaftyItiranDlg.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/CalcResults.h"
#include "frame/MainFrame.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/Case.h"
#include "view/ARNwinView.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

CString RowText(const arn::CCase& c)
{
    CString text = c.GetCaseName();
    for (int state = 0; state < 2; ++state) {
        if (c.m_Fs[size_t(state)] < -1e32)
            continue;
        CString fs;
        fs.Format(state == 0 ? u"　常時 Fs=%.3f" : u"　地震時 Fs=%.3f", c.m_Fs[size_t(state)]);
        text += fs;
    }
    return text;
}

CARNwinView* ActiveCaseView()
{
    CARNwinApp* app = GetARNwinApp();
    return app && app->GetMainFrame() ? app->GetMainFrame()->GetActiveCaseView() : nullptr;
}

} // namespace

CSaftyItiranDlg::CSaftyItiranDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CSaftyItiranDlg::~CSaftyItiranDlg() = default;

void CSaftyItiranDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"計算結果一覧と印刷"));
    t.SetSize(300, 200);
    t.Add(IDC_LABEL, ControlKind::Static, CString(u"保存されている計算結果"), SS_LEFT, 7, 7, 200, 10);
    QWidget* frame = t.Add(IDC_LIST, ControlKind::Custom, CString(), 0, 7, 20, 286, 150);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QListWidget(frame);
    layout->addWidget(m_pList);
    QObject::connect(m_pList, &QListWidget::currentRowChanged, m_pList, [this](int row) { m_nSelected = row; });
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 7, 178, 50, 14);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 61, 178, 50, 14);
    t.Add(IDC_INPUT_DATA, ControlKind::PushButton, CString(u"入力座標データの出力"), WS_TABSTOP, 115, 178, 90, 14);
    t.Add(IDC_REORDER, ControlKind::PushButton, CString(u"並べ替え"), WS_TABSTOP, 209, 178, 40, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 253, 178, 40, 14);
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_WORD, [this] { OnWordOut(); });
    SetCommandHandler(IDC_INPUT_DATA, [this] { OnInputData(); });
    SetCommandHandler(IDC_REORDER, [this] {
        GetCalcResArray()->SortCalcRes();
        FillList();
    });
}

BOOL CSaftyItiranDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bFromPrint)
        GetDlgItem(IDC_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_REORDER)->EnableWindow(m_bFromPrint ? TRUE : FALSE);
    FillList();
    return TRUE;
}

void CSaftyItiranDlg::FillList()
{
    const arn::CCalcResArray& results = *GetCalcResArray();
    if (m_pList) {
        m_pList->clear();
        for (int i = 0; i < results.GetSize(); ++i)
            m_pList->addItem(RowText(*results.GetAt(i)).ToQString());
    }
    SetSelectedRow(results.GetSize() > 0 ? 0 : -1);
    const BOOL any = results.GetSize() > 0 ? TRUE : FALSE;
    GetDlgItem(IDC_PRINT)->EnableWindow(any);
    GetDlgItem(IDC_WORD)->EnableWindow(any);
}

arn::CCase* CSaftyItiranDlg::GetResult(int row) const { return GetCalcResArray()->GetAt(row); }

void CSaftyItiranDlg::SetSelectedRow(int row)
{
    m_nSelected = GetResult(row) ? row : -1;
    if (m_pList)
        m_pList->setCurrentRow(m_nSelected);
}

void CSaftyItiranDlg::SendReport(int mode)
{
    arn::CCase* result = GetResult(m_nSelected);
    CARNwinView* view = ActiveCaseView();
    if (!result || !view)
        return;
    view->SendMessage(WM_CASE_REPORT, WPARAM(result), LPARAM(mode));
}

void CSaftyItiranDlg::OnInputData()
{
    if (CARNwinView* view = ActiveCaseView())
        view->SendMessage(WM_COMMAND, ID_INPUT_DATA_REPORT, 0);
}
