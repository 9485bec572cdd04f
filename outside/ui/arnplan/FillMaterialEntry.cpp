/*
 * Carries a fill material between its record and a block of dialog controls whose ids are
 * consecutive offsets from a caller's first id, so the block can sit in different dialogs. Text
 * goes from the record to the controls, back into an entry of raw strings, and from there into the
 * record by one of two routes: a lenient one that stores numbers without range checks, and a
 * strict one that also checks ranges. Both routes work on a copy and assign it last, so a refused
 * entry leaves the record untouched. Two further functions go through computed steps and tell the
 * user why some have no result.
 */
#include "outside/ui/arnplan/FillMaterialEntry.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/ui/arnplan/PlanDlg.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

namespace {

// Offsets added to the first id. The order matters: angle, c and φ must follow their combo box
// directly, because the layout addresses them as base + 1 to base + 3. With a first id of 100 the
// head combo is 110 and its φ is 113.
enum FillMaterialField {
    kFillName,
    kFillKind,
    kFillGammaT,
    kFillGammaSat,
    kFillPhi,
    kFillC,
    kFillToe,
    kFillToeAngle,
    kFillToeC,
    kFillToePhi,
    kFillHead,
    kFillHeadAngle,
    kFillHeadC,
    kFillHeadPhi,
};

// The position of a text is the treatment number stored in the record. The head offers just the
// first two, so reordering would change the meaning of stored values at both ends.
const char16_t* const kFillToeTexts[]
    = {u"すべり面を延長", u"水平からの角度指定", u"水平からの角度", u"すべり面からの角度"};

// The records keep texts of at most this many characters.
constexpr int kFillTextLimit = 256;

// Either value may be left without a valid number, and the range test then skips it; φ = 0 passes
// and φ = 90 does not. The outputs can be written even when the result is false, so callers pass
// fields of a working copy.
bool FillStrength(const CString& cText, const CString& phiText, double& c, double& phi)
{
    return ReadPlanOptional(cText, c) && ReadPlanOptional(phiText, phi) && (!isvalids(c) || c >= 0)
        && (!isvalids(phi) || (phi >= 0 && phi < 90));
}

bool FillAngle(int treatment, const CString& text, double& angle)
{
    // Treatment 0 uses no angle, so unreadable text must not block the entry: it is replaced by
    // -9e32, and a readable number is taken without a range check.
    if (treatment == 0) {
        if (!ReadPlanOptional(text, angle))
            angle = -9e32;
        return true;
    }
    // Both limits are excluded: 45 passes, while 0 and 90 are refused.
    return ReadPlanNumber(text, angle) && angle > 0 && angle < 90;
}

} // namespace

void LayoutFillMaterial(CDialogTemplate& t, int top, int first)
{
    auto label = [&](const char16_t* text, int x, int y, int w) {
        t.Add(0, ControlKind::Static, CString(text), SS_LEFT, x, y + 2, w, 10);
    };
    auto edit = [&](int field, int x, int y, int w) {
        t.Add(first + field, ControlKind::Edit, CString(), WS_TABSTOP, x, y, w, 13);
    };
    t.Add(0, ControlKind::GroupBox, CString(u"盛土材料"), 0, 7, top, 406, 44);
    int y = top + 11;
    label(u"名称", 15, y, 20);
    edit(kFillName, 36, y, 80);
    label(u"土質", 124, y, 20);
    edit(kFillKind, 145, y, 60);
    label(u"γt", 215, y, 14);
    edit(kFillGammaT, 230, y, 40);
    label(u"γsat", 280, y, 26);
    edit(kFillGammaSat, 308, y, 40);
    y += 16;
    label(u"φ (度)", 15, y, 30);
    edit(kFillPhi, 48, y, 40);
    label(u"c", 98, y, 8);
    edit(kFillC, 108, y, 40);
    t.Add(0, ControlKind::GroupBox, CString(u"すべり面の処理"), 0, 7, top + 48, 406, 48);
    // The toe and head rows share one layout, 17 units apart: the toe row lies at top + 59 and the
    // head row at top + 76.
    for (int row = 0; row < 2; ++row) {
        const int base = row == 0 ? kFillToe : kFillHead;
        y = top + 59 + 17 * row;
        label(row == 0 ? u"末端" : u"頭部", 15, y, 20);
        t.Add(first + base, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 36, y, 110, 80);
        label(u"角度 (度)", 155, y, 40);
        edit(base + 1, 197, y, 40);
        label(u"c", 247, y, 8);
        edit(base + 2, 256, y, 40);
        label(u"φ", 306, y, 8);
        edit(base + 3, 315, y, 40);
    }
}

