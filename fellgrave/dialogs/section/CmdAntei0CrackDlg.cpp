/*
 * Edits the crack settings of a case in place: switching the crack or its method writes them into
 * the case at once and has the main window redraw. OnInitDialog keeps copies of the calculation
 * and section settings, which OnCancel puts back and OnOK compares against. LoadControls and
 * ReadControls convert between the controls and a CCrackSettings, whose rules decide what is
 * enabled and which pictures show. SetManageCore has to come before the dialog opens, because the
 * copies and the controls are taken from its active case.
 */
#include "dialogs/section/CmdAntei0CrackDlg.h"

#include "dialogs/reference/RefAntei0CrackDlg.h"
#include "dialogs/reference/RefCommon2Dlg.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stability/PrmCalc.h"
#include "stability/PrmSection.h"
#include "stage/ErrorListDlg.h"
#include "stage/UiFunc.h"

namespace {

// SendMessage returns only after the main window has handled the message, so whatever the handler
// needs must be in the case before the call.
void SendToMain(UINT message)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(message, 0, 0);
}

} // namespace

CCmdAntei0CrackDlg::CCmdAntei0CrackDlg(CWnd* parent)
    : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
{
    m_toMainWindow = true;
    SetCommandHandler(IDC_LINE, [this] { OnMethod(0); });
    // A click on a picture does the same as its radio button, which is why OnMethod checks the
    // button itself.
    SetCommandHandler(IDC_PICTURE_LINE, [this] { OnMethod(0); });
    SetCommandHandler(IDC_CONSTANT, [this] { OnMethod(1); });
    SetCommandHandler(IDC_PICTURE_CONSTANT, [this] { OnMethod(1); });
    SetCommandHandler(IDC_CRACK, [this] { OnCrack(); });
    // This check and the two depth sources below change only the dialog. Their state reaches the
    // case with the next WriteSettings, at the latest in OnOK.
    SetCommandHandler(IDC_HEAD_ONLY, [this] { DrawPictures(); });
    SetCommandHandler(IDC_WATER, [this] { UpdateEnabling(); });
    SetCommandHandler(IDC_ENTERED, [this] { UpdateEnabling(); });
    SetCommandHandler(IDC_LINE_INPUT, [this] { OnLineInput(); });
    SetCommandHandler(IDC_HELP_CRACK, [this] { OnHelpCrack(); });
    SetCommandHandler(IDC_HELP_HEAD, [this] { OnHelpHead(); });
    SetCommandHandler(IDC_COPY_ARN, [this] { OnCopyArn(); });
}

CCmdAntei0CrackDlg::~CCmdAntei0CrackDlg() = default;

void CCmdAntei0CrackDlg::SetManageCore(CManageCore* core)
{
    // The case is looked up once here and edited until the dialog ends. Without a core there is
    // none, and the methods that touch it do nothing.
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
}

void CCmdAntei0CrackDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"亀裂の設定"));
    t.SetSize(417, 228);
    t.Add(IDC_CRACK, ControlKind::CheckBox, CString(u"亀裂を設定する"), WS_TABSTOP, 7, 9, 80, 10);
    t.Add(IDC_HELP_CRACK, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 90, 7, 14, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"テンションクラック指定方法"), 0, 7, 26, 403, 150);
    // WS_GROUP starts a radio group: the two methods form one, IDC_WATER opens that of the depth
    // sources, and IDC_LINE_INPUT ends it. Without it, choosing a source would clear the method.
    t.Add(IDC_LINE, ControlKind::RadioButton, CString(u"亀裂深さライン"), WS_TABSTOP | WS_GROUP, 14, 38, 100, 10);
    // A static control reports clicks only with SS_NOTIFY; without it the handlers of the pictures
    // would not run.
    t.Add(IDC_PICTURE_LINE, ControlKind::Picture, CString(), SS_NOTIFY, 14, 51, 190, 96);
    t.Add(IDC_CONSTANT, ControlKind::RadioButton, CString(u"地表からの深さ(一定)"), WS_TABSTOP, 212, 38, 110, 10);
    t.Add(IDC_PICTURE_CONSTANT, ControlKind::Picture, CString(), SS_NOTIFY, 212, 51, 190, 96);
    t.Add(IDC_WATER, ControlKind::RadioButton, CString(u"水位座標とする"), WS_TABSTOP | WS_GROUP, 20, 152, 80, 10);
    t.Add(IDC_ENTERED, ControlKind::RadioButton, CString(u"指定する"), WS_TABSTOP, 20, 164, 50, 10);
    t.Add(IDC_LINE_INPUT, ControlKind::PushButton, CString(u"亀裂深さライン入力"), WS_TABSTOP | WS_GROUP, 74, 160, 90,
        14);
    t.Add(IDC_ZT_LABEL, ControlKind::Static, CString(u"Zt ="), 0, 218, 154, 18, 10);
    t.Add(IDC_ZT, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 238, 152, 44, 14);
    t.Add(IDC_ZT_UNIT, ControlKind::Static, CString(u"(m)"), 0, 285, 154, 16, 10);
    t.Add(IDC_HEAD_ONLY, ControlKind::CheckBox, CString(u"すべり面頭部のみ考慮する"), WS_TABSTOP, 7, 185, 120, 10);
    t.Add(IDC_HELP_HEAD, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 130, 183, 14, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 303, 207, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 360, 207, 50, 14);
    t.Add(IDC_COPY_ARN, ControlKind::PushButton, CString(u"ARNの条件をコピー"), WS_TABSTOP, 7, 207, 90, 14);
}

