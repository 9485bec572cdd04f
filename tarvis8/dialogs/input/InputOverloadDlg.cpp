/*
 * Keeps a page of controls in step with the one editable load of the current condition list, which
 * is looked up anew for each action instead of being held. ShowShape carries the load into the
 * controls and both child pages; the radio, check and name handlers carry changes the other way,
 * then ask the main frame to redraw. The kind, the two states and the name are also held in
 * members, which ShowChoices and the name write-back use. Both child pages exist all the time, and
 * the kind decides which one is visible.
 */
#include "dialogs/input/InputOverloadDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/InputPictures.h"
#include "dialogs/input/RefOverloadDlg.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"

#include <QIcon>
#include <QPushButton>

CInputOverloadDlg::CInputOverloadDlg()
    : CDialog(IDD, nullptr)
{
}

CInputOverloadDlg::~CInputOverloadDlg() = default;

// Gives null when there is no condition list and also when the shape in slot 4 is not a load, so
// callers need just one test.
arn::CSpOverLoad* CInputOverloadDlg::EditableLoad()
{
    arn::CConditionList* cl = GetConditionList();
    return cl ? dynamic_cast<arn::CSpOverLoad*>(cl->GetEditableShape(4)) : nullptr;
}

arn::CCase* CInputOverloadDlg::ActiveCase()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? frame->GetActiveCase() : nullptr;
}

// May return null without a condition list, so callers test the result before laying a load on it.
const arn::CShape* CInputOverloadDlg::LoadGround()
{
    arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return nullptr;
    arn::CCase* c = ActiveCase();
    if (!c || c->m_bInputScreen)
        return cl->GetEditableShape(0);
    return c->GetActiveShape(0, *cl);
}

// SendMessage returns after the main frame has handled the command, so the load must already hold
// its new values when this is called.
void CInputOverloadDlg::NotifyRedraw()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_REDRAW, 0);
}

void CInputOverloadDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(170, 266);
    t.Add(IDC_NAME_LABEL, ControlKind::Static, CString(u"荷重名"), SS_LEFT, 5, 6, 30, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 38, 4, 127, 13);
    t.Add(-1, ControlKind::GroupBox, CString(u"種類選択"), 0, 5, 21, 160, 26);
    t.Add(IDC_BUNPU, ControlKind::RadioButton, CString(u"分布荷重"), WS_GROUP | WS_TABSTOP, 12, 32, 48, 10);
    t.Add(IDC_SYUTYU, ControlKind::RadioButton, CString(u"集中荷重"), 0, 62, 32, 48, 10);
    // The deterrent force is enabled by the page.
    t.Add(IDC_ARBIT, ControlKind::RadioButton, CString(u"任意抑止力"), 0, 110, 32, 52, 10)->setEnabled(false);
    t.Add(IDC_CONDITION, ControlKind::GroupBox, CString(u"載荷条件"), WS_GROUP, 5, 50, 120, 24);
    t.Add(IDC_NORMAL, ControlKind::CheckBox, CString(u"常時"), WS_TABSTOP, 12, 60, 40, 10);
    t.Add(IDC_SEISMIC, ControlKind::CheckBox, CString(u"地震時"), WS_TABSTOP, 60, 60, 48, 10);
    t.Add(IDC_HINT, ControlKind::PushButton, CString(), WS_TABSTOP, 132, 52, 33, 22);
    t.Add(IDC_PAGES, ControlKind::Custom, CString(), 0, 0, 78, 170, 188);
}

void CInputOverloadDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_NAME_LABEL, m_label); }

BOOL CInputOverloadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_label.SetCaption(CString(u"荷重名"));
    CRect frame;
    if (CWnd* host = GetDlgItem(IDC_PAGES)) {
        host->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    // Both pages are created as children of this dialog and placed over the IDC_PAGES control,
    // whose screen rectangle was converted to client coordinates above. Without that control the
    // rectangle is never filled in from the window.
    for (CDialog* page : {static_cast<CDialog*>(&m_sub), static_cast<CDialog*>(&m_arbit)}) {
        page->Create(page == &m_sub ? UINT(CInputExtOverloadSubDlg::IDD) : UINT(CInputExtArbitDlg::IDD), this);
        page->MoveWindow(frame.left, frame.top, frame.Width(), frame.Height());
    }
    m_sub.SetOwner(this);
    m_arbit.SetOwner(this);
    m_sub.ShowWindow(SW_SHOW);
    m_arbit.ShowWindow(SW_HIDE);
    if (auto* hint = qobject_cast<QPushButton*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_HINT)))) {
        // The picture is made 6 pixels smaller than the button each way, leaving a margin of 3 on
        // every side when centred.
        const QSize picture = hint->size() - QSize(6, 6);
        hint->setIcon(QIcon(InputPicture(363, picture)));
        hint->setIconSize(picture);
        hint->setToolTip(QStringLiteral("Hint"));
    }

    // Text set by FillName must not count as typing, or showing another load would look like a
    // rename.
    SetCommandHandler(
        IDC_NAME,
        [this] {
            if (!m_bFilling)
                m_bNameModified = true;
        },
        EN_CHANGE);
    SetCommandHandler(
        IDC_NAME, [this] { OnKillFocusName(); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_BUNPU, [this] { OnKind(arn::CSpOverLoad::kBunpu); });
    SetCommandHandler(IDC_SYUTYU, [this] { OnKind(arn::CSpOverLoad::kSyutyu); });
    SetCommandHandler(IDC_ARBIT, [this] { OnKind(arn::CSpOverLoad::kArbit); });
    SetCommandHandler(IDC_NORMAL, [this] { OnCondition(IDC_NORMAL); });
    SetCommandHandler(IDC_SEISMIC, [this] { OnCondition(IDC_SEISMIC); });
    SetCommandHandler(IDC_HINT, [] {
        CRefOverloadDlg dlg;
        dlg.DoModal();
    });

    // Only the name, kind and states are taken over here; the fields of the child pages are loaded
    // by ShowShape.
    if (arn::CSpOverLoad* load = EditableLoad()) {
        EnableInput(TRUE);
        FillName(load->GetName());
        m_nKind = load->m_nKind;
        m_bNormal = load->m_bNormal;
        m_bSeismic = load->m_bSeismic;
    } else {
        EnableInput(FALSE);
    }
    ShowChoices();
    m_sub.SetLabels(m_nKind);
    m_arbit.UpdateEnabled();
    ShowKindPage(m_nKind);
    return TRUE;
}

