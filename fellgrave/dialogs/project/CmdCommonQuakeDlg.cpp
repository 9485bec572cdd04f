/*
 * Lays out, fills and reads the earthquake page of one design standard; the QuakeFormShape taken
 * from the type decides which rows exist. Layout, data exchange, filling, enabling and reading all
 * go by the flags of that one shape, so a row added in one place needs the same flag in the
 * others. Values travel from the record into the controls in OnInitDialog, and on OK through
 * ReadPage into a local copy, which reaches the record only after the checks. Combo boxes carry
 * the stored value as item data, so an entry's position and its value may differ.
 */
#include "dialogs/project/CmdCommonQuakeDlg.h"

#include "dialogs/project/FormLayout.h"
#include "dialogs/reference/RefCommonKhgDlg.h"
#include "dialogs/reference/RefCommonMagnitudeDlg.h"
#include "dialogs/reference/RefCommonQuakeDlg.h"
#include "dialogs/reference/RefPLDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "model/PrmQuake.h"

namespace {

// The position of a slot among the newer standards' coefficients (0, 2, 3).
int AreaH24Index(int slot) { return slot == 0 ? 0 : slot - 1; }

// Null when the page has no such row or the control is of another class. The helpers below test
// for it and then do nothing or return their fallback.
CComboBox* QuakeCombo(const CDialog& d, int id) { return dynamic_cast<CComboBox*>(d.GetDlgItem(id)); }

// Returns the value behind the selected entry, not its position. ReadPage passes the record's
// present value as the fallback, so a combo with no selection leaves that field as it was.
int QuakeComboChoice(const CDialog& d, int id, int fallback)
{
    CComboBox* c = QuakeCombo(d, id);
    const int sel = c ? c->GetCurSel() : -1;
    return sel >= 0 ? int(c->GetItemData(sel)) : fallback;
}

// Searches the item data, because FillZones can leave gaps between list positions and zone
// numbers.
void QuakeComboSelect(const CDialog& d, int id, int data)
{
    CComboBox* c = QuakeCombo(d, id);
    if (!c)
        return;
    for (int i = 0; i < c->GetCount(); ++i)
        if (int(c->GetItemData(i)) == data) {
            c->SetCurSel(i);
            return;
        }
    // A value without an entry shows the first one. An empty list gets no selection (-1), and a
    // later read then returns the fallback.
    c->SetCurSel(c->GetCount() > 0 ? 0 : -1);
}

// Numbers the entries 0, 1, 2 in the order given, and these numbers are what the record stores. A
// text inserted ahead of others would therefore shift the meaning of values already held.
void QuakeComboFill(const CDialog& d, int id, std::initializer_list<const char16_t*> texts)
{
    CComboBox* c = QuakeCombo(d, id);
    if (!c)
        return;
    int data = 0;
    for (const char16_t* text : texts)
        c->SetItemData(c->AddString(CString(text)), DWORD_PTR(data++));
}

} // namespace

