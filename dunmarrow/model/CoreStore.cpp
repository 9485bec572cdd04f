// The project body: the core's store and load order with the version of
// each element, and the façade's load through a trial read and the
// migrations of older projects.
#include "framework/Archive.h"
#include "framework/MessageBox.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace {

// What the core's version guards count in.
constexpr int kSinceShowInfo = 36;
constexpr int kSincePrintItem = 46;
constexpr int kSinceEsty = 52;
constexpr int kOldWaterGamma = 52;
// The sewer standard of 2006, replaced by that of 2014 on load.
constexpr int kTypeSewer2006 = 1;
constexpr int kTypeSewer2014 = 7;
constexpr UINT kStandardDialogClosed = 0x8066;

// The rest of a loading archive.
QByteArray ReadRest(CArchive& ar)
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const UINT n = ar.Read(chunk, sizeof chunk);
        bytes.append(chunk, int(n));
        if (n < sizeof chunk)
            return bytes;
    }
}

} // namespace

void CCore::Store(CArchive& ar, int version) const
{
    m_PrintInfo.Store(ar, version);
    m_PrintItem.Store(ar, version);
    m_CoreCommon.Store(ar, version);
    m_CoreLiquid.Store(ar, version);
    m_CoreHazard.Store(ar, version);
    m_CoreMeasure.Store(ar, version);
    m_GeoMap.Store(ar, version);
    m_EstyManager.Store(ar, version);
    m_ShowInfo.Store(ar, version);
}

void CCore::Load(CArchive& ar, int version)
{
    if (version >= kSinceShowInfo)
        m_PrintInfo.Load(ar, version);
    if (version >= kSincePrintItem)
        m_PrintItem.Load(ar, version);
    m_CoreCommon.Load(ar, version);
    m_CoreLiquid.Load(ar, version, GetType());
    m_CoreHazard.Load(ar, version);
    m_CoreMeasure.Load(ar, version, GetType());
    m_GeoMap.Load(ar, version);
    m_GeoMap.PreCalc(m_CoreCommon.m_PrmMap.m_nZone);
    if (version >= kSinceEsty)
        m_EstyManager.Load(ar, version);
    m_ShowInfo.Load(ar, version);
}

void CManageCore::StoreCore(CArchive& ar, int version)
{
    m_Core.Store(ar, version);
    m_Data.Store(ar, version);
    m_Core.m_CoreMeasure.StoreMixing(ar, version);
}

void CManageCore::PrepareForLoad(CCore& target)
{
    // What the file does not carry keeps what the open project holds
    // (display and print choices, the estimate of files before version 52);
    // the rest starts as a new project would.
    const tagSHOWINFO show = m_Core.m_ShowInfo;
    const tagPRINTINFO print = m_Core.m_PrintInfo;
    const tagPRINTITEM items = m_Core.m_PrintItem;
    auto esty = std::make_unique<CEstyManager>();
    esty->Copy(&m_Core.m_EstyManager);

    target.Init();
    target.m_CoreHazard.m_DataZoning.Copy(&m_Data.m_zoning);
    const CDataLegend legend = SystemConfig::GetSysLegend();
    target.m_CoreCommon.m_PrmMap.m_nZone = legend.m_nSingle0;
    target.m_GeoMap.PreCalc(legend.m_nSingle0);
    target.m_CoreLiquid.m_DataLegend.Copy(&legend);

    target.m_ShowInfo = show;
    target.m_PrintInfo = print;
    target.m_PrintItem = items;
    target.m_EstyManager.Copy(esty.get());
}

void CManageCore::LoadCore(CArchive& ar, int version)
{
    if (version > CURRENT_VERSION)
        throw CArchiveException(CArchiveException::badSchema);
    QByteArray body = ReadRest(ar);

    // A trial read into a scratch core and scratch reference options: a
    // damaged body throws here, and the open project stays as it was.
    {
        auto scratch = std::make_unique<CCore>();
        PrepareForLoad(*scratch);
        auto data = std::make_unique<CData>();
        QBuffer buffer(&body);
        buffer.open(QIODevice::ReadOnly);
        CArchive trial(&buffer, CArchive::load);
        scratch->Load(trial, version);
        data->Load(trial, version);
        scratch->m_CoreMeasure.LoadMixing(trial, version);
    }

    // The same bytes again, now into the project: prepared the same way,
    // they read the same.
    PrepareForLoad(m_Core);
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    CArchive real(&buffer, CArchive::load);
    m_Core.Load(real, version);
    m_Data.Load(real, version);
    m_Core.m_CoreMeasure.LoadMixing(real, version);
    AfterLoad(version);
}

void CManageCore::AfterLoad(int version)
{
    CPrmQuake& quake = m_Core.m_CoreCommon.m_PrmQuake;
    CPrmAnalyzeArray& points = m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    if (version < kOldWaterGamma) {
        m_Core.m_CoreMeasure.SetWaterGamma(quake.gmw);
        if (quake.IsEpochCalcDogi())
            points.OnbDiluvial();
    }
    CalcLiquidAll(false, true);
    // Only the sand-compaction-pile result is kept in the file: the gravel
    // drains and the walls are designed again from their stored inputs, so
    // that a reopened project shows and prints what was saved.
    for (const auto& c : m_Core.m_CoreMeasure.m_CaseArray)
        c->CalcMeasure(&points, &m_Core.m_CoreCommon, &m_Data, &m_Core.m_EstyManager);

    if (quake.type != kTypeSewer2006)
        return;
    AfxMessageBox(u"「下水道施設の耐震対策指針と解説 平成18年」は「平成26年」に変更されます。"
                  u"読み込んだ後は設定の確認を行ってください。",
        MB_OK);
    CStringArray names;
    CheckLiquidAll(false, names);
    if (names.GetSize() > 0) {
        CString text(u"以下の解析地点の指定値が解除されます。\n");
        for (int i = 0; i < names.GetSize(); ++i)
            text += names.GetAt(i) + u"\n";
        AfxMessageBox(text, MB_OK);
    }
    const double gmw = quake.gmw;
    quake.Init();
    quake.SetModify(true);
    quake.type = kTypeSewer2014;
    quake.gmw = gmw;
    quake.ChangedDefault();
    m_Core.ChangeReference();
    m_Core.m_CoreLiquid.Clear();
    CalcLiquidAll(true, false);
    m_Core.m_CoreMeasure.m_CaseArray.RecalcParameters(
        kStandardDialogClosed, &points, &m_Core.m_CoreCommon, &m_Data, &m_Core.m_EstyManager);
}