void ShowFillMaterial(CDialog& d, int first, const CFillMaterial& m)
{
    for (int field : {int(kFillToe), int(kFillHead)}) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(first + field));
        if (!combo)
            continue;
        // Emptying the list first keeps the choices from doubling when the material is shown
        // again.
        combo->ResetContent();
        const int n = field == kFillToe ? 4 : 2;
        for (int i = 0; i < n; ++i)
            combo->AddString(CString(kFillToeTexts[i]));
        // A stored number outside the list is shown as the nearest choice; a head value of 3
        // selects entry 1.
        combo->SetCurSel(std::clamp(field == kFillToe ? m.m_nToe : m.m_nHead, 0, n - 1));
    }
    d.SetDlgItemText(first + kFillName, m.m_name);
    d.SetDlgItemText(first + kFillKind, m.m_kind);
    const std::pair<int, std::pair<double, int>> numbers[] = {{kFillGammaT, {m.m_gammaT, 2}},
        {kFillGammaSat, {m.m_gammaSat, 2}}, {kFillPhi, {m.m_phi, 2}}, {kFillC, {m.m_c, 2}},
        {kFillToeAngle, {m.m_toeAngle, 2}}, {kFillToeC, {m.m_toeC, 2}}, {kFillToePhi, {m.m_toePhi, 2}},
        {kFillHeadAngle, {m.m_headAngle, 2}}, {kFillHeadC, {m.m_headC, 2}}, {kFillHeadPhi, {m.m_headPhi, 2}}};
    for (const auto& [field, value] : numbers)
        d.SetDlgItemText(first + field, PlanNumberText(value.first, value.second));
}

// Copies texts and selections without judging them. A combo box that is absent or has no selection
// (-1) counts as treatment 0.
CFillMaterialEntry ReadFillMaterial(const CDialog& d, int first)
{
    CFillMaterialEntry e;
    auto text = [&](int field, CString& out) { d.GetDlgItemText(first + field, out); };
    auto sel = [&](int field) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(first + field));
        return combo ? std::max(0, combo->GetCurSel()) : 0;
    };
    text(kFillName, e.name);
    text(kFillKind, e.kind);
    text(kFillGammaT, e.gammaT);
    text(kFillGammaSat, e.gammaSat);
    text(kFillPhi, e.phi);
    text(kFillC, e.c);
    e.toe = sel(kFillToe);
    text(kFillToeAngle, e.toeAngle);
    text(kFillToeC, e.toeC);
    text(kFillToePhi, e.toePhi);
    e.head = sel(kFillHead);
    text(kFillHeadAngle, e.headAngle);
    text(kFillHeadC, e.headC);
    text(kFillHeadPhi, e.headPhi);
    return e;
}

// Works from the current selections, so the combo boxes must be filled and selected beforehand.
// The c and φ edits stay enabled under every treatment, since their values are checked and stored
// regardless of it.
void EnableFillMaterial(CDialog& d, int first)
{
    const CFillMaterialEntry e = ReadFillMaterial(d, first);
    if (CWnd* w = d.GetDlgItem(first + kFillToeAngle))
        w->EnableWindow(e.toe != 0);
    if (CWnd* w = d.GetDlgItem(first + kFillHeadAngle))
        w->EnableWindow(e.head != 0);
}

namespace {

// A text of exactly 256 characters still fits. The message spells the limit out, so it has to
// change together with the constant.
bool FillTextsFit(const CFillMaterialEntry& e, CString& message)
{
    if (e.name.GetLength() > kFillTextLimit || e.kind.GetLength() > kFillTextLimit) {
        message = CString(u"盛土材料の名称と土質は 256 文字以内で入力してください。");
        return false;
    }
    return true;
}

} // namespace

bool KeepFillMaterial(const CFillMaterialEntry& e, CFillMaterial& m, CString& message)
{
    CFillMaterial t = m;
    if (!FillTextsFit(e, message))
        return false;
    // Numbers go into the copy, so a failure partway through the list cannot leave the record half
    // changed. A φ of 95 is kept here, though the strict route refuses it.
    if (!KeepPlanNumbers({{&e.gammaT, &t.m_gammaT}, {&e.gammaSat, &t.m_gammaSat}, {&e.phi, &t.m_phi}, {&e.c, &t.m_c},
            {&e.toeAngle, &t.m_toeAngle}, {&e.toeC, &t.m_toeC}, {&e.toePhi, &t.m_toePhi},
            {&e.headAngle, &t.m_headAngle}, {&e.headC, &t.m_headC}, {&e.headPhi, &t.m_headPhi}})) {
        message = CPlanDlg::NotNumberMessage(CString(u"盛土材料"));
        return false;
    }
    t.m_nToe = std::clamp(e.toe, 0, 3);
    t.m_nHead = std::clamp(e.head, 0, 1);
    t.m_name = e.name;
    t.m_kind = e.kind;
    m = t;
    return true;
}