CCmdCommonQuakeBaseDlg::CCmdCommonQuakeBaseDlg(UINT idd, int type, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_nType(type)
    , m_shape(GetQuakeFormShape(type))
{
    // Both check boxes lead to UpdateOwnArea, which works out all the enabling anew from their
    // present state.
    SetCommandHandler(IDC_OWN_AREA, [this] { UpdateOwnArea(); });
    SetCommandHandler(IDC_DCY, [this] { UpdateOwnArea(); });
    SetCommandHandler(IDC_ZONE_REF, [this] { OnZoneRef(); });
    SetCommandHandler(IDC_KHG_REF, [this] { OnKhgRef(); });
    SetCommandHandler(IDC_MAGNITUDE_REF, [this] { OnMagnitudeRef(); });
    SetCommandHandler(IDC_PL_HELP, [this] { OnPlHelp(); });
}

CCmdCommonQuakeBaseDlg::~CCmdCommonQuakeBaseDlg() = default;

void CCmdCommonQuakeBaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地震動の設定  ") + CData::GetRefTitle(m_nType));
    CFormLayout form(t, 140, 90, 36);
    // The reference buttons sit in the unit column of their row.
    const int side = 7 + 140 + 8 + 90;
    // Places a button at x = 7 + 140 + 8 + 90 = 245, on the row that comes next. It reads
    // form.Top() without moving the form on, so it must be called before the row it belongs to.
    auto reference = [&](int id, const char16_t* text, int width) {
        t.Add(id, ControlKind::PushButton, CString(text), WS_TABSTOP, side, form.Top(), width, 14);
    };
    form.Heading(CString(u"検討する地震動"));
    for (int slot : m_shape.slotIds)
        form.Check(IDC_SLOT0 + slot, GetQuakeSlotName(m_nType, slot), 12);
    form.Gap();
    form.Edit(IDC_GMW, CString(u"水の単位体積重量 γw"), CString(u"kN/m³"));
    // Either flag gives the same combo and check box. Which zone list and which record fields they
    // stand for is decided by the flag again in FillZones, OnInitDialog and ReadPage.
    if (m_shape.zone || m_shape.zoneH24) {
        reference(IDC_ZONE_REF, u"対象地域", 36);
        form.Combo(IDC_ZONE, CString(u"地域区分"));
        form.Check(IDC_OWN_AREA, CString(u"地域別補正係数を直接入力する"));
    }
    if (m_shape.zone)
        form.Edit(IDC_AREA, CString(u"地域別補正係数"));
    // Slot 1 has no coefficient here. AreaH24Index closes the gap, so slot 3 gets index 2 and id
    // 5216, and the other methods can simply run i from 0 to 2.
    if (m_shape.zoneH24)
        for (int slot : {0, 2, 3})
            form.Edit(IDC_AREA_H24 + AreaH24Index(slot), CString(u"補正係数 ") + GetQuakeSlotName(m_nType, slot));
    if (m_shape.groundTypes) {
        reference(IDC_KHG_REF, u"参考", 36);
        form.Heading(CString(u"設計水平震度の標準値"));
        const CString level1 = GetQuakeSlotName(m_nType, 0);
        const CString level2 = GetQuakeSlotName(m_nType, 1);
        const char16_t* names[3] = {u"Ⅰ種", u"Ⅱ種", u"Ⅲ種"};
        // The third row (r = 2) gets the ids 5224 and 5225; DoDataExchange works out the same ids
        // to bind m_ground[r][s].
        for (int r = 0; r < 3; ++r) {
            form.EditInRow(IDC_GROUND + 2 * r, CString(names[r]) + u" " + level1, 88, 36, false);
            form.EditInRow(IDC_GROUND + 2 * r + 1, level2, 66, 36, true);
        }
    }
    if (m_shape.building) {
        reference(IDC_MAGNITUDE_REF, u"参考", 36);
        form.Edit(IDC_MAGNITUDE, CString(u"マグニチュード M"));
        form.Check(IDC_DCY, CString(u"地盤の変位量 Dcy を算出する"));
        form.Combo(IDC_DCY_HOKAN, CString(u"γcy の補間"));
        form.Edit(IDC_DCY_FL, CString(u"γcy＝0 とする FL の下限"));
    }
    form.Gap();
    form.Combo(IDC_EPOCH, CString(u"地質年代による補正"));
    if (m_nType == 9)
        reference(IDC_PL_HELP, u"？", 14);
    form.Combo(IDC_PL, CString(u"PL値の算出方法"));
    form.Check(IDC_CLAY, CString(u"粘性土の液状化判定を行う"));
    if (m_shape.de)
        form.Check(IDC_DE, CString(u"土質定数の低減係数 DE を算出する"));
    form.Finish();
}

// Binds an edit member only where LayoutDialog made its control. The members of absent rows stay
// unbound, so other code must touch them only under the same flag.
void CCmdCommonQuakeBaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GMW, m_gmw);
    if (m_shape.zone)
        DDX_Control(dx, IDC_AREA, m_area);
    if (m_shape.zoneH24)
        for (int i = 0; i < 3; ++i)
            DDX_Control(dx, IDC_AREA_H24 + i, m_areaH24[i]);
    if (m_shape.groundTypes)
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 2; ++s)
                DDX_Control(dx, IDC_GROUND + 2 * r + s, m_ground[r][s]);
    if (m_shape.building) {
        DDX_Control(dx, IDC_MAGNITUDE, m_magnitude);
        DDX_Control(dx, IDC_DCY_FL, m_dcyFL);
    }
}

