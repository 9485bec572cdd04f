/*
 * Edits one estimate set in place through four child pages, of which the combo box shows one at a
 * time. The session holds the pointer to the set, its backup and the file paths, while the pages
 * work on the same set. SetDlgData carries values from the set to the controls and GetDlgData
 * brings them back, so the latter has to run before the set is saved or tested for changes. The
 * set must be bound before the dialog opens, because OnInitDialog reads the mode and passes the
 * set to the pages.
 */
#include "dialogs/countermeasure/EstyTankaMainDlg.h"

#include "dialogs/countermeasure/EstyTankaSubARWDlg.h"
#include "dialogs/countermeasure/EstyTankaSubSCPDlg.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"
#include "stage/ErrorListDlg.h"
#include "stage/UiFunc.h"

namespace {

const CString kEstyTankaCaption(u"単価設定");
const CString kEstyTankaLoadFilter(u"単価設定ファイル (*.ltk)|*.ltk|単価設定(初期値)ファイル (*.ltkdef)|*.ltkdef||");
const CString kEstyTankaSaveFilter(u"単価設定ファイル (*.ltk)|*.ltk||");

} // namespace

// ---- gravel drains and deep mixing

CEstyTankaSubGDDlg::CEstyTankaSubGDDlg(CWnd* parent)
    : CEstyTankaPage(IDD, parent)
{
}

void CEstyTankaSubGDDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(500, 252);
    t.Add(-1, ControlKind::Static, CString(u"( 現在作成中 )"), 0, 190, 110, 90, 10);
}

// ---- host

CEstyTankaMainDlg::CEstyTankaMainDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(
        IDC_METHOD, [this] { OnMethodPicked(); }, CBN_SELCHANGE);
    SetCommandHandler(IDC_RESET, [this] { OnReset(); });
    SetCommandHandler(IDC_LOAD, [this] { OnLoad(); });
    SetCommandHandler(IDC_SAVE, [this] { OnSave(); });
}

CEstyTankaMainDlg::~CEstyTankaMainDlg()
{
    // The page windows go while their objects still exist; the smart pointers free the objects
    // afterwards. A dialog that was never opened has no pages, hence the null test.
    for (CDialog* page : {GetPage(0), GetPage(1), GetPage(2), GetPage(3)})
        if (page)
            page->DestroyWindow();
}

void CEstyTankaMainDlg::SetEstyJouken(CManageCore* core, int mode)
{
    m_pManageCore = core;
    // Without a core the session has no set, and the comment and file steps that need one are
    // passed over.
    m_session.Bind(core ? &core->m_Core.m_EstyManager : nullptr, mode);
}

// The index is that of the combo box: method type 1 is page 0 and type 4 is page 3. Any other
// index gives null.
CDialog* CEstyTankaMainDlg::GetPage(int index) const
{
    switch (index) {
    case 0:
        return m_pScp.get();
    case 1:
        return m_pGd.get();
    case 2:
        return m_pMix.get();
    case 3:
        return m_pArw.get();
    default:
        return nullptr;
    }
}

void CEstyTankaMainDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(kEstyTankaCaption);
    t.SetSize(520, 372);
    t.Add(-1, ControlKind::Static, CString(u"対策工"), 0, 7, 9, 30, 10);
    t.Add(IDC_METHOD, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 40, 7, 160, 100);
    t.Add(IDC_FRAME, ControlKind::Static, CString(), SS_SUNKEN, 7, 26, 506, 260);
    t.Add(-1, ControlKind::GroupBox, CString(u"ファイル管理"), 0, 7, 290, 506, 54);
    t.Add(IDC_RESET, ControlKind::PushButton, CString(u"出荷時に戻す"), WS_TABSTOP, 14, 303, 64, 14);
    t.Add(IDC_LOAD, ControlKind::PushButton, CString(u"読込"), WS_TABSTOP, 82, 303, 40, 14);
    t.Add(IDC_SAVE, ControlKind::PushButton, CString(u"保存"), WS_TABSTOP, 126, 303, 40, 14);
    t.Add(IDC_FILE_LABEL, ControlKind::Static, CString(u"単価ファイル"), 0, 180, 306, 52, 10);
    t.Add(IDC_FILE, ControlKind::Edit, CString(), 0, 234, 304, 272, 13);
    t.Add(-1, ControlKind::Static, CString(u"コメント"), 0, 14, 326, 40, 10);
    t.Add(IDC_COMMENT, ControlKind::Edit, CString(), WS_TABSTOP, 56, 324, 450, 13);
    t.Add(IDC_BITMAP, ControlKind::Picture, CString(), 0, 7, 350, 16, 16);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※ データを変更した場合は保存してください。"), 0, 26, 354, 240, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 407, 351, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 463, 351, 50, 14);
}

void CEstyTankaMainDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_METHOD, m_method);
    DDX_Control(dx, IDC_FILE, m_file);
    DDX_Control(dx, IDC_COMMENT, m_comment);
    DDX_Control(dx, IDC_NOTE, m_note);
    DDX_Control(dx, IDC_BITMAP, m_picture);
}

BOOL CEstyTankaMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_file.SetReadOnlyMode(true);
    if (m_bitmap.LoadBitmap(kPictureNote))
        m_picture.SetBitmapImage(&m_bitmap);
    // The default data has no OK button: the one way out is the relabelled Cancel button, so
    // OnCancel has to offer saving in this mode. The project's set keeps OK and Cancel but shows
    // no file name or save reminder.
    if (GetMode() == 0) {
        SetWindowText(CString(u"[既定値] : 単価設定"));
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, CString(u"閉じる"));
        m_note.SetFontFrom(this);
        m_note.SetTextColor(RGB(255, 0, 0));
    } else {
        SetDlgItemText(IDC_RESET, CString(u"既定値に戻す"));
        for (int id : {int(IDC_FILE_LABEL), int(IDC_FILE), int(IDC_NOTE), int(IDC_BITMAP)})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
    }
    // The order of insertion matters, since the selected index is used directly as the page index.
    // A sorted box would open the wrong pages, and the template accordingly sets no CBS_SORT.
    for (int type = 1; type <= 4; ++type)
        m_method.AddString(GetMeasureMethodName(type));

    CEstyJouken* set = m_session.Set();
    m_pScp = std::make_unique<CEstyTankaSubSCPDlg>(this);
    m_pGd = std::make_unique<CEstyTankaSubGDDlg>(this);
    m_pMix = std::make_unique<CEstyTankaSubGDDlg>(this);
    m_pArw = std::make_unique<CEstyTankaSubARWDlg>(this);
    // The set is handed over before Create, because the page of the fourth method passes it on to
    // its own tab pages while its window is being initialised.
    m_pScp->SetJouken(set);
    m_pArw->SetJouken(set);
    const CRect frame = GetDlgItemRect(this, IDC_FRAME);
    // Two pixels are left free on each side so that the page does not cover the sunken edge of the
    // frame: a frame from 10 to 510 gives a page from 12 to 508.
    const CRect inside(frame.left + 2, frame.top + 2, frame.right - 2, frame.bottom - 2);
    for (int i = 0; i < 4; ++i) {
        CDialog* page = GetPage(i);
        page->Create(page->GetTemplateId(), this);
        page->MoveWindow(inside);
        page->ShowWindow(SW_HIDE);
    }
    m_method.SetCurSel(0);
    ShowPage(0);
    // Filling comes last, when the page windows and their controls exist to receive the values.
    SetDlgData();
    return TRUE;
}