void CInputOverloadDlg::ShowChoices()
{
    int radio = IDC_BUNPU;
    if (m_nKind == arn::CSpOverLoad::kSyutyu)
        radio = IDC_SYUTYU;
    else if (m_nKind == arn::CSpOverLoad::kArbit)
        radio = IDC_ARBIT;
    // The first and last ids follow the numeric order, 1517 to 1520, and not the order on screen,
    // so that the range covers all three radios.
    CheckRadioButton(IDC_ARBIT, IDC_SYUTYU, radio);
    CheckDlgButton(IDC_NORMAL, m_bNormal ? 1 : 0);
    CheckDlgButton(IDC_SEISMIC, m_bSeismic ? 1 : 0);
}

// The flag is raised just around the text change; it must be lowered again afterwards, since the
// change handler ignores edits while it is set.
void CInputOverloadDlg::FillName(const CString& name)
{
    m_strName = name;
    m_bFilling = true;
    SetDlgItemText(IDC_NAME, name);
    m_bFilling = false;
}

void CInputOverloadDlg::ShowKindPage(int kind)
{
    const bool arbit = kind == arn::CSpOverLoad::kArbit;
    m_sub.ShowWindow(arbit ? SW_HIDE : SW_SHOW);
    m_arbit.ShowWindow(arbit ? SW_SHOW : SW_HIDE);
}