// Checks run in a fixed order (text lengths, unit weights, φ and c, angles, end strengths) and
// stop at the first failure, so the user gets one message at a time.
bool ApplyFillMaterial(const CFillMaterialEntry& e, CFillMaterial& m, CString& message)
{
    CFillMaterial t = m;
    if (!FillTextsFit(e, message))
        return false;
    if (!ReadPlanNumber(e.gammaT, t.m_gammaT) || !(t.m_gammaT > 0) || !ReadPlanNumber(e.gammaSat, t.m_gammaSat)
        || !(t.m_gammaSat > 0)) {
        message = CString(u"盛土材料の γt、γsat を 0 より大きい数値で入力してください。");
        return false;
    }
    if (!ReadPlanNumber(e.phi, t.m_phi) || t.m_phi < 0 || t.m_phi >= 90 || !ReadPlanNumber(e.c, t.m_c) || t.m_c < 0) {
        message = CString(u"盛土材料の φ を 0 以上 90 未満、c を 0 以上の数値で入力してください。");
        return false;
    }
    // Clamping comes before the angle check, so that the angle is judged by the treatment that
    // will be stored: a toe value of 7 becomes 3 and needs an angle, while -1 becomes 0 and needs
    // none.
    t.m_nToe = std::clamp(e.toe, 0, 3);
    t.m_nHead = std::clamp(e.head, 0, 1);
    if (!FillAngle(t.m_nToe, e.toeAngle, t.m_toeAngle) || !FillAngle(t.m_nHead, e.headAngle, t.m_headAngle)) {
        message = CString(u"すべり面の角度は 0 度より大きく 90 度より小さい値で入力してください。");
        return false;
    }
    if (!FillStrength(e.toeC, e.toePhi, t.m_toeC, t.m_toePhi)
        || !FillStrength(e.headC, e.headPhi, t.m_headC, t.m_headPhi)) {
        message = CString(u"末端と頭部の c、φ は空欄か、φ を 0 以上 90 未満、c を 0 以上の数値で入力してください。");
        return false;
    }
    t.m_name = e.name;
    t.m_kind = e.kind;
    m = t;
    return true;
}

// Shows at most one message: the first step that qualifies and has one of the two statuses decides
// which.
bool TellAngledFillWithoutFs(const CFillMaterial& m, const CPlanStepArray& steps)
{
    if (m.m_nToe == 0 && m.m_nHead == 0)
        return false;
    for (int i = 0; i < steps.GetSize(); ++i) {
        const CPlanStep* s = steps.GetAt(i);
        // Steps without a positive fill, or with at least one valid safety factor, need no
        // explanation.
        if (!s || !isvalids(s->m_fill) || !(s->m_fill > 0) || isvalids(s->m_Fs[0]) || isvalids(s->m_Fs[1]))
            continue;
        if (s->m_nStatus == kCalcNeedsArc) {
            AfxMessageBox(CString(u"ケースの計算式は円弧のすべり面に限られるため、"
                                  u"すべり面が盛土を角度で抜ける段階は安全率を求めていません。"),
                MB_OK | MB_ICONINFORMATION);
            return true;
        }
        if (s->m_nStatus == kCalcNoCrossing) {
            AfxMessageBox(CString(u"すべり面が盛土を指定の角度で抜けて地表に達しない段階は安全率を求めていません。\n"
                                  u"すべり面の処理の角度を見直してください。"),
                MB_OK | MB_ICONINFORMATION);
            return true;
        }
    }
    return false;
}

bool TellUnfitFill(const CPlanStepArray& steps)
{
    CString rows;
    // Null and computable steps are skipped but still counted, so the numbers match the rows:
    // unfit steps at indexes 0 and 2 give "No 1, No 3".
    for (int i = 0; i < steps.GetSize(); ++i)
        if (const CPlanStep* s = steps.GetAt(i); s && s->m_nStatus == kCalcFillShape) {
            CString no;
            no.Format(u"No %d", i + 1);
            rows += (rows.IsEmpty() ? CString() : CString(u", ")) + no;
        }
    if (rows.IsEmpty())
        return false;
    AfxMessageBox(CString(u"盛土の形状が地盤に収まらない段階は計算していません（") + rows
            + CString(u"）。\n盛土の法面が天端高に達する前に地盤の中に入る（天端幅が負になる）か、"
                      u"法尻が地表面から離れているか、天端や法面が地表面に届きません。\n"
                      u"法尻、法勾配、法高、小段と天端高（標高）を見直してください。"),
        MB_OK | MB_ICONEXCLAMATION);
    return true;
}

} // namespace arn