BOOL CCmdCommonQuakeBaseDlg::OnInitDialog()
{
    // As in MFC, the base call runs the data exchange; the edit members must be bound before their
    // modes and values are set below.
    CCommandDlg::OnInitDialog();
    if (!m_pQuake)
        return TRUE;
    const CPrmQuake& q = *m_pQuake;
    for (int slot : m_shape.slotIds)
        CheckDlgButton(IDC_SLOT0 + slot, q.bQuake[slot] ? BST_CHECKED : BST_UNCHECKED);
    m_gmw.SetDoubleMode(8, 3, 0.001, 99.999, BLANK_DOUBLE);
    m_gmw.SetDouble(q.gmw);
    // The entries must be in the list before QuakeComboSelect looks for the record's zone among
    // them.
    FillZones();
    if (m_shape.zone) {
        QuakeComboSelect(*this, IDC_ZONE, q.area);
        CheckDlgButton(IDC_OWN_AREA, q.bInpArea ? BST_CHECKED : BST_UNCHECKED);
        m_area.SetDoubleMode(8, 3, 0.0, 9.999, BLANK_DOUBLE);
        m_area.SetDouble(q.areaValue);
    }
    // This form has its own zone, switch and three coefficients in the record, apart from those of
    // the single-coefficient form above.
    if (m_shape.zoneH24) {
        QuakeComboSelect(*this, IDC_ZONE, q.areaH24);
        CheckDlgButton(IDC_OWN_AREA, q.bInpAreaH24 ? BST_CHECKED : BST_UNCHECKED);
        for (int i = 0; i < 3; ++i) {
            m_areaH24[i].SetDoubleMode(8, 3, 0.0, 9.999, BLANK_DOUBLE);
            m_areaH24[i].SetDouble(q.typeAreaH24.dValue[i]);
        }
    }
    if (m_shape.groundTypes)
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 2; ++s) {
                m_ground[r][s].SetDoubleMode(8, 3, 0.0, 9.999, BLANK_DOUBLE);
                m_ground[r][s].SetDouble(q.typeGround[r].dValue[s]);
            }
    if (m_shape.building) {
        m_magnitude.SetDoubleMode(6, 2, 0.0, 10.0, BLANK_DOUBLE);
        m_magnitude.SetDouble(q.M);
        CheckDlgButton(IDC_DCY, q.bDcyCalc ? BST_CHECKED : BST_UNCHECKED);
        QuakeComboFill(*this, IDC_DCY_HOKAN, {u"線形補間", u"対数補間"});
        QuakeComboSelect(*this, IDC_DCY_HOKAN, q.DcyHokan == 1 ? 1 : 0);
        m_dcyFL.SetDoubleMode(8, 3, 0.0, 999.999, BLANK_DOUBLE);
        m_dcyFL.SetDouble(q.DcyFLLimit);
    }
    // Only standards with a second method offer value 2. On the others a stored 2 finds no entry
    // and shows as the first one, 0.
    if (m_shape.secondEpoch)
        QuakeComboFill(*this, IDC_EPOCH, {u"補正しない", u"補正する", u"補正する（第2の方法）"});
    else
        QuakeComboFill(*this, IDC_EPOCH, {u"補正しない", u"補正する"});
    QuakeComboSelect(*this, IDC_EPOCH, q.epoch);
    QuakeComboFill(*this, IDC_PL, {u"台形積分", u"階段状積分"});
    QuakeComboSelect(*this, IDC_PL, q.PLmethod == 1 ? 1 : 0);
    CheckDlgButton(IDC_CLAY, q.bClay == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (m_shape.de)
        CheckDlgButton(IDC_DE, q.bDECalc == 1 ? BST_CHECKED : BST_UNCHECKED);
    // Comes last because it reads the check boxes set above.
    UpdateOwnArea();
    return TRUE;
}

// Without a core, reference data for the type or a zone row on the page, nothing is filled.
void CCmdCommonQuakeBaseDlg::FillZones()
{
    CComboBox* zones = QuakeCombo(*this, IDC_ZONE);
    CDataRef* ref = m_pManageCore ? m_pManageCore->m_Data.GetDataRef(m_nType) : nullptr;
    if (!zones || !ref)
        return;
    const int count = m_shape.zone ? CDataRef::AREA_COUNT : CDataRef::AREA_H24_COUNT;
    for (int i = 0; i < count; ++i) {
        const CString name = m_shape.zone ? ref->GetTypeArea(i).strName : ref->GetTypeAreaH24(i).strName;
        // Zones without a name are left out, so the zone number goes into the item data: if only
        // zones 0 and 2 had names, the second entry would hold 2.
        if (!name.IsEmpty())
            zones->SetItemData(zones->AddString(name), DWORD_PTR(i));
    }
}