// Switches this page's inputs and both child pages together, the hidden one too, so that a later
// change of kind shows a page in the right state.
void CInputOverloadDlg::EnableInput(int enable)
{
    const BOOL on = enable ? TRUE : FALSE;
    m_bEnabled = on;
    for (int id : {int(IDC_NAME), int(IDC_NORMAL), int(IDC_SEISMIC), int(IDC_BUNPU), int(IDC_SYUTYU), int(IDC_ARBIT)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
    m_sub.EnableWindow(on);
    m_arbit.EnableWindow(on);
    ShowKindPage(m_nKind);
}

// The index is not used: what is shown is always the current editable load. Without one the page
// falls back to an empty name, the distributed kind and no states, and is disabled.
void CInputOverloadDlg::ShowShape(int)
{
    if (arn::CSpOverLoad* load = EditableLoad()) {
        FillName(load->GetName());
        m_nKind = load->m_nKind;
        m_bNormal = load->m_bNormal;
        m_bSeismic = load->m_bSeismic;
        // A result case shows its load but does not change it.
        if (arn::CCase* c = ActiveCase())
            EnableInput(c->m_bInputScreen ? TRUE : FALSE);
        if (m_bEnabled) {
            m_sub.SetLabels(m_nKind);
            m_arbit.UpdateEnabled();
        }
    } else {
        FillName(CString());
        m_nKind = arn::CSpOverLoad::kBunpu;
        m_bNormal = m_bSeismic = 0;
        EnableInput(FALSE);
    }
    // The name now shown comes from the load, so an unfinished edit of the previous name is
    // dropped here.
    m_bNameModified = false;
    ShowChoices();
    ShowKindPage(m_nKind);
    m_sub.LoadData();
    m_arbit.LoadData();
}

// The kind and index are kept to be sent back with WM_RENAMED when the user edits the name. An
// index of -1 leaves the stored one as it is.
void CInputOverloadDlg::SetShapeName(const CString& name, int kind, int index)
{
    FillName(name);
    m_bNameModified = false;
    m_nRenameKind = kind;
    if (index != -1)
        m_nIndex = index;
}

// The unit goes to both child pages before ShowShape reloads their fields from the load. Any
// nonzero argument is held as 1.
void CInputOverloadDlg::SetSIUnit(int si)
{
    m_bSI = si ? 1 : 0;
    m_sub.SetSIUnit(m_bSI);
    m_arbit.SetSIUnit(m_bSI);
    ShowShape(-1);
}

// Passes a picked point to the page that matches the load's own kind; without a point or a load
// the pick is ignored.
void CInputOverloadDlg::InputPoint(const double* pt)
{
    arn::CSpOverLoad* load = EditableLoad();
    if (!pt || !load)
        return;
    if (load->IsArbit())
        m_arbit.InputPoint(pt[0]);
    else
        m_sub.InputPoint(pt[0]);
}

// Changes the load first and the display after it, because the page loaded below reads its values
// back from the load. Without a load nothing happens.
void CInputOverloadDlg::OnKind(int kind)
{
    arn::CSpOverLoad* load = EditableLoad();
    if (!load)
        return;
    m_nKind = kind;
    load->m_nKind = kind;
    // Changing to the distributed kind resets the direction, so one chosen while the load was
    // concentrated is not kept.
    if (kind == arn::CSpOverLoad::kBunpu)
        load->m_nDirection = arn::CSpOverLoad::kVertical;
    // The page of the new kind shows what the load holds now (both pages
    // edit its X and its pair of force checks), so that its next write-back
    // does not put older values back.
    if (kind == arn::CSpOverLoad::kArbit) {
        m_arbit.LoadData();
    } else {
        m_sub.LoadData();
        m_sub.SetLabels(kind);
    }
    ShowKindPage(kind);
    // The outline of the load follows its kind.
    if (const arn::CShape* ground = LoadGround())
        load->SetDrawingData(ground, 0.0);
    NotifyRedraw();
    SetGenbaModified(TRUE);
}

void CInputOverloadDlg::OnCondition(int id)
{
    arn::CSpOverLoad* load = EditableLoad();
    if (!load)
        return;
    // The clicked box already has its new state here. With only the normal state checked, clearing
    // it switches the seismic state on, and the reverse holds too.
    const int other = id == IDC_NORMAL ? IDC_SEISMIC : IDC_NORMAL;
    // A load applies in at least one of the normal and the seismic state.
    if (!IsDlgButtonChecked(id) && !IsDlgButtonChecked(other))
        CheckDlgButton(other, 1);
    // Both boxes are read again because the step above may have changed the one that was not
    // clicked.
    m_bNormal = IsDlgButtonChecked(IDC_NORMAL) ? 1 : 0;
    m_bSeismic = IsDlgButtonChecked(IDC_SEISMIC) ? 1 : 0;
    load->m_bNormal = m_bNormal;
    load->m_bSeismic = m_bSeismic;
    m_arbit.UpdateEnabled();
    NotifyRedraw();
    SetGenbaModified(TRUE);
}

// Runs in two ways. After typing, it renames the load and reports that to the main frame;
// otherwise it writes the held name and kind, the checks and the visible page's fields into the
// load.
void CInputOverloadDlg::OnKillFocusName()
{
    arn::CSpOverLoad* load = EditableLoad();
    if (m_bNameModified) {
        const arn::CShape* ground = LoadGround();
        arn::CConditionList* cl = GetConditionList();
        if (!load || !ground || !cl)
            return;
        CString name;
        GetDlgItemText(IDC_NAME, name);
        // An empty name leaves the load's name alone and the modified flag set, so the message
        // comes again the next time the field loses the focus.
        if (name.IsEmpty()) {
            AfxMessageBox(CString(u"荷重名を入力してください"), MB_OK);
            return;
        }
        load->SetName(name);
        cl->CorrectShapeName(*load);
        // The name is read back because CorrectShapeName is given the load to alter and the result
        // may differ from what was typed.
        FillName(load->GetName());
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_RENAMED, WPARAM(m_nRenameKind), LPARAM(m_nIndex));
        m_bNameModified = false;
        SetGenbaModified(TRUE);
        return;
    }
    if (!load)
        return;
    // Leaving the name writes the page back as it stands.
    load->SetName(m_strName);
    load->m_nKind = m_nKind;
    load->m_bNormal = IsDlgButtonChecked(IDC_NORMAL) ? 1 : 0;
    load->m_bSeismic = IsDlgButtonChecked(IDC_SEISMIC) ? 1 : 0;
    // The outline is only set when there is a ground; the page's values are saved either way.
    if (const arn::CShape* ground = LoadGround())
        load->SetDrawingData(ground, 0.0);
    if (load->IsArbit())
        m_arbit.SaveData();
    else
        m_sub.SaveData();
    NotifyRedraw();
}

// Static so that the child pages can pass their own messages through the same rules. Escape is
// reported as handled and so goes no further.
BOOL CInputOverloadDlg::PageKeys(CDialog& page, MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return EnterMovesFocus(page, msg);
}

BOOL CInputOverloadDlg::PreTranslateMessage(MSG* msg)
{
    return PageKeys(*this, msg) || CDialog::PreTranslateMessage(msg);
}
