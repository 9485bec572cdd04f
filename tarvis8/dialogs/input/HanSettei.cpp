/*
 * Supplies the default rows of the slope-frame settings and moves all of them through an archive.
 * CHanSettei fills its tables on construction, and its Serialize passes the archive to one record
 * after another, so the field order in the records and the table order here together make the file
 * layout. The storing and loading branches must change in step.
 */
#include "dialogs/input/HanSettei.h"

#include "framework/Archive.h"
#include "framework/MessageBox.h"
#include "outside/arninput/UnitFilter.h"

namespace {
const char16_t* const kHanMagic = u"TARVISCO_WAKUJUURYO_SETTEI_FILE_VELKO_DEVELOPMENT_CORP";
constexpr int32_t kHanVersion = 100;
} // namespace

void CDataSunpou::Set(double width, double height, double effHeight, const CString& note)
{
    m_dWidth = width;
    m_dHeight = height;
    m_dEffHeight = effHeight;
    m_strNote = note;
}

BOOL CDataSunpou::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dWidth << m_dHeight << m_dEffHeight << m_strNote;
    else
        ar >> m_dWidth >> m_dHeight >> m_dEffHeight >> m_strNote;
    return TRUE;
}

void CDataJuuryo::Set(const CString& name, double tf, double kn)
{
    m_strName = name;
    m_dTf = tf;
    m_dKn = kn;
}

// GetValue and SetValue follow the same switch, so a value set under one unit system does not
// reach the other: SetValue(21) with SI units leaves m_dTf at its old figure.
double CDataJuuryo::GetValue() const { return arn::CUnitFilter::IsEnableSIUnit() ? m_dKn : m_dTf; }

void CDataJuuryo::SetValue(double value)
{
    if (arn::CUnitFilter::IsEnableSIUnit())
        m_dKn = value;
    else
        m_dTf = value;
}

BOOL CDataJuuryo::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_dTf << m_dKn;
    else
        ar >> m_strName >> m_dTf >> m_dKn;
    return TRUE;
}

CHanSettei::CHanSettei() { SetDefault(); }

void CHanSettei::SetDefault()
{
    SetDefaultSunpou();
    SetDefaultJuuryo(0);
    SetDefaultJuuryo(1);
}

void CHanSettei::SetDefaultSunpou()
{
    struct Row
    {
        const char16_t* note;
        double width, height, effHeight;
    };
    static const Row rows[6] = {
        {u"標準枠スパン　1.150m×1.150m", 150, 150, 105},
        {u"標準枠スパン　1.200m×1.200m", 200, 200, 155},
        {u"標準枠スパン　2.000m×2.000m", 300, 300, 235},
        {u"標準枠スパン　2.000m×2.000m", 400, 400, 315},
        {u"標準枠スパン　3.000m×3.000m", 500, 500, 410},
        {u"標準枠スパン　3.000m×3.000m", 600, 600, 510},
    };
    for (int i = 0; i < kSections; ++i) {
        CDataSunpou& s = m_Sunpou[size_t(i)];
        // Each row is blanked first, so restoring also clears whatever was entered in rows 7 to
        // 10, which have no default.
        s = CDataSunpou();
        if (i < 6)
            s.Set(rows[i].width, rows[i].height, rows[i].effHeight, CString(rows[i].note));
    }
}

void CHanSettei::SetDefaultJuuryo(int kind)
{
    // Another kind would index outside the two tables, so it changes nothing.
    if (kind != 0 && kind != 1)
        return;
    struct Row
    {
        const char16_t* name;
        double tf, kn;
    };
    static const Row rows[2][4] = {
        {{u"モルタル", 2.1, 21.0}, {u"モルタル＋鉄筋", 2.3, 23.0}, {u"コンクリート", 2.3, 23.0},
            {u"コンクリート＋鉄筋", 2.45, 24.5}},
        {{u"植生基材", 1.4, 14.0}, {u"植生土のう", 1.8, 18.0}, {u"モルタル", 2.1, 21.0}, {u"コンクリート", 2.3, 23.0}},
    };
    for (int i = 0; i < kWeights; ++i) {
        CDataJuuryo& w = m_Juuryo[size_t(kind)][size_t(i)];
        w = CDataJuuryo();
        if (i < 4)
            w.Set(CString(rows[kind][i].name), rows[kind][i].tf, rows[kind][i].kn);
    }
}

BOOL CHanSettei::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << CString(kHanMagic) << kHanVersion;
        for (CDataSunpou& s : m_Sunpou)
            s.Serialize(ar);
        for (auto& table : m_Juuryo)
            for (CDataJuuryo& w : table)
                w.Serialize(ar);
        return TRUE;
    }
    CString magic;
    ar >> magic;
    if (magic != CString(kHanMagic)) {
        AfxMessageBox(CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"), MB_OK);
        return FALSE;
    }
    // Every version is read in the one layout.
    int32_t version = 0;
    ar >> version;
    // Read into a copy so that a file cut short leaves the settings whole.
    CHanSettei read(*this);
    // The file holds no record counts: the loops take 10 sections and 2 x 10 weights from the
    // array sizes. Changing kSections or kWeights would make existing files read out of step.
    for (CDataSunpou& s : read.m_Sunpou)
        s.Serialize(ar);
    for (auto& table : read.m_Juuryo)
        for (CDataJuuryo& w : table)
            w.Serialize(ar);
    Copy(read);
    return TRUE;
}