void CEstyTankaMainDlg::ShowPage(int index)
{
    // An index that matches no page, such as the -1 of an empty selection, hides all four.
    for (int i = 0; i < 4; ++i)
        if (CDialog* page = GetPage(i))
            page->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

void CEstyTankaMainDlg::ShowFileName(const CString& path) { m_file.SetText(fw::FileNameOf(path)); }

void CEstyTankaMainDlg::SetDlgData()
{
    ShowFileName(m_session.FilePath());
    const CEstyJouken* set = m_session.Set();
    m_comment.SetText(set ? set->m_strComment : CString());
    if (m_pScp)
        m_pScp->SetDlgData();
    if (m_pArw)
        m_pArw->SetDlgData();
}

void CEstyTankaMainDlg::GetDlgData()
{
    // The comment is stored without outer spaces. It is written before the pages are gathered, but
    // the two steps do not depend on each other.
    if (CEstyJouken* set = m_session.Set()) {
        CString comment = m_comment.GetText();
        set->m_strComment = comment.Trim();
    }
    if (m_pScp)
        m_pScp->GetDlgData();
    if (m_pArw)
        m_pArw->GetDlgData();
}

void CEstyTankaMainDlg::OnMethodPicked() { ShowPage(m_method.GetCurSel()); }

void CEstyTankaMainDlg::OnReset()
{
    const CString question = GetMode() == 0 ? CString(u"単価設定を出荷時の設定に戻してよろしいですか？")
                                            : CString(u"単価設定を既定値の設定にしてもよろしいですか？");
    if (MessageBoxText(question, kEstyTankaCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The reset changes the set behind the controls, so they are refilled at once; otherwise the
    // next GetDlgData would write the old values back over it.
    m_session.Reset();
    SetDlgData();
}

void CEstyTankaMainDlg::OnLoad()
{
    CFileDialog dialog(TRUE, u".ltk", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kEstyTankaLoadFilter, this);
    dialog.m_ofn.lpstrInitialDir = m_session.Folder();
    if (dialog.DoModal() != IDOK)
        return;
    CEstyJouken* set = m_session.Set();
    const CString path = dialog.GetPathName();
    // A failed load ends here, with neither the controls refilled nor the path recorded.
    if (!set || !set->LoadJoukenFile(path))
        return;
    // This still shows the previously recorded file name, which is why the name is shown again
    // after RecordFile. In mode 0 recording also renews the backup, so the loaded data becomes the
    // unmodified state; in mode 1 the backup stays, and Cancel undoes the load.
    SetDlgData();
    m_session.RecordFile(path);
    ShowFileName(m_session.FilePath());
}

void CEstyTankaMainDlg::OnSave()
{
    // The controls are gathered first because the file is written from the set, not from the
    // controls. The set keeps these values even when the file dialog is cancelled; the backup is
    // not touched by that.
    GetDlgData();
    CFileDialog dialog(FALSE, u".ltk", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kEstyTankaSaveFilter, this);
    dialog.m_ofn.lpstrInitialDir = m_session.Folder();
    if (dialog.DoModal() != IDOK)
        return;
    const CEstyJouken* set = m_session.Set();
    const CString path = dialog.GetPathName();
    if (!set || !set->SaveJoukenFile(path))
        return;
    m_session.RecordFile(path);
    ShowFileName(m_session.FilePath());
}

void CEstyTankaMainDlg::OnOK()
{
    // Without this step the comparison below would miss whatever was typed since the last
    // gathering.
    GetDlgData();
    EndDialog(m_session.IsModified() ? IDOK : IDCANCEL);
}

void CEstyTankaMainDlg::OnCancel()
{
    // The project's set is put back without a question. The controls need no gathering here, since
    // the backup overwrites the set anyway.
    if (GetMode() != 0) {
        m_session.RestoreBackup();
        EndDialog(IDCANCEL);
        return;
    }
    GetDlgData();
    if (!m_session.IsModified()) {
        EndDialog(IDCANCEL);
        return;
    }
    const int answer = MessageBoxText(
        CString(u"データが更新されています。\n保存しない場合には、設定は破棄されます。\n\n保存しますか？"),
        kEstyTankaCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) {
        // Only a completed save closes the dialog, as IDOK. With the shipped file or a failed
        // write it stays open with the edits still in the set, so the user can save under another
        // name.
        switch (m_session.SaveToDefaultFile()) {
        case CEstyTankaSession::ShippedFile:
            MessageBoxText(CString(u"このファイルは読み取り専用です。別のファイル名で保存してください。"),
                kEstyTankaCaption, MB_OK);
            return;
        case CEstyTankaSession::SaveFailed:
            return;
        case CEstyTankaSession::Saved:
            EndDialog(IDOK);
            return;
        }
    }
    // No discards the edits. The third answer, Cancel, matches neither branch and simply leaves
    // the dialog open.
    if (answer == IDNO) {
        m_session.RestoreBackup();
        EndDialog(IDCANCEL);
    }
}

BOOL CEstyTankaMainDlg::PreTranslateMessage(MSG* msg)
{
    // Enter is taken before the default handling, which would otherwise press the default OK
    // button.
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