void CCmdAntei0CrackDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_ZT, m_zt);
    DDX_Control(dx, IDC_HELP_CRACK, m_helpCrack);
    DDX_Control(dx, IDC_HELP_HEAD, m_helpHead);
}

BOOL CCmdAntei0CrackDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    // The copies have to be taken before anything writes to the case, as they are the state Cancel
    // returns to. They exist even without a case.
    m_pCalcAtOpen = std::make_unique<CPrmCalc>();
    m_pSectionAtOpen = std::make_unique<CPrmSection>();
    if (m_pCase) {
        m_pCalcAtOpen->Copy(&m_pCase->m_prmCalc);
        m_pSectionAtOpen->Copy(&m_pCase->m_prmSection);
    }
    m_helpCrack.SetBitmaps(5073, 5072, false);
    m_helpHead.SetBitmaps(5073, 5072, false);
    m_zt.SetDoubleMode(8, 3, 0.0, 9999.999, BLANK_DOUBLE);
    // Both pictures take the first one's size, a pixel narrower and lower.
    const CRect first = GetDlgItemRect(this, IDC_PICTURE_LINE);
    // The first picture is measured before the loop on purpose. At 300 by 150 pixels both become
    // 299 by 149; measured inside the loop, the second would shrink to 298 by 148.
    for (int id : {int(IDC_PICTURE_LINE), int(IDC_PICTURE_CONSTANT)}) {
        const CRect r = GetDlgItemRect(this, id);
        GetDlgItem(id)->MoveWindow(r.left, r.top, first.Width() - 1, first.Height() - 1);
    }
    // UpdateEnabling reads the controls, so they have to be loaded first.
    LoadControls();
    UpdateEnabling();
    return TRUE;
}

void CCmdAntei0CrackDlg::LoadControls()
{
    if (!m_pCase)
        return;
    const CCrackSettings s = CCrackSettings::From(m_pCase->m_prmCalc);
    CheckDlgButton(IDC_CRACK, s.crack ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_HEAD_ONLY, s.headOnly ? BST_CHECKED : BST_UNCHECKED);
    // A stored method other than 0 or 1 leaves both buttons off, and ReadControls turns that state
    // into -1. The same holds for the source below.
    CheckDlgButton(IDC_LINE, s.method == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONSTANT, s.method == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_WATER, s.source == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ENTERED, s.source == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_zt.SetDouble(s.zt);
}

// Reads what the controls show now, which may be ahead of the case. Disabled controls are read
// too, so their values are kept while they cannot be edited.
CCrackSettings CCmdAntei0CrackDlg::ReadControls() const
{
    CCrackSettings s;
    s.crack = IsDlgButtonChecked(IDC_CRACK) == BST_CHECKED;
    s.headOnly = IsDlgButtonChecked(IDC_HEAD_ONLY) == BST_CHECKED;
    s.method = IsDlgButtonChecked(IDC_LINE) == BST_CHECKED ? 0
        : IsDlgButtonChecked(IDC_CONSTANT) == BST_CHECKED  ? 1
                                                           : -1;
    s.source = IsDlgButtonChecked(IDC_WATER) == BST_CHECKED ? 0
        : IsDlgButtonChecked(IDC_ENTERED) == BST_CHECKED    ? 1
                                                            : -1;
    s.zt = m_zt.GetDouble();
    return s;
}

void CCmdAntei0CrackDlg::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on ? TRUE : FALSE);
}

void CCmdAntei0CrackDlg::UpdateEnabling()
{
    const CCrackSettings s = ReadControls();
    Enable(IDC_HEAD_ONLY, s.HeadOnlyEnabled());
    Enable(IDC_LINE, s.MethodEnabled());
    Enable(IDC_CONSTANT, s.MethodEnabled());
    Enable(IDC_WATER, s.SourceEnabled());
    Enable(IDC_ENTERED, s.SourceEnabled());
    for (int id : {int(IDC_ZT_LABEL), int(IDC_ZT), int(IDC_ZT_UNIT)})
        Enable(id, s.ZtEnabled());
    Enable(IDC_LINE_INPUT, s.LineInputEnabled());
    if (CWnd* copy = GetDlgItem(IDC_COPY_ARN)) {
        // Whether the copy button is there depends on the case, whether it can be pressed on the
        // controls as they stand. Without a case it is hidden.
        const bool shown = m_pCase && CCrackSettings::CopyShown(m_pCase->m_prmCalc);
        copy->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        copy->EnableWindow(shown && s.CopyEnabled() ? TRUE : FALSE);
    }
}

