#include "dialogs/input/HanSettei.h"

#include "framework/Archive.h"
#include "framework/MessageBox.h"

namespace {
const char16_t* const kMagic = u"TARVISCO_HANSETTEI";
constexpr int kVersion = 100;
} // namespace

CHanSettei::CHanSettei() { SetDefault(); }

void CHanSettei::SetDefault()
{
    // Square frames of 150 to 600 mm beams at the spacings usual for them.
    static constexpr double kBeam[kSections] = {0.15, 0.2, 0.2, 0.3, 0.3, 0.4, 0.4, 0.5, 0.5, 0.6};
    static constexpr double kSpan[kSections] = {1.5, 1.5, 2.0, 2.0, 2.5, 2.5, 3.0, 3.0, 4.0, 4.0};
    for (int i = 0; i < kSections; ++i) {
        Section& s = m_sections[size_t(i)];
        s.name.Format(u"%.0f×%.0f", kBeam[i] * 1000.0, kBeam[i] * 1000.0);
        s.width = kBeam[i];
        s.height = kBeam[i];
        s.span = kSpan[i];
    }
    static const char16_t* const kFrame[kWeights]
        = {u"コンクリート", u"鉄筋コンクリート", u"モルタル", u"プレキャスト", u"鋼製", u"", u"", u"", u"", u""};
    static constexpr double kFrameValue[kWeights] = {23.0, 24.5, 21.0, 24.5, 77.0, 0, 0, 0, 0, 0};
    static const char16_t* const kFiller[kWeights]
        = {u"土砂", u"砕石", u"栗石", u"コンクリート", u"植生土のう", u"", u"", u"", u"", u""};
    static constexpr double kFillerValue[kWeights] = {18.0, 20.0, 20.0, 23.0, 16.0, 0, 0, 0, 0, 0};
    for (int i = 0; i < kWeights; ++i) {
        m_weights[0][size_t(i)] = Weight {CString(kFrame[i]), kFrameValue[i]};
        m_weights[1][size_t(i)] = Weight {CString(kFiller[i]), kFillerValue[i]};
    }
}

BOOL CHanSettei::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << CString(kMagic) << int32_t(kVersion);
        for (const Section& s : m_sections)
            ar << s.name << s.width << s.height << s.span;
        for (const auto& table : m_weights)
            for (const Weight& w : table)
                ar << w.name << w.value;
        return TRUE;
    }
    CString magic;
    ar >> magic;
    if (magic != CString(kMagic)) {
        AfxMessageBox(CString(u"ファイル形式が正しくありません。このファイルは読み込めませんでした。"), MB_OK);
        return FALSE;
    }
    int32_t version = 0;
    ar >> version;
    // Read into a copy so that a file cut short leaves the settings whole.
    auto sections = m_sections;
    auto weights = m_weights;
    for (Section& s : sections)
        ar >> s.name >> s.width >> s.height >> s.span;
    for (auto& table : weights)
        for (Weight& w : table)
            ar >> w.name >> w.value;
    m_sections = sections;
    m_weights = weights;
    return TRUE;
}