// A chosen zone and typed coefficients exclude each other, so one side is always disabled.
// Disabling does not clear a control, and ReadPage stores both sides whichever is in use.
void CCmdCommonQuakeBaseDlg::UpdateOwnArea()
{
    const bool own = IsDlgButtonChecked(IDC_OWN_AREA) == BST_CHECKED;
    if (CWnd* zone = GetDlgItem(IDC_ZONE))
        zone->EnableWindow(!own);
    if (m_shape.zone)
        m_area.EnableWindow(own);
    if (m_shape.zoneH24)
        for (CExpEdit& e : m_areaH24)
            e.EnableWindow(own);
    if (m_shape.building) {
        // The interpolation and the FL limit accept input only while Dcy is to be calculated, the
        // same condition under which OnOK insists on the limit.
        const bool dcy = IsDlgButtonChecked(IDC_DCY) == BST_CHECKED;
        if (CWnd* hokan = GetDlgItem(IDC_DCY_HOKAN))
            hokan->EnableWindow(dcy);
        m_dcyFL.EnableWindow(dcy);
    }
}

// Checks every field before it writes the first value, so a false return leaves q untouched.
bool CCmdCommonQuakeBaseDlg::ReadPage(CPrmQuake& q)
{
    std::vector<CExpEdit*> fields {&m_gmw};
    if (m_shape.zone)
        fields.push_back(&m_area);
    if (m_shape.zoneH24)
        for (CExpEdit& e : m_areaH24)
            fields.push_back(&e);
    if (m_shape.groundTypes)
        for (auto& row : m_ground)
            for (CExpEdit& e : row)
                fields.push_back(&e);
    if (m_shape.building) {
        fields.push_back(&m_magnitude);
        fields.push_back(&m_dcyFL);
    }
    // A blank field passes this loop; whether it may stay blank is decided in OnOK. The first
    // field that fails gets the message and the focus, and the rest are not looked at.
    for (CExpEdit* e : fields) {
        const int check = e->GetText().IsEmpty() ? 0 : e->CheckInput();
        if (check != 0) {
            AfxMessageBox(e->CheckMessage(check), MB_OK | MB_ICONEXCLAMATION);
            GotoDlgCtrl(e);
            return false;
        }
    }
    for (int slot : m_shape.slotIds)
        q.bQuake[slot] = IsDlgButtonChecked(IDC_SLOT0 + slot) == BST_CHECKED ? 1 : 0;
    q.gmw = m_gmw.GetDouble();
    const int own = IsDlgButtonChecked(IDC_OWN_AREA) == BST_CHECKED ? 1 : 0;
    if (m_shape.zone) {
        q.area = QuakeComboChoice(*this, IDC_ZONE, q.area);
        q.bInpArea = own;
        q.areaValue = m_area.GetDouble();
    }
    if (m_shape.zoneH24) {
        q.areaH24 = QuakeComboChoice(*this, IDC_ZONE, q.areaH24);
        q.bInpAreaH24 = own;
        for (int i = 0; i < 3; ++i)
            q.typeAreaH24.dValue[i] = m_areaH24[i].GetDouble();
    }
    if (m_shape.groundTypes)
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 2; ++s)
                q.typeGround[r].dValue[s] = m_ground[r][s].GetDouble();
    if (m_shape.building) {
        q.M = m_magnitude.GetDouble();
        q.bDcyCalc = IsDlgButtonChecked(IDC_DCY) == BST_CHECKED ? 1 : 0;
        q.DcyHokan = QuakeComboChoice(*this, IDC_DCY_HOKAN, q.DcyHokan);
        q.DcyFLLimit = m_dcyFL.GetDouble();
    }
    q.epoch = QuakeComboChoice(*this, IDC_EPOCH, q.epoch);
    q.PLmethod = QuakeComboChoice(*this, IDC_PL, q.PLmethod);
    q.bClay = IsDlgButtonChecked(IDC_CLAY) == BST_CHECKED ? 1 : 0;
    if (m_shape.de)
        q.bDECalc = IsDlgButtonChecked(IDC_DE) == BST_CHECKED ? 1 : 0;
    return true;
}

