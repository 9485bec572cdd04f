// Site file layout (little-endian, strings in code page 932), V the version:
//    1 int32 V                        11 int32 fit water to ground
//    2 string "TARVISCO_DOC"          12 int32 H max
//    3 condition list                 13 int32 SI units
//    4 repeat list                    14 slip-line extension settings
//    5 countermeasure works (site)    15 saved results; V >= 370 safety sections
//    6 check list                     16 case print switches
//    7 cases, then case-wide statics  17 V >= 350 picture settings
//    8 unit filter                    18 V >= 435 active case (1-based among ordinary cases)
//    9 double maximum slice width     19 V >= 436 double minimum slice distance
//   10 int32 maximum width in force    20 V >= 461 CAD output settings
// A case: case, arc case, V >= 200 ponding arc, V >= 440 countermeasure works.
// Case-wide statics: double γw (rounded to 3 decimals below 455), int32 NU0,
// V >= 300 int32 no-U-above-ground and 6 doubles anchor conditions, V >= 390
// double gal unit and int32 Ky-minus-to-zero.
#include "doc/SiteFile.h"

#include "doc/OutsideStatics.h"
#include "framework/Archive.h"
#include "framework/CodePage.h"
#include "framework/File.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"

#include <QSaveFile>

namespace {

constexpr int kMaxPicturePathBytes = 259;
constexpr int kMinCaseBytes = 8; // two layout numbers at least

void StoreCaseStatics(CArchive& ar, int v)
{
    const double gw = arn::CCase::GetGanmaW();
    ar << (v < 455 ? arn::RoundValue(gw, 3) : gw) << int32_t(arn::CCase::GetNU0());
    if (v >= 300) {
        ar << int32_t(arn::CCase::GetNoCalcUoverGeo());
        for (int i = 0; i < 6; ++i)
            ar << arn::CCase::GetAnchorCondition(i);
    }
    if (v >= 390)
        ar << arn::CCase::GetGalUnit() << int32_t(arn::CCase::GetKyMinusTo0());
}

void LoadCaseStatics(CArchive& ar, int v)
{
    double gw = 0;
    int32_t nu0 = 0;
    ar >> gw >> nu0;
    arn::CCase::SetGanmaW(gw);
    arn::CCase::SetNU0(nu0);
    if (v >= 300) {
        int32_t noU = 0;
        ar >> noU; // never kept: U above the ground is always computed after a load
        arn::CCase::SetNoCalcUoverGeo(0);
        for (int i = 0; i < 6; ++i) {
            double a = 0;
            ar >> a;
            arn::CCase::SetAnchorCondition(i, a);
        }
    }
    if (v >= 390) {
        double gal = 0;
        int32_t ky = 0;
        ar >> gal >> ky;
        arn::CCase::SetGalUnit(gal);
        arn::CCase::SetKyMinusTo0(ky);
    }
}

} // namespace

CString CSiteFile::RefusedMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString()
        + QStringLiteral("'を開くことができません。\nTarviscoが読み込めるファイル形式ではありません。"));
}

CString CSiteFile::TruncatedMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString()
        + QStringLiteral(
            "'を開くことができません。\nファイルが途中で切れています。最後まで保存されていない可能性があります。"));
}

CString CSiteFile::UnreadableMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString()
        + QStringLiteral("'を開くことができません。\nこのファイルを読み取る権限があるかを確認してください。"));
}

CString CSiteFile::EmptyFileMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString()
        + QStringLiteral("'は空のファイルです。\n現場のデータが含まれていないため開けません。"));
}

void CSiteFile::StorePictureSettings(CArchive& ar, const CPictureSettings& p, int v)
{
    if (v < 350)
        return;
    ar << p.path << p.show << p.transparent << p.alpha << p.mode << p.scale;
    for (const arn::CDPoint& c : p.corner)
        ar << c.x << c.y;
}

void CSiteFile::LoadPictureSettings(CArchive& ar, CPictureSettings& picture, int v)
{
    if (v < 350)
        return;
    CPictureSettings p;
    ar >> p.path;
    if (fw::CP932Length(p.path) > kMaxPicturePathBytes)
        throw CArchiveException(CArchiveException::badIndex);
    ar >> p.show >> p.transparent >> p.alpha >> p.mode >> p.scale;
    for (arn::CDPoint& c : p.corner)
        ar >> c.x >> c.y;
    picture = p;
}