void CCmdAntei0CrackDlg::OnPaint()
{
    // The base class paints first, so the pictures come out on top; each repaint draws them again.
    CCommandDlg::OnPaint();
    DrawPictures();
}

void CCmdAntei0CrackDlg::DrawPictures()
{
    // The pictures follow the controls, not the case, so a handler has to set its buttons before
    // it calls this.
    const CCrackSettings s = ReadControls();
    DrawDlgItemBitmapEx(this, IDC_PICTURE_LINE, s.LinePicture(), -1, s.LinePictureActive() ? 1 : 0, 1, 3, 0);
    DrawDlgItemBitmapEx(
        this, IDC_PICTURE_CONSTANT, s.ConstantPicture(), -1, s.ConstantPictureActive() ? 1 : 0, 1, 3, 0);
}

void CCmdAntei0CrackDlg::WriteSettings()
{
    if (m_pCase)
        ReadControls().WriteTo(m_pCase->m_prmCalc);
}

void CCmdAntei0CrackDlg::WriteAndRedraw()
{
    // The case must hold the new values before the message goes out, since the main window handles
    // it within the call.
    WriteSettings();
    SendToMain(WM_APP_REDRAW);
}

void CCmdAntei0CrackDlg::OnMethod(int method)
{
    // After a click on a picture no button has changed yet, and the three calls below read the
    // buttons. CheckRadioButton also clears the other method.
    CheckRadioButton(IDC_LINE, IDC_CONSTANT, method == 0 ? IDC_LINE : IDC_CONSTANT);
    DrawPictures();
    UpdateEnabling();
    WriteAndRedraw();
}

void CCmdAntei0CrackDlg::OnCrack()
{
    UpdateEnabling();
    DrawPictures();
    WriteAndRedraw();
}

void CCmdAntei0CrackDlg::OnLineInput()
{
    // Writing first lets the line input start from the choices on screen, including those that are
    // not written at once.
    WriteSettings();
    SendToMain(WM_OPEN_CRACK_LINE);
    // The dialog is hidden, not ended, so the copies from its opening live on and a later Cancel
    // still goes back to them.
    ShowWindow(SW_HIDE);
}

void CCmdAntei0CrackDlg::OnHelpCrack()
{
    CRefCommon2Dlg dlg;
    dlg.SetTitle(CString(u"亀裂の設定について"));
    dlg.SetBitmaps({{int(kPictureCrackRoad), CString(u"道路土工―軟弱地盤対策工指針")},
                       {int(kPictureCrackManual), CString(u"液状化対策工法設計・施工マニュアル(案)")}},
        m_pCase ? m_pCase->m_prmCalc.nRuMethod : 0, false);
    dlg.DoModal();
}

void CCmdAntei0CrackDlg::OnHelpHead()
{
    CRefAntei0CrackDlg dlg;
    // Uses the check as it stands, because a click on it is not written to the case at once.
    dlg.SetPicture(IsDlgButtonChecked(IDC_HEAD_ONLY) == BST_CHECKED ? 1 : 0);
    dlg.DoModal();
}

void CCmdAntei0CrackDlg::OnCopyArn()
{
    if (!m_pCase)
        return;
    const CString text(u"Tarvisco本体から以下の設定をコピーします。\n------------------------\n・亀裂の設定\n"
                       u"------------------------\n\nよろしいですか？");
    if (MessageBoxText(text, CString(u"条件のコピー"), MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    // The copy goes straight into the case, past the controls. They have to be reloaded below, or
    // the next WriteSettings would put the old values back over the copied ones. Cancel can still
    // undo the copy.
    m_pCase->m_prmCalc.SetCopyARNTmpCrack();
    m_pCase->m_prmSection.danmenTikei.SetCopyARNTmpCrack();
    LoadControls();
    UpdateEnabling();
}

void CCmdAntei0CrackDlg::OnOK()
{
    // Zt, the head-only check and the depth source may not be in the case yet, so they are written
    // before the comparison.
    WriteSettings();
    if (!m_pCase
        || (m_pCase->m_prmCalc.IsSame(m_pCalcAtOpen.get()) && m_pCase->m_prmSection.IsSame(m_pSectionAtOpen.get()))) {
        // With nothing changed, or no case, OK ends like Cancel, so the caller gets IDOK only for
        // a real change. Putting the copies back is harmless here, as they equal the case.
        OnCancel();
        return;
    }
    EndAndClose(IDOK, 1);
}

void CCmdAntei0CrackDlg::OnCancel()
{
    // Both objects are restored because the ARN copy changes the section settings as well as the
    // calculation. The copies are null until OnInitDialog has run.
    if (m_pCase && m_pCalcAtOpen && m_pSectionAtOpen) {
        m_pCase->m_prmCalc.Copy(m_pCalcAtOpen.get());
        m_pCase->m_prmSection.Copy(m_pSectionAtOpen.get());
    }
    EndAndClose(IDCANCEL, 2);
}

BOOL CCmdAntei0CrackDlg::PreTranslateMessage(MSG* msg)
{
    // This has to come before the base class, where Enter would press the default button, OK, and
    // close the dialog in the middle of an entry.
    if (EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
