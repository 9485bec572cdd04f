// The two CAD sheets of the shipped sample as a person makes them: the
// section from "ファイル" → "データ互換" → "CADデータ形式" → "保存" and the
// safety cross-section from the result list's "単断面（１ケース）", with
// every layer ticked, the paper and scale chosen in their combo boxes.
// ezdxf reads what was written: every layer's entities lie inside the inner
// frame, the soil-constant and result tables' texts keep to their columns,
// and a paper too small for the section at the scale refuses it.
#include "SlopeJob.h"

#include "cad/CadExport2Dlg.h"
#include "cad/SaftyDanmenCad2Dlg.h"
#include "common/DxfDump.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/CadSetting.h"

#include <QFile>
#include <QFileInfo>

namespace {

class CadSheetsJob : public SlopeJobTest
{
protected:
    // Paper and scale chosen as a person chooses them, every layer on,
    // then "CAD出力".
    static void LayOutAndSave(CDialog& d, int paper, int scale, int allOn, const char* shot)
    {
        testsupport::WindowDriver w(d);
        w.Choose(CCadExport2Dlg::IDC_PAPER, paper);
        w.Choose(CCadExport2Dlg::IDC_SCALE, scale);
        w.Click(allOn);
        GrabDialog(d, QString::fromLatin1(shot));
        w.Click(IDOK);
    }
    // The section sheet of the designated-slip case; false when nothing
    // was written.
    void SectionSheet(int paper, int scale, const QString& path)
    {
        m_frame->ActivateCaseAt(1);
        m_fileAnswers.push_back(path);
        Answer({{CCadExport2Dlg::IDD,
            [=](CDialog& d) { LayOutAndSave(d, paper, scale, CCadExport2Dlg::IDC_ALL_ON, "cad-sheet-section.png"); }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"保存"}));
        m_script = nullptr;
    }
    // The safety cross-section of the designated-slip case's row of the
    // result list.
    void SafetySheet(int paper, int scale, const QString& path)
    {
        m_frame->ActivateCaseAt(1);
        m_fileAnswers.push_back(path);
        Answer({{CSaftyItiranDlg::IDD,
                    [](CDialog& d) {
                        static_cast<CSaftyItiranDlg&>(d).Grid().UserMoveTo(1, 1);
                        d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_DANMEN_ONE, 0);
                        d.EndDialog(IDCANCEL);
                    }},
            {CSaftyDanmenCad2Dlg::IDD, [=](CDialog& d) {
                 LayOutAndSave(d, paper, scale, CSaftyDanmenCad2Dlg::IDC_ALL_ON, "cad-sheet-safety.png");
             }}});
        ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"印刷", u"指定すべり(&P)..."}));
        m_script = nullptr;
    }
    static QStringList Outside(const QJsonObject& dump)
    {
        const arn::CCadSetting layers;
        return testsupport::DxfLayersOutside(
            dump, layers.GetLayerSetting(arn::CCadSetting::kLayerBorder)->m_layerName.ToQString());
    }
    // The texts of a table's layer that run over another or over their
    // column's lines.
    static QStringList TableCrossing(const QJsonObject& dump, int layer)
    {
        const arn::CCadSetting layers;
        return testsupport::DxfTextsCrossing(dump, layers.GetLayerSetting(layer)->m_layerName.ToQString());
    }
    static bool Holds(const QJsonObject& dump, const char* layer)
    {
        return !dump[QStringLiteral("entities")].toObject()[QLatin1String(layer)].toObject().isEmpty();
    }
    static void KeepForALook(const QString& path)
    {
        if (const QByteArray dir = qgetenv("VELKO_SHOT_DIR"); !dir.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(dir) + QStringLiteral("/") + QFileInfo(path).fileName());
    }
};

} // namespace

TEST_F(CadSheetsJob, BothSheetsOfTheSampleLieInsideTheFrameOfThePaperChosen)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    // Paper A1 at 1:100 (the combos' second and fourth lines), where the
    // lower stratum ran below the paper's edge; A2 at 1:200, A3 at 1:500.
    const struct
    {
        int paper, scale;
        const char* name;
    } sheets[] = {{1, 3, "A1-100"}, {2, 2, "A2-200"}, {3, 1, "A3-500"}};
    const struct
    {
        bool safety;
        const char *file, *layer;
    } kinds[] = {{false, "section", "STRATUM-POLY"}, {true, "safety", "TABLE"}};
    for (const auto& s : sheets)
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.file) + " " + s.name);
            const QString path
                = m_dir.filePath(QStringLiteral("%1-%2.dxf").arg(QLatin1String(k.file), QLatin1String(s.name)));
            ExpectBox(QStringLiteral("CAD出力が完了"));
            if (k.safety)
                ASSERT_NO_FATAL_FAILURE(SafetySheet(s.paper, s.scale, path));
            else
                ASSERT_NO_FATAL_FAILURE(SectionSheet(s.paper, s.scale, path));
            ASSERT_TRUE(QFile::exists(path));
            KeepForALook(path);
            const QJsonObject dump = testsupport::DxfDump(path);
            EXPECT_TRUE(Holds(dump, k.layer) && Holds(dump, "RULER-TEXT") && Holds(dump, "FRAME"));
            const QStringList outside = Outside(dump);
            EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char(' ')).toStdString();
            // The unit heads "(kN/m3)" and the values "18.00" are wider than
            // their columns at full width.
            const QStringList crossing = TableCrossing(dump, arn::CCadSetting::kLayerSoilTable);
            EXPECT_TRUE(crossing.isEmpty()) << crossing.join(QLatin1Char('\n')).toStdString();
            // The result table's force unit "kN/m" and its values are wider
            // than their columns at full width.
            if (k.safety) {
                const QStringList result = TableCrossing(dump, arn::CCadSetting::kLayerTable);
                EXPECT_TRUE(result.isEmpty()) << result.join(QLatin1Char('\n')).toStdString();
            }
        }
    for (const CMessageBoxRecorder::Entry& e : m_boxes.Entries())
        EXPECT_TRUE(QString(e.text).startsWith(QStringLiteral("CAD出力が完了"))) << QString(e.text).toStdString();
}

