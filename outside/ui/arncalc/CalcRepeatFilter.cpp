/*
 * Moves the display conditions of a repeated-arc result list between a CRepeateKey and a form.
 * FromKey turns the key into flags and texts, and Apply checks such an entry and writes it back as
 * a whole or not at all. Both go through Fields, which ties each range number to its three members
 * of the key, so one loop serves all six ranges. Ranges and HasQuake, which the derived dialog
 * overrides, choose what is laid out, filled and read; conditions that are not on the form are
 * carried over from the key.
 */
#include "outside/ui/arncalc/CalcRepeatFilter.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <QString>

namespace arn {

namespace {

// A blank end becomes an empty text, which Read turns back into a blank. Other values get three
// decimals: 1.2 is shown as 1.200 and 1.23456 as 1.235.
CString Number(double v) { return isvalids(v) ? CString(QString::number(v, 'f', 3)) : CString(); }

// An empty text is a blank end.
bool Read(const CString& text, double& v)
{
    // Spaces alone count as empty. Otherwise the whole text must be a number with a decimal point,
    // whatever the system's language: 1.2 is read, 1.2x and 1,5 are not.
    const QString t = text.ToQString().trimmed();
    if (t.isEmpty()) {
        v = kBlank;
        return true;
    }
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

// Points into a key and owns nothing, so it is usable only as long as that key exists.
struct RangeField
{
    int* on;
    double* lo;
    double* hi;
};

std::array<RangeField, CCalcRepeatFilter::kRanges> Fields(CRepeateKey& k)
{
    // The position in this array is the Range number, so the rows must keep the order of that
    // enum; swapping two would store one range's limits in another's members.
    return {{{&k.m_bFilter, &k.m_fsMin, &k.m_fsMax}, {&k.m_bFilterPr, &k.m_prMin, &k.m_prMax},
        {&k.m_bFilterT, &k.m_tMin, &k.m_tMax}, {&k.m_bFilterDepth, &k.m_depthMin, &k.m_depthMax},
        {&k.m_bFilterC0, &k.m_c0Min, &k.m_c0Max}, {&k.m_bFilterFai0, &k.m_fai0Min, &k.m_fai0Max}}};
}

const char16_t* Label(int range, bool si)
{
    switch (range) {
    case CCalcRepeatFilter::kFs:
        return u"安全率 Fs";
    case CCalcRepeatFilter::kPr:
        return si ? u"抑止力 Pr (kN/m)" : u"抑止力 Pr (tf/m)";
    case CCalcRepeatFilter::kT:
        return si ? u"すべり力 T (kN/m)" : u"すべり力 T (tf/m)";
    case CCalcRepeatFilter::kDepth:
        return u"最大深度 (m)";
    case CCalcRepeatFilter::kC0:
        return si ? u"φ=0 時 C (kN/m2)" : u"φ=0 時 C (tf/m2)";
    // Takes kFai0, the one range without a case of its own.
    default:
        return u"C=0 時 φ (°)";
    }
}

} // namespace

CCalcRepeatFilter::CCalcRepeatFilter(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CCalcRepeatFilter::~CCalcRepeatFilter() = default;

// All ranges are checked, those not on the form too, and the first bad one ends the work with its
// message.
bool CCalcRepeatFilter::Apply(const Entry& entry, CRepeateKey& key, CString& message)
{
    CRepeateKey work = key;
    // The pointers lead into the copy, so ranges already written when a later one fails never
    // reach the caller's key.
    const auto fields = Fields(work);
    for (int r = 0; r < kRanges; ++r) {
        const RangeEntry& e = entry.range[size_t(r)];
        // Switching a range off clears only its flag. Its texts are not read, so a bad number
        // there does not block OK, and the key keeps the earlier limits.
        if (!e.on) {
            *fields[size_t(r)].on = 0;
            continue;
        }
        double lo, hi;
        const bool numbers = Read(e.lo, lo) && Read(e.hi, hi);
        const bool ordered = !isvalids(lo) || !isvalids(hi) || lo <= hi;
        // Equal ends are accepted for every range, so 1.2 to 1.2 is valid.
        if (r == kFs) {
            if (!numbers || !isvalids(lo) || !isvalids(hi) || lo < 0 || !ordered) {
                message = CString(u"安全率の範囲を正しく入力してください。\n(0 以上の数値で、下限 ≦ 上限)");
                return false;
            }
        } else if (!numbers || (!isvalids(lo) && !isvalids(hi)) || !ordered) {
            message = CString(Label(r, true));
            message += CString(u" の範囲を正しく入力してください。\n(数値で、下限 ≦ 上限。空欄は制限なし)");
            return false;
        }
        *fields[size_t(r)].on = 1;
        *fields[size_t(r)].lo = lo;
        *fields[size_t(r)].hi = hi;
    }
    // A mode outside 0 to 2 is stored as 0, the normal state.
    work.m_nQuake = entry.quake >= 0 && entry.quake <= 2 ? entry.quake : 0;
    work.m_bNoOverhang = entry.noOverhang ? 1 : 0;
    work.m_bNoAbnormal = entry.noAbnormal ? 1 : 0;
    key = work;
    return true;
}

CCalcRepeatFilter::Entry CCalcRepeatFilter::FromKey(const CRepeateKey& key)
{
    // Fields needs a key it may write to, hence the copy; nothing is changed through it here.
    CRepeateKey k = key;
    const auto fields = Fields(k);
    Entry e;
    e.quake = k.m_nQuake;
    for (int r = 0; r < kRanges; ++r) {
        e.range[size_t(r)].on = *fields[size_t(r)].on != 0;
        e.range[size_t(r)].lo = Number(*fields[size_t(r)].lo);
        e.range[size_t(r)].hi = Number(*fields[size_t(r)].hi);
    }
    e.noOverhang = k.m_bNoOverhang != 0;
    e.noAbnormal = k.m_bNoAbnormal != 0;
    return e;
}

// Part 0 is the check box, 1 the lower end and 2 the upper end. Fs has ids of its own; the others
// are computed, so kPr (1) gets 9123 to 9125 and kFai0 (5) gets 9135 to 9137.
int CCalcRepeatFilter::IdOf(int range, int part) const
{
    if (range == kFs)
        return part == 0 ? IDC_FILTER : part == 1 ? IDC_FS_MIN : IDC_FS_MAX;
    return IDC_RANGE + 3 * range + part;
}

void CCalcRepeatFilter::LayoutDialog(CDialogTemplate& t)
{
    const std::vector<int> ranges = Ranges();
    // y is the running top of the next row, and the height follows from it. With the modes and
    // four ranges the buttons stand at 168 and the height is 189; with three ranges and no modes
    // they are 101 and 122.
    int y = 7;
    t.SetCaption(CString(u"結果表示条件"));
    if (HasQuake()) {
        t.Add(0, ControlKind::GroupBox, CString(u"計算モード"), 0, 7, y, 226, 28);
        // WS_GROUP starts the radio group here, and the next one, on the first range's check box,
        // ends it. The two buttons between must not carry it.
        t.Add(IDC_NORMAL, ControlKind::RadioButton, CString(u"常時"), WS_TABSTOP | WS_GROUP, 15, y + 11, 50, 10);
        t.Add(IDC_BOTH, ControlKind::RadioButton, CString(u"常時・地震時"), 0, 70, y + 11, 80, 10);
        t.Add(IDC_SEISMIC, ControlKind::RadioButton, CString(u"地震時"), 0, 160, y + 11, 60, 10);
        y += 35;
    }
    t.Add(0, ControlKind::GroupBox, CString(u"表示する範囲 (空欄は制限なし)"), 0, 7, y, 226,
        14 + 18 * int(ranges.size()));
    y += 12;
    for (int r : ranges) {
        t.Add(IdOf(r, 0), ControlKind::CheckBox, CString(Label(r, m_si)), WS_TABSTOP | WS_GROUP, 15, y + 2, 100, 10);
        t.Add(IdOf(r, 1), ControlKind::Edit, CString(), WS_TABSTOP, 118, y, 48, 13);
        t.Add(0, ControlKind::Static, CString(u"～"), SS_CENTER, 166, y + 2, 12, 10);
        t.Add(IdOf(r, 2), ControlKind::Edit, CString(), WS_TABSTOP, 178, y, 48, 13);
        y += 18;
    }
    y += 8;
    t.Add(IDC_OVERHANG, ControlKind::CheckBox, CString(u"ｵｰﾊﾞｰﾊﾝｸﾞした円弧を除外する"), WS_TABSTOP | WS_GROUP, 7, y,
        200, 10);
    y += 14;
    if (HasQuake()) {
        t.Add(IDC_ABNORMAL, ControlKind::CheckBox, CString(u"異常値を除外する"), WS_TABSTOP, 7, y, 200, 10);
        y += 14;
    }
    y += 6;
    t.SetSize(240, y + 21);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 120, y, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 179, y, 54, 14);
}

BOOL CCalcRepeatFilter::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Entry e = FromKey(m_key ? *m_key : CRepeateKey());
    if (HasQuake()) {
        // The order is that of the mode numbers, not of the ids: both (1) has id 9116 and seismic
        // (2) has 9112.
        const int ids[3] = {IDC_NORMAL, IDC_BOTH, IDC_SEISMIC};
        for (int id : ids)
            CheckDlgButton(id, 0);
        CheckDlgButton(ids[e.quake >= 0 && e.quake <= 2 ? e.quake : 0], 1);
        CheckDlgButton(IDC_ABNORMAL, e.noAbnormal ? 1 : 0);
    }
    for (int r : Ranges()) {
        CheckDlgButton(IdOf(r, 0), e.range[size_t(r)].on ? 1 : 0);
        SetDlgItemText(IdOf(r, 1), e.range[size_t(r)].lo);
        SetDlgItemText(IdOf(r, 2), e.range[size_t(r)].hi);
    }
    CheckDlgButton(IDC_OVERHANG, e.noOverhang ? 1 : 0);
    return TRUE;
}

void CCalcRepeatFilter::OnOK()
{
    // Starting from the key keeps what this form does not show; the back-calculation form, for
    // instance, has no controls for the mode and the Fs range.
    Entry e = FromKey(m_key ? *m_key : CRepeateKey());
    if (HasQuake()) {
        e.quake = IsDlgButtonChecked(IDC_SEISMIC) ? 2 : IsDlgButtonChecked(IDC_BOTH) ? 1 : 0;
        e.noAbnormal = IsDlgButtonChecked(IDC_ABNORMAL) != 0;
    }
    for (int r : Ranges()) {
        e.range[size_t(r)].on = IsDlgButtonChecked(IdOf(r, 0)) != 0;
        GetDlgItemText(IdOf(r, 1), e.range[size_t(r)].lo);
        GetDlgItemText(IdOf(r, 2), e.range[size_t(r)].hi);
    }
    e.noOverhang = IsDlgButtonChecked(IDC_OVERHANG) != 0;
    // Without a key the dialog still closes with OK, but nothing is written.
    if (m_key) {
        CString message;
        if (!Apply(e, *m_key, message)) {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            return;
        }
    }
    CDialog::OnOK();
}

} // namespace arn
