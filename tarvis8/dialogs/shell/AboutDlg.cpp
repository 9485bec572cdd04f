/*
 * Shows the version box and plays its small animation. LayoutDialog places the controls but leaves
 * the version, the add-on list and the picture empty; OnInitDialog fills them, connects the readme
 * button and starts the timer. Each tick of timer 0 moves m_nFrame on and calls DrawFrame, which
 * cuts that frame out of one picture strip. OnDestroy stops the timer before the base class takes
 * the dialog down.
 */
#include "dialogs/shell/AboutDlg.h"

#include "app/ARNwinApp.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QUrl>

CAboutDlg::CAboutDlg()
    : CDialog(IDD, nullptr)
{
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"バージョン情報"));
    t.SetSize(260, 140);
    t.Add(IDC_ANIMATION, ControlKind::Picture, CString(), 0, 7, 7, 80, 80);
    t.Add(-1, ControlKind::Static, CString(u"Tarvisco"), SS_LEFT, 96, 10, 100, 12);
    t.Add(IDC_VERSION, ControlKind::Static, CString(), SS_RIGHT, 190, 10, 60, 12);
    t.Add(-1, ControlKind::Static, CString(u"斜面安定計算プログラム"), SS_LEFT, 96, 24, 150, 10);
    t.Add(IDC_ADDONS_LABEL, ControlKind::Static, CString(u"同梱オプション"), SS_LEFT, 96, 40, 100, 10);
    t.Add(IDC_ADDONS, ControlKind::Static, CString(), SS_LEFT, 104, 52, 146, 44);
    t.Add(-1, ControlKind::Static, CString(u"Copyright (C) VELKO. All rights reserved."), SS_LEFT, 7, 100, 246, 10);
    t.Add(IDC_README, ControlKind::PushButton, CString(u"Readme 表示"), WS_TABSTOP, 7, 118, 70, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 203, 118, 50, 14);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ADDONS, CString());
    SetDlgItemText(IDC_VERSION, CString(u"Version ") + GetVersionString(2));
    CString list;
    for (const char16_t* name : {u"湛水地すべり緊急対応", u"浸透流解析", u"変形解析", u"アンカー照査"})
        list += CString(name) + CString(u"\n");
    SetDlgItemText(IDC_ADDONS, list);
    SetCommandHandler(IDC_README, [] {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.txt"));
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
    if (QWidget* w = Widget()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, QColor(191, 191, 191));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    // The first frame is drawn directly because the first tick comes only after kFrameMs, 300 ms,
    // and that tick already moves on to frame 2.
    m_nFrame = 1;
    DrawFrame();
    SetTimer(0, kFrameMs);
    return TRUE;
}

// The strip holds its frames one above the other, 150 pixels apart, and one pixel is skipped at
// the left and top: frame 2 is the 148 x 148 square starting at (1, 301). It is scaled to fit the
// label less two pixels each way, with its proportions kept. Without the label or the picture
// nothing is drawn.
void CAboutDlg::DrawFrame()
{
    auto* label = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_ANIMATION)));
    const QPixmap strip(QStringLiteral(":/tarvis8/%1.png").arg(int(kAnimationBitmap)));
    if (!label || strip.isNull())
        return;
    const QSize size = label->size();
    label->setPixmap(strip.copy(1, m_nFrame * 150 + 1, 148, 148)
                         .scaled(size - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CAboutDlg::OnTimer(UINT_PTR id)
{
    if (id != 0)
        return;
    m_nFrame = NextFrame(m_nFrame);
    DrawFrame();
}

void CAboutDlg::OnDestroy()
{
    KillTimer(0);
    CDialog::OnDestroy();
}
