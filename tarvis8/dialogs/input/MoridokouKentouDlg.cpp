#include "dialogs/input/MoridokouKentouDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arnplan/MoridokouCheck.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

CMoridokouKentouDlg::CMoridokouKentouDlg()
    : CDialog(IDD, nullptr)
{
}

CMoridokouKentouDlg::~CMoridokouKentouDlg() = default;

void CMoridokouKentouDlg::Choose(int item, int choice)
{
    arn::CMoridokouCheckItem* it = m_pData ? m_pData->GetAt(item) : nullptr;
    if (it && choice >= 0 && choice <= 2)
        it->m_nChosen = choice;
}

void CMoridokouKentouDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"盛土工検討チェックリスト"));
    t.SetSize(400, 240);
    t.Add(IDC_ITEMS, ControlKind::Custom, CString(), WS_TABSTOP, 7, 7, 386, 204);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 343, 219, 50, 14);
}

BOOL CMoridokouKentouDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QWidget* host = CWidgetPeer::WidgetOf(GetDlgItem(IDC_ITEMS));
    const int n = m_pData ? m_pData->GetSize() : 0;
    if (!host)
        return TRUE;
    auto* layout = new QVBoxLayout(host); // owned by the host
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(n, 3, host); // owned by the host
    m_grid->setHorizontalHeaderLabels({QStringLiteral("頁"), QStringLiteral("検討項目"), QStringLiteral("結果")});
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid);
    for (int i = 0; i < n; ++i) {
        const arn::CMoridokouCheckItem& item = *m_pData->GetAt(i);
        m_grid->setItem(i, 0, new QTableWidgetItem(QString::number(item.m_nPage + 1)));
        m_grid->setItem(i, 1, new QTableWidgetItem(item.m_item.ToQString()));
        auto* choice = new QComboBox(m_grid); // owned by the grid
        for (const CString& c : item.m_choice)
            choice->addItem(c.ToQString());
        choice->setCurrentIndex(item.m_nChosen);
        QObject::connect(choice, &QComboBox::currentIndexChanged, m_grid, [this, i](int k) { Choose(i, k); });
        m_grid->setCellWidget(i, 2, choice);
    }
    return TRUE;
}
