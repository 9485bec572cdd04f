#include "doc/OlderVersionLosses.h"

#include "doc/Site.h"
#include "outside/arncalc/SaftyDanmen.h"
#include "outside/arninput/DocVer.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"

namespace {

// The versions from which the site file holds each record (the file's own
// layout and those of the records it is made of).
constexpr int kPondingArcSince = 200; // the ponding arc of each case
constexpr int kSafetySectionsSince = 370; // the safety cross-section store
constexpr int kArcResultsSince = 392; // repeated-arc results are linked on reading
constexpr int kCaseWorksSince = 440; // the countermeasure works of each case

} // namespace

std::vector<CString> OlderVersionLosses(const CSiteRef& site, int v)
{
    if (v >= arn::kCurrentDocVer)
        return {};
    bool arcs = false, reverse = false, newmark = false, seepage = false, ponded = false, works = false;
    const CSiteCase* active = site.GetActiveCase();
    for (const CSiteCase* sc : site.cases) {
        if (!sc || sc->IsInputScreen())
            continue;
        if (sc->pArcCase && sc->pArcCase->IsArcCalcExist()) {
            arcs = true;
            reverse = reverse || sc->pArcCase->m_bReverseCalc;
        }
        if (const arn::CTaisakukou* t = sc->pTaisakukou.get()) {
            for (int i = 0; i < 2; ++i)
                if (const arn::CNewmarkCommon* n = t->GetNewmark(i); n && n->IsResult())
                    newmark = true;
            seepage = seepage || t->GetSause().IsResult();
            // Below the version of each case's works only the active case's
            // go into the file, as the site's.
            works = works || (v < kCaseWorksSince && sc != active && t->IsUseTaisaku());
        }
        ponded = ponded || (sc->pTansuiArc && sc->pTansuiArc->IsResult() > 0);
    }
    std::vector<CString> lines;
    if (arcs)
        lines.emplace_back(v < kArcResultsSince
                ? u"繰り返し円弧計算の結果"
                : u"繰り返し円弧計算の結果のうち、円弧ごとの滑動力・抵抗力・深度・強度、表示の設定と選んだ円弧");
    if (reverse)
        lines.emplace_back(u"繰り返し円弧によるCφ逆算の採用値");
    if (newmark)
        lines.emplace_back(u"ニューマーク法の計算結果");
    if (seepage)
        lines.emplace_back(u"浸透流解析の結果");
    if (ponded)
        lines.emplace_back(v < kPondingArcSince ? u"湛水斜面計算（繰り返し円弧）の結果"
                                                : u"湛水斜面計算（繰り返し円弧）の水位ごとの円弧");
    if (works)
        lines.emplace_back(u"アクティブなケース以外の対策工とその計算結果");
    if (v < kSafetySectionsSince && site.danmen && site.danmen->GetSize() > 0)
        lines.emplace_back(u"安全断面の登録");
    return lines;
}

CString OlderVersionLossQuestion(const CString& versionName, const std::vector<CString>& losses)
{
    CString text = versionName + CString(u" 形式のファイルには、次の内容は保存されません。\n");
    for (const CString& line : losses)
        text += CString(u"\n・") + line;
    text += CString(u"\n\nこのまま保存しますか？");
    return text;
}
