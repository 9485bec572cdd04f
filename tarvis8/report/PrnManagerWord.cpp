// The Word output of the report manager: the run through the Word server
// and the helpers every Word report uses (page breaks and line spacing with
// their line counter, the force unit, heading counters, the ponding print
// case of the next figures, and the number and text formatters). Numbers
// are written in the C conventions whatever the user's locale.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr double kWordBlank = 9e32;
constexpr double kWordPi = 3.1415926536;

bool IsWordBlank(double x)
{
    // Compared bit for bit: only the blank values themselves are blank.
    const double blanks[2] = {-kWordBlank, kWordBlank};
    for (double b : blanks)
        if (std::memcmp(&x, &b, sizeof x) == 0)
            return true;
    return false;
}

int WordDecimals(int digits, bool unitCode)
{
    const int d = unitCode ? arn::CUnitFilter::ValidDigit(digits) : digits - 1;
    return d < 0 ? 0 : d > 7 ? 7 : d;
}

// The title the document properties give the report of a print kind: the
// anchor and geotextile reports of repeated arcs go by the title their
// first page carries.
CString WordTitle(int kind, const arn::CTaisakukou* works)
{
    const int mode = works ? works->GetMode() : -1;
    if (kind == 10 && (mode == 22 || mode == 24)) {
        if (arn::CAnchorDriver::printFlag.orderMode == 1)
            return CString(arn::CAnchorDriver::Get().m_nKind == arn::CAnchorDriver::kOrder
                    ? u"アンカー打設順序による安定度照査"
                    : u"切土+アンカー施工時の安定度照査");
        return CString(
            mode == 22 ? u"アンカー力を考慮した安定計算報告書" : u"ジオテキスタイルを考慮した安定計算報告書");
    }
    if (kind == 100 || kind == 101)
        return CString(u"入力データ");
    if (kind == 17)
        return CString(u"ニューマーク法計算書");
    if (kind == 18)
        return CString(u"浸透流計算書");
    const int countermeasures[] = {1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15, 16};
    if (std::find(std::begin(countermeasures), std::end(countermeasures), kind) != std::end(countermeasures))
        return CString(u"対策工計算書");
    return CString(u"安定計算書");
}

} // namespace