void CSiteFile::StoreCases(CArchive& ar, const CSiteRef& site, int v)
{
    ar << int32_t(site.cases.size());
    for (CSiteCase* p : site.cases) {
        CSiteCase& sc = *p;
        arn::CCase& c = *sc.pCase;
        if (!sc.IsInputScreen() && v <= 452) {
            // Files of those versions cannot hold arbitrary loads.
            const std::vector<int> full = c.GetActiveKaju();
            c.SetActiveKaju2(c.GetActiveKajuExclusionArbit(*site.conditions));
            try {
                c.Serialize(ar);
            } catch (...) {
                c.SetActiveKaju2(full);
                throw;
            }
            c.SetActiveKaju2(full);
        } else {
            c.Serialize(ar);
        }
        sc.pArcCase->Serialize(ar);
        if (v >= 200)
            sc.pTansuiArc->Serialize(ar);
        if (v >= 440)
            sc.pTaisakukou->Serialize(ar);
    }
    StoreCaseStatics(ar, v);
}

void CSiteFile::StoreSite(CArchive& ar, const CSiteRef& site, int v)
{
    ar.SetStoreUnicode(false);
    ar << int32_t(v) << CString(arn::kSiteFileMark);
    site.conditions->Serialize(ar);
    site.repeat->Serialize(ar);
    const CSiteCase* active = site.GetActiveCase();
    if (v < 440 && active) {
        active->pTaisakukou->Serialize(ar);
    } else {
        arn::CTaisakukou none;
        none.Serialize(ar);
    }
    site.check->Serialize(ar);
    StoreCases(ar, site, v);
    arn::CUnitFilter::Serialize(ar);
    ar << arn::CSliceList::m_regDist << int32_t(arn::CSliceList::m_bEnRegDist);
    ar << int32_t(arn::CConditionList::GetFitWtoG()) << int32_t(arn::CConditionList::GetHMax());
    ar << int32_t(arn::CUnitFilter::IsEnableSIUnit());
    arn::CSpSlideFace::SerializeStrechStatus(ar);
    site.results->Serialize(ar);
    if (v >= 370)
        site.danmen->Serialize(ar);
    arn::CCase::SerializeStatic(ar);
    StorePictureSettings(ar, *site.picture, v);
    if (v >= 435)
        ar << int32_t(site.GetActiveOrdinaryPosition());
    if (v >= 436)
        ar << arn::CSliceList::m_regMinimumDist;
    if (v >= 461)
        site.cad->Serialize(ar, arn::TarvGetDocVer());
}

void CSiteFile::LoadCases(CArchive& ar, CSite& site, int v)
{
    const int n = arn::LoadCount(ar, kMinCaseBytes);
    std::vector<CSiteCase> cases;
    cases.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        CSiteCase sc;
        sc.pCase->Serialize(ar);
        sc.pArcCase->Serialize(ar);
        if (v >= 392 && sc.pArcCase->IsArcCalcExist()) {
            site.repeat->SetActiveArcCase(sc.pArcCase.get());
            site.repeat->SetActiveCase(sc.pCase.get());
            if (arn::CArcSetRadius* set = site.repeat->GetActiveArcset()) {
                set->SetDataPtr(sc.pCase.get(), site.conditions.get(), sc.pArcCase.get(), site.repeat.get());
                set->SetResultMesh(sc.pArcCase->GetResultMesh());
                set->SetChildReps(&sc.pArcCase->GetChildReps());
            }
            sc.pArcCase->SerialResult(sc.serialResult);
        }
        // The Fs contours are not in the file: drawn again from the stored
        // circles as the search drew them, so the case shows what it showed.
        if (arn::CRepMesh* mesh = sc.pArcCase->GetResultMesh()) {
            const arn::CArcSetRadius* set = site.repeat->GetActiveArcset(sc.pArcCase.get());
            if (!set || set->WhatKind() != arn::CArcSetRadius::kPass2)
                mesh->CreateContour(sc.pArcCase->GetKey());
        }
        if (v >= 200) {
            sc.pTansuiArc->Serialize(ar);
            // The ponded steps' circles are drawn with their own contours,
            // which are no more in the file than the case's.
            sc.pTansuiArc->RemakeConter(sc.pArcCase->GetKey());
        }
        if (v >= 440) {
            sc.pTaisakukou->Serialize(ar);
            sc.pTaisakukou->CreateContours(sc.pArcCase->GetKey());
        }
        if (v < 420)
            sc.pArcCase->ConvertWeakEditLine(sc.pCase->GetActiveShape(arn::kTerrain, *site.conditions));
        if (v < 435)
            sc.pTansuiArc->TakeOverArcCase(*sc.pArcCase);
        cases.push_back(std::move(sc));
    }
    LoadCaseStatics(ar, v);
    site.cases = std::move(cases);
}