// The sample's drawing range is 80 m across (x -10 to 70), 50 m high: A4
// at 1:200 is 59.4 m wide, and "CAD出力" refuses both sheets with the scale
// that fits, asking for no file. At 1:500 (font scale 2.5 m) the range and
// its ruler's values (2.5 m off, two cells of 1.25 m to the left, one to
// the right) take 86.25 m of the 143.5 m inside the frame, and 50 m with
// the values under it (2.5 m and three cells: 6.25 m) and half a cell
// above take 56.9 m of the 90 m under the title's room.
TEST_F(CadSheetsJob, APaperTooSmallAtTheScaleIsRefusedWithTheScaleThatFits)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    const QString section = m_dir.filePath(QStringLiteral("section.dxf"));
    const QString safety = m_dir.filePath(QStringLiteral("safety.dxf"));
    ExpectBox(QStringLiteral("断面図がこの用紙に縮尺 1:200 では収まりません。\n縮尺 1:500 を選んでください。"));
    ASSERT_NO_FATAL_FAILURE(SectionSheet(4, 2, section));
    ExpectBox(QStringLiteral("断面図がこの用紙に縮尺 1:200 では収まりません。\n縮尺 1:500 を選んでください。"));
    ASSERT_NO_FATAL_FAILURE(SafetySheet(4, 2, safety));
    EXPECT_TRUE(m_fileRequests.empty());
    EXPECT_FALSE(QFile::exists(section));
    EXPECT_FALSE(QFile::exists(safety));
    ASSERT_EQ(m_boxes.Count(), 2);
    for (const CMessageBoxRecorder::Entry& e : m_boxes.Entries())
        EXPECT_EQ(QString(e.text), m_expectedBoxes.front());
}

// The slice layer ticked alone in the layer grid (with the frame), every
// other box cleared: the sheet holds the slices of the designated slip and
// the frame, and the table layer nothing (the section sheet has no table
// of its own: its item is greyed in the grid).
TEST_F(CadSheetsJob, ALayerTickedInTheGridHoldsItsFigures)
{
    ASSERT_NO_FATAL_FAILURE(OpenSample());
    m_frame->ActivateCaseAt(1);
    const QString path = m_dir.filePath(QStringLiteral("slices.dxf"));
    m_fileAnswers.push_back(path);
    ExpectBox(QStringLiteral("CAD出力が完了"));
    Answer({{CCadExport2Dlg::IDD, [](CDialog& d) {
                 testsupport::WindowDriver w(d);
                 w.Choose(CCadExport2Dlg::IDC_PAPER, 1);
                 w.Choose(CCadExport2Dlg::IDC_SCALE, 3);
                 w.Click(CCadExport2Dlg::IDC_ALL_OFF);
                 CSpread7& grid = static_cast<CCadExport2Dlg&>(d).LayerGrid();
                 for (int layer :
                     {arn::CCadSetting::kLayerSlice, arn::CCadSetting::kLayerTable, arn::CCadSetting::kLayerBorder})
                     grid.UserPress(CCadExport2Dlg::kColOutput, layer + 1);
                 w.Click(IDOK);
             }}});
    ASSERT_NO_FATAL_FAILURE(Menu({u"ファイル(&F)", u"データ互換", u"CADデータ形式", u"保存"}));
    m_script = nullptr;
    ASSERT_TRUE(QFile::exists(path));
    const QJsonObject entities = testsupport::DxfDump(path)[QStringLiteral("entities")].toObject();
    EXPECT_GE(entities[QStringLiteral("SLICE")].toObject()[QStringLiteral("LWPOLYLINE")].toInt(), 2)
        << "the slices' boundaries";
    // The tables' layer holds the safety factor's texts alone.
    for (const QString& kind : entities[QStringLiteral("TABLE")].toObject().keys())
        EXPECT_EQ(kind, QStringLiteral("TEXT"));
    EXPECT_TRUE(entities.contains(QStringLiteral("FRAME")));
    EXPECT_FALSE(entities.contains(QStringLiteral("TOPO"))) << "a box left clear";
}