// Each failed check returns before the base call, so the dialog stays open with the user's entries
// and the record keeps its old values.
void CCmdCommonQuakeBaseDlg::OnOK()
{
    if (!m_pQuake) {
        CCommandDlg::OnOK();
        return;
    }
    CPrmQuake edited(*m_pQuake);
    if (!ReadPage(edited))
        return;
    // ReadPage lets a blank limit through, since it matters only when Dcy is calculated.
    if (m_shape.building && edited.bDcyCalc && !IsValidValue(edited.DcyFLLimit)) {
        AfxMessageBox(CString(u"γcy＝0 とする FL の下限を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // An empty text means the values passed; otherwise it is the message to show.
    const CString error = CheckQuakeInput(edited);
    if (!error.IsEmpty()) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The modified flag is set only on a real difference, so opening the page and pressing OK does
    // not mark the record as changed.
    if (!edited.IsSame(*m_pQuake)) {
        m_pQuake->Copy(edited);
        m_pQuake->SetModify(true);
    }
    CCommandDlg::OnOK();
}

// For reading only: nothing is taken over from these dialogs. Types 0 to 2 share one that is told
// the type, 6 and 8 share the river one, and the rest get the H24 one.
void CCmdCommonQuakeBaseDlg::OnZoneRef()
{
    if (m_nType >= 0 && m_nType <= 2) {
        CRefCommonQuakeDlg dlg;
        dlg.m_nType = m_nType;
        dlg.DoModal();
    } else if (m_nType == 6 || m_nType == 8) {
        CRefCommonQuakeRiverDlg dlg;
        dlg.DoModal();
    } else {
        CRefCommonQuakeH24Dlg dlg;
        dlg.DoModal();
    }
}

// OK replaces all six coefficients in the edits, typed ones included. The record follows only with
// this page's own OK.
void CCmdCommonQuakeBaseDlg::OnKhgRef()
{
    CRefCommonKhgDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 2; ++s)
            m_ground[r][s].SetDouble(dlg.GetResult(r).dValue[s]);
}

// The blank start value stands for "nothing chosen", so after a Cancel the edit keeps its number.
void CCmdCommonQuakeBaseDlg::OnMagnitudeRef()
{
    double magnitude = BLANK_DOUBLE;
    if (m_nType == 9) {
        CRefCommonMagnitude2019Dlg dlg;
        if (dlg.DoModal() == IDOK)
            magnitude = dlg.GetMagnitude();
    } else {
        CRefCommonMagnitudeDlg dlg;
        if (dlg.DoModal() == IDOK)
            magnitude = dlg.GetMagnitude();
    }
    if (IsValidValue(magnitude))
        m_magnitude.SetDouble(magnitude);
}

void CCmdCommonQuakeBaseDlg::OnPlHelp()
{
    CRefPLDlg dlg;
    dlg.DoModal();
}

// Each case must name the class whose template argument is that same type number. Numbers outside
// the cases give null, which the caller has to test for.
std::unique_ptr<CCmdCommonQuakeBaseDlg> CCmdCommonQuakeBaseDlg::Make(int type)
{
    switch (type) {
    case 0:
        return std::make_unique<CCmdCommonQuakeRoadDlg>();
    case 1:
        return std::make_unique<CCmdCommonQuakeSewerDlg>();
    case 2:
        return std::make_unique<CCmdCommonQuakeWaterDlg>();
    case 3:
        return std::make_unique<CCmdCommonQuakeArchDlg>();
    case 5:
        return std::make_unique<CCmdCommonQuakeRoadH24Dlg>();
    case 6:
        return std::make_unique<CCmdCommonQuakeRiverDlg>();
    case 7:
        return std::make_unique<CCmdCommonQuakeSewerH26Dlg>();
    case 8:
        return std::make_unique<CCmdCommonQuakeRoadH29Dlg>();
    case 9:
        return std::make_unique<CCmdCommonQuakeArch2019Dlg>();
    default:
        return nullptr;
    }
}