SiteLoadResult CSiteFile::LoadSite(
    CArchive& ar, const CPictureSettings& picture, const arn::CCadSetting& cad, const CString& path)
{
    SiteLoadResult result;
    if (ar.BytesLeft() == 0) {
        result.status = SiteLoadStatus::Empty;
        return result;
    }
    const COutsideStatics before = COutsideStatics::Capture();
    // A file whose head was read and that ends before its last record was
    // cut short (a copy or a save that did not finish); one that ends in
    // its head is of another kind.
    bool headRead = false;
    try {
        const int v = arn::LoadSiteHead(ar);
        headRead = true;

        arn::CSpSlideFace::m_bDrawCorrect = false;
        auto site = std::make_unique<CSite>(false);
        site->picture = picture;
        site->cad.Copy(cad);
        site->conditions->Serialize(ar);
        site->repeat->Serialize(ar);
        arn::CTaisakukou siteWorks;
        siteWorks.Serialize(ar);
        site->check->Serialize(ar);
        LoadCases(ar, *site, v);
        if (v < 440)
            for (CSiteCase& sc : site->cases)
                if (!sc.IsInputScreen())
                    sc.pTaisakukou->CopyAll(siteWorks);

        arn::CUnitFilter::Serialize(ar);
        double regDist = 0;
        int32_t enRegDist = 0, fit = 0, hMax = 0, si = 0;
        ar >> regDist >> enRegDist >> fit >> hMax >> si;
        arn::CSliceList::m_regDist = regDist;
        arn::CSliceList::m_bEnRegDist = enRegDist ? 1 : 0;
        arn::CSpSlideFace::SerializeStrechStatus(ar);
        site->results->Serialize(ar);
        if (v >= 370)
            site->danmen->Serialize(ar);
        arn::CCase::SerializeStatic(ar);
        LoadPictureSettings(ar, site->picture, v);
        int32_t active = -1;
        if (v >= 435)
            ar >> active;
        if (v >= 436) {
            double minimumDist = 0;
            ar >> minimumDist;
        }
        // The stored minimum distance never survives a load.
        arn::CSliceList::m_regMinimumDist = 0.001;
        if (v >= 461)
            site->cad.Serialize(ar, v);

        arn::CUnitFilter::EnableSIUnit(si ? 1 : 0);
        arn::CConditionList::SetFitWtoG(fit);
        arn::CConditionList::SetHMax(hMax);
        site->activeCase = site->DocumentIndexOfOrdinary(active);
        arn::CSpSlideFace::m_bDrawCorrect = true;
        result.status = SiteLoadStatus::Loaded;
        result.site = std::move(site);
        return result;
    } catch (const CArchiveException& e) {
        before.Restore();
        if (headRead && e.m_cause == CArchiveException::endOfFile) {
            result.message = TruncatedMessage(path);
            return result;
        }
    } catch (const CException&) {
        before.Restore();
    }
    result.message = RefusedMessage(path);
    return result;
}

CString CSiteFile::SaveFailedMessage(const CString& path)
{
    return CString(QStringLiteral("'") + path.ToQString() + QStringLiteral("'に保存できませんでした。"));
}

bool CSiteFile::SaveSiteFile(const CString& path, const CSiteRef& site, int version, CString& message)
{
    arn::TarvSetDocVer(version);
    bool ok = false;
    try {
        // The target is replaced only by a complete file.
        QSaveFile file(path.ToQString());
        if (file.open(QIODevice::WriteOnly)) {
            {
                CArchive ar(&file, CArchive::store);
                StoreSite(ar, site, version);
            }
            ok = file.commit();
        }
    } catch (const CException&) {
        ok = false;
    }
    arn::TarvSetDocVer(arn::kCurrentDocVer);
    if (!ok)
        message = SaveFailedMessage(path);
    return ok;
}

SiteLoadResult CSiteFile::OpenSiteFile(
    const CString& path, const CPictureSettings& picture, const arn::CCadSetting& cad)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        SiteLoadResult r;
        r.message = UnreadableMessage(path);
        return r;
    }
    CArchive ar(&file, CArchive::load);
    return LoadSite(ar, picture, cad, path);
}