int CPrnManager::PrintWord(const CString& path)
{
    const CString folder = FindPrnFolder();
    if (folder.IsEmpty()) {
        AfxMessageBox(CString(u"印刷用データ gfm フォルダが見つかりません。"), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    SetPrnFolder(folder);
    m_pWord = std::make_unique<CWordServer>();
    ResetMidasiNo();
    if (m_pDoc)
        m_pTaisakukou = m_pDoc->GetTaisakukou();
    WordSetUnit();
    // Only the ponded-slope report shows a ponded-slope calculation.
    m_pWordTansuiArc = nullptr;
    m_pWord->SetDocumentInfo(
        WordTitle(m_nPrintKind, m_pTaisakukou), m_pDoc ? m_pDoc->GetTitle() : CString(), CString("tarvis8"));
    // Every page names its case and carries its number, as the printed
    // pages do when the print options ask for them.
    m_pWord->SetPageHeader(arn::CCase::GetPrintCaseName() == 1 && m_pCase ? m_pCase->GetCaseName() : CString(),
        arn::CCase::GetPrintPageNum() > 0);
    DispatchWord();
    // A refused template or a failed write leaves any file at path as it was.
    const long saved = m_pWord->SaveAs(path);
    m_lastWordLog = m_pWord->GetLog();
    DeletePicture();
    m_pWord->Quit();
    m_pWord.reset();
    MessageBoxText(saved ? CString(u"Word 出力は完了しました。") : CString(u"Word 出力に失敗しました。"),
        CString(u"Word 出力"), MB_OK | MB_ICONINFORMATION);
    return saved ? 1 : 0;
}

CWordServer* CPrnManager::StartWord()
{
    m_pWord = std::make_unique<CWordServer>();
    ResetMidasiNo();
    return m_pWord.get();
}

void CPrnManager::DispatchWord()
{
    switch (m_nPrintKind) {
    case 0:
        WordStable();
        break;
    case 10:
        WordRepeatArcEntry();
        break;
    case 11:
        WordRepeatArcTansui();
        break;
    case 100:
        WordAllInput();
        break;
    case 101:
        WordWakuKaju();
        break;
    case 7:
        WordAutoTansui();
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        WordTaisaku();
        break;
    case 17:
        WordNewmark();
        break;
    case 18:
        WordSauseOp();
        break;
    case 19:
        WordTakuchi();
        break;
    default:
        // Kind 6 has no Word report.
        break;
    }
}

void CPrnManager::WordSetReturn()
{
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
    m_nWordLine = 0;
    if (m_strWordTableTitle.IsEmpty())
        return;
    if (m_pWord) {
        m_pWord->SetField(CString(u"ＴａｂｌｅＴｉｔｌｅ"), EscapeXml(m_strWordTableTitle));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＴａｂｌｅＴｉｔｌｅ"));
    }
    m_nWordLine = 1;
}

CPrnManager::WordTableTitle::WordTableTitle(CPrnManager& manager, const CString& title)
    : m_manager(manager)
    , m_kept(manager.m_strWordTableTitle)
{
    manager.m_strWordTableTitle = title;
}

CPrnManager::WordTableTitle::~WordTableTitle() { m_manager.m_strWordTableTitle = m_kept; }

void CPrnManager::WordGyokan(int n)
{
    // A page never starts with spacing.
    if (m_nWordLine == 0)
        return;
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｇｙｏｋａｎ＿") + ToFullWidthNum(n));
    m_nWordLine += n <= 1 ? 2 : 1;
}

void CPrnManager::WordSetUnit()
{
    if (m_pWord)
        m_pWord->SetField(CString(u"ＫＮ"), CString(arn::CUnitFilter::IsEnableSIUnit() ? "kN" : "tf"));
}

void CPrnManager::ResetMidasiNo()
{
    m_nMidasi1 = m_nMidasi2 = m_nMidasi3 = 0;
    m_nWordLine = 0;
}

void CPrnManager::NextMidasi1()
{
    ++m_nMidasi1;
    m_nMidasi2 = m_nMidasi3 = 0;
}

void CPrnManager::NextMidasi2()
{
    ++m_nMidasi2;
    m_nMidasi3 = 0;
}

void CPrnManager::NextMidasi3() { ++m_nMidasi3; }

int CPrnManager::GetMidasiNo(int level) const
{
    return level == 1 ? m_nMidasi1 : level == 2 ? m_nMidasi2 : level == 3 ? m_nMidasi3 : 0;
}

void CPrnManager::SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices)
{
    m_TansuiPage.down = down;
    m_TansuiPage.value[0] = value1;
    m_TansuiPage.value[1] = value2;
    m_TansuiPage.value[2] = value3;
    m_pTansuiSlices = slices;
}

CString CPrnManager::FormatNum(double x, int digits, bool unitCode, const CString& blankText)
{
    if (IsWordBlank(x))
        return blankText;
    // Rounded half away from zero as the printed forms and the dialogs show
    // the value, so that one quantity reads the same in every report: a
    // safety factor of 1.0009 is 1.001 here too, never 1.000 at the 1.0
    // threshold.
    const int d = WordDecimals(digits, unitCode);
    QString text = QString::number(arn::RoundValue(std::fabs(x) <= 1e-9 ? 0.0 : x, d), 'f', d);
    if (text.startsWith(u'-') && text.count(u'0') + text.count(u'.') == text.size() - 1)
        text.remove(0, 1); // no "-0.00"
    return CString(text);
}

CString CPrnManager::FormatInt(int v, int blank, const CString& blankText)
{
    if (v == INT_MIN || v == blank)
        return blankText;
    CString text;
    text.Format(CString("%d"), v);
    return text;
}

CString CPrnManager::FormatTanDeg(double degrees, bool raw)
{
    if (std::fabs(degrees) == kWordBlank)
        return CString();
    const double t = std::tan(degrees / 180.0 * kWordPi);
    // Unit code 11: tan φ.
    return FormatNum(raw ? t : arn::CUnitFilter::RoundUnit(t, 11), 11, true, CString());
}

CString CPrnManager::EscapeXml(const CString& text)
{
    CString out = text;
    const char16_t* const from[3] = {u"<", u">", u"'"};
    const char16_t* const to[3] = {u"&lt;", u"&gt;", u"&apos;"};
    for (bool replaced = true; replaced;) {
        replaced = false;
        for (int i = 0; i < 3; ++i) {
            const int at = out.Find(CString(from[i]));
            if (at < 0)
                continue;
            out = out.Left(at) + CString(to[i]) + out.Mid(at + 1);
            replaced = true;
        }
    }
    return out;
}

CString CPrnManager::ToFullWidthNum(int n)
{
    CString plain;
    plain.Format(CString("%d"), n);
    CString out;
    for (int i = 0; i < plain.GetLength(); ++i) {
        const char16_t c = plain[i];
        // As atoi reads one character: a sign reads as 0.
        const int digit = c >= u'0' && c <= u'9' ? c - u'0' : 0;
        out += char16_t(u'０' + digit);
    }
    return out;
}
