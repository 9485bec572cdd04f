// The CAD output of the detail dialog's figures: the button of the figure
// page, the drawing on the sheet and the file written.
#include "ViewFixture.h"
#include "common/WindowDriver.h"
#include "app/AppSystemData.h"
#include "cad/CadExport2Dlg.h"
#include "cad/CadLayers.h"
#include "cad/CadOutput.h"
#include "dialogs/input/SetCadParamConditionDlg.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "dialogs/result/CalcSafetyRateDlg.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "framework/CodePage.h"
#include "framework/FileDialog.h"
#include "framework/ui/controls/ComboBox.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/cadwriter/CadWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

// The entities of a DXF file by kind, and the texts of its TEXT entities.
std::map<QByteArray, int> SliceRuCadEntities(const QString& path, std::vector<QString>& texts)
{
    QFile file(path);
    std::map<QByteArray, int> entities;
    // A file that cannot be opened gives an empty map and no texts, so the caller's counts come
    // out as 0 and its expectations fail there.
    if (!file.open(QIODevice::ReadOnly))
        return entities;
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray entity;
    // DXF is a sequence of line pairs, a group code and then its value, hence the step of two. The
    // bound i + 1 drops an unpaired last piece, such as the empty one after the final newline;
    // trimmed() also removes a carriage return.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QByteArray value = lines[i + 1].trimmed();
        // Code 0 opens a new record, and the name stays in entity until the next code 0.
        // Structural records such as SECTION and EOF are counted too; the callers look up only the
        // kinds they need.
        if (code == 0) {
            ++entities[value];
            entity = value;
        }
        // Code 1 also carries strings outside TEXT, for example header values, so the record it
        // belongs to has to be checked.
        if (code == 1 && entity == "TEXT")
            texts.push_back(fw::FromCP932(value));
    }
    return entities;
}

} // namespace

TEST_F(ViewTest, SliceRuCadOutputWritesBothFiguresAndKeepsTheFolderAndType)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    // The case needs the seismic state as well, with its own target factor as the second entry of
    // m_PFs, so that the seismic radio button chosen below has figures to show.
    c->SetQuake(1);
    c->m_Kh = 0.1;
    c->m_PFs = {1.5, 1.1};
    auto* circle = static_cast<arn::CSpSlideFace*>(Cl().CreateShape(arn::kSlideFace, CString(u"円弧")));
    // Centre (35, 32) and radius 29 cut the slope of AddSlope from crest to foot: at y = 20 the
    // left side is at x = 35 - sqrt(841 - 144), about 8.6, and at y = 5 the right side is at x =
    // 35 + sqrt(841 - 729), about 45.6.
    circle->SetOR(35, 32, 29);
    // SlopeCase(1) left the case on the polyline slip face. The circle was created last, so the
    // last index selects it; without this the file would hold no ARC for the check at the end.
    c->SetActive(arn::kSlideFace, Cl().GetShapeSize(arn::kSlideFace) - 1);
    arn::CSliceList slices;
    // These slices are built apart from the dialog and serve as the yardstick for the line counts
    // on the sheet and in the file.
    slices.SetSliceArray(Cl(), *c);
    ASSERT_GT(slices.GetSize(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ケース1.dxf"));
    FileDialogRequest asked;
    // The handler stands in for the file dialog and captures locals by reference, so the previous
    // one must be put back before this test returns.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest& r, CString& chosen) {
        asked = r;
        chosen = CString(path);
        return IDOK;
    });
    CAppSystemData& system = m_app->GetSystemData();
    // Upper case on purpose: the proposed file name takes this extension as it stands, while the
    // filter lookup compares exactly and falls back to entry 1. After the output the extension of
    // the chosen path, "dxf", replaces it.
    system.m_strDefaultCad = CString(u"DXF");
    std::vector<UINT> opened;
    int quake = -1;
    bool cadShown = false;
    // The script runs for each dialog and is entered again while the first call is still active:
    // the detail dialog's button opens the CAD dialog modally, the inner call closes that one, and
    // only then does the outer call go on to end the detail dialog.
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CSliceRuCadDlg::IDD) {
            auto& cad = static_cast<CSliceRuCadDlg&>(d);
            quake = cad.m_nQuake;
            // Always 1:100 on opening; the sheet has both figures, a line
            // per slice boundary and the Ru curve on the slice layer.
            EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(CSliceRuCadDlg::IDC_SCALE))->GetCurSel(), 3);
            EXPECT_EQ(cad.GetCad().Scale(), 100);
            int lines = 0, titles = 0;
            for (const CadFigure& f : cad.GetCad().Figures()) {
                const CadLayer* layer = cad.GetCad().LayerOf(f.layer);
                ASSERT_NE(layer, nullptr);
                if (f.kind == CadFigure::Polyline && layer->name == CString(u"SLICE"))
                    ++lines;
                if (f.kind == CadFigure::Text
                    && (f.text == CString(u"スライス分割図") || f.text == CString(u"有効抵抗力図")))
                    ++titles;
            }
            // The inner boundaries and the Ru curve; an end boundary of no
            // height is no line.
            EXPECT_GE(lines, slices.GetSize());
            // With 10 slices there are 9 inner boundaries and the Ru curve, so 10 lines at least;
            // two end boundaries with some height make 12 at most.
            EXPECT_LE(lines, slices.GetSize() + 2);
            EXPECT_EQ(titles, 2);
            // A new scale composes the sheet again.
            auto* scale = static_cast<CComboBox*>(d.GetDlgItem(CSliceRuCadDlg::IDC_SCALE));
            scale->SetCurSel(4);
            // Setting the selection from code sends no notification, as in Windows, so the change
            // message a user would cause is sent by hand.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(CSliceRuCadDlg::IDC_SCALE, CBN_SELCHANGE), 0);
            EXPECT_EQ(cad.GetCad().Scale(), 50);
            GrabDialog(d, QStringLiteral("slice-ru-cad.png"));
            const QStringList clipped = testsupport::ClippedTexts(d.Widget());
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // The code below casts to the detail dialog, so the CAD dialog must not reach it.
            return;
        }
        auto& dlg = static_cast<CCalcSafetyRateDlg&>(d);
        // The button belongs to the figure page.
        EXPECT_FALSE(d.GetDlgItem(CResultDetailDlg::IDC_SLICE_CAD)->IsWindowVisible());
        dlg.ShowPage(1);
        EXPECT_TRUE(d.GetDlgItem(CResultDetailDlg::IDC_SLICE_CAD)->IsWindowVisible());
        GrabDialog(d, QStringLiteral("safetyrate-figure-buttons.png"));
        // CheckDlgButton sets a single button and leaves the rest of its radio group alone, so
        // both buttons are set explicitly.
        d.CheckDlgButton(CResultDetailDlg::IDC_NORMAL, 0);
        d.CheckDlgButton(CResultDetailDlg::IDC_SEISMIC, 1);
        cadShown = true;
        d.SendMessage(WM_COMMAND, CResultDetailDlg::IDC_SLICE_CAD, 0);
        d.EndDialog(IDCANCEL);
    };
    CCalcSafetyRateDlg detail;
    detail.SetCase(c, &Cl());
    detail.DoModal();
    SetFileDialogHandler(previous);
    m_script = nullptr;
    ASSERT_TRUE(cadShown);
    EXPECT_EQ(opened, (std::vector<UINT> {CCalcSafetyRateDlg::IDD, CSliceRuCadDlg::IDD}));
    EXPECT_EQ(quake, 2) << "the seismic radio button chooses the seismic figures";
    EXPECT_EQ(asked.fileName, CString(u"ケース1.DXF")) << "the case's name, of the type last used";
    EXPECT_EQ(asked.filterIndex, 1) << "an upper-case type is not one of the named ones";
    EXPECT_EQ(m_boxes.LastText(), CString(u"CAD出力が完了しました"));
    EXPECT_EQ(system.m_strDefaultCad, CString(u"dxf"));
    EXPECT_EQ(system.m_strLastExport, arn::GetFileDirectory(CString(path)));

    std::vector<QString> texts;
    const std::map<QByteArray, int> entities = SliceRuCadEntities(path, texts);
    // count() comes before at() because at() throws for a kind the file does not contain; this way
    // a missing kind compares as 0 and the other checks still run.
    EXPECT_GE(entities.count("LWPOLYLINE") ? entities.at("LWPOLYLINE") : 0, slices.GetSize() + 2)
        << "the slices, the axes and the Ru curve";
    EXPECT_EQ(entities.count("ARC") ? entities.at("ARC") : 0, 1) << "the slip circle";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("有効抵抗力図")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("Ru(kN/m)")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("スライス分割図")), 1);
}

TEST_F(ViewTest, SliceRuCadOutputCancelledOrRefusedKeepsTheDefaults)
{
    Start();
    arn::CCase* c = SlopeCase(1);
    ASSERT_NE(c, nullptr);
    CAppSystemData& system = m_app->GetSystemData();
    // Both defaults differ from what the refused path would give, so a store made by mistake would
    // show.
    system.m_strDefaultCad = CString(u"sfc");
    system.m_strLastExport = CString(u"/before/");
    QTemporaryDir dir;
    CString chosen;
    // One handler serves both halves of the test: an empty path stands for Cancel, any other is
    // chosen with OK.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest&, CString& path) {
        path = chosen;
        return chosen.IsEmpty() ? IDCANCEL : IDOK;
    });
    // They start non-empty, so finding them empty later proves that the script ran and read the
    // dialog's own values.
    CString folder(u"x"), written(u"x");
    m_script = [&](CDialog& d) {
        auto& cad = static_cast<CSliceRuCadDlg&>(d);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        // A negative modal result means the dialog is still open, and DoModal would not return
        // without EndDialog. When the file dialog was cancelled, IDOK has already closed it, and
        // its result must not be overwritten.
        if (d.GetModalResult() < 0) // a refused file keeps the dialog open
            d.EndDialog(IDCANCEL);
        folder = cad.m_strFolder;
        written = cad.m_strPath;
    };
    // A DWG file is refused by the writer: nothing is written or kept.
    chosen = CString(dir.filePath(QStringLiteral("x.dwg")));
    CSliceRuCadDlg refused;
    refused.SetConditionList(&Cl(), c);
    arn::CCadSetting setting;
    setting.DefaultLayer();
    refused.SetCadSetting(&setting);
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_NE(m_boxes.LastText(), CString(u"CAD出力が完了しました"));
    EXPECT_FALSE(QFile::exists(QString(chosen)));
    // The file dialog cancelled: IDOK with nothing written, as the
    // opener expects.
    chosen.Empty();
    CSliceRuCadDlg cancelled;
    cancelled.SetConditionList(&Cl(), c);
    cancelled.SetCadSetting(&setting);
    EXPECT_EQ(cancelled.DoModal(), IDOK);
    EXPECT_TRUE(folder.IsEmpty());
    EXPECT_TRUE(written.IsEmpty());
    // Nothing written: the last folder and type stay.
    cancelled.StoreDefaults(system);
    EXPECT_EQ(system.m_strLastExport, CString(u"/before/"));
    EXPECT_EQ(system.m_strDefaultCad, CString(u"sfc"));
    SetFileDialogHandler(previous);
    m_script = nullptr;
}

TEST(SliceRuCadDlgTest, TheFileTypeFollowsTheLastExtensionExactly)
{
    const struct
    {
        // Only the four lower-case names have an entry of their own; a different case, a trailing
        // space, an unknown type and no type at all lead to entry 1.
        const char16_t* ext;
        int index;
    } rows[] = {{u"dwg", 2}, {u"dxf", 3}, {u"sfc", 4}, {u"p21", 5}, {u"cfv", 1}, {u"DXF", 1}, {u"", 1}, {u"dxf ", 1}};
    for (const auto& r : rows)
        EXPECT_EQ(CSliceRuCadDlg::FileTypeIndex(CString(r.ext)), r.index) << QString(CString(r.ext)).toStdString();
}

TEST(CadOutputTest, RuPitchAndACaseWithoutSlices)
{
    // Ru from -35 to 140 in 8 divisions: a step of 21.875, pitch 50; a
    // step of exactly 20 also takes 50.
    const std::pair<double, double> pitches[]
        = {{175.0 / 8, 50}, {20, 50}, {0.5, 1}, {0, 1}, {1.5, 2}, {4e6, 5e6}, {6e6, 1e7}};
    // The rows fit pitches of 1, 2 or 5 times a power of ten, taking the first one above the step
    // and nothing below 1: 1.5 gives 2, and 6e6 passes 5e6 and gives 1e7.
    for (auto [step, pitch] : pitches)
        EXPECT_DOUBLE_EQ(CadRuPitch(step), pitch) << step;

    arn::CConditionList cl(false);
    arn::CCase c; // no shapes: no slices
    arn::CCadSetting setting;
    CV_Zl5Gen7 cad;
    CCadOutput output;
    output.SetConditionList(&cl, &c);
    output.SetCadSetting(&setting);
    output.SetCad(&cad);
    // Without slices the drawing reports false and must leave the sheet untouched, not half
    // composed.
    EXPECT_FALSE(output.DrawSliceRuSheet());
    EXPECT_TRUE(cad.Figures().empty());
}

TEST(CadLayers, EachSettingIsBoundAfreshAndANameInUseSharesItsLayer)
{
    arn::CCadSetting setting;
    setting.DefaultLayer();
    setting.GetLayerSetting(3)->m_layerName = setting.GetLayerSetting(0)->m_layerName;
    setting.GetLayerSetting(0)->m_color = RGB(255, 255, 255);
    setting.GetLayerSetting(5)->m_bOutput = 0;
    setting.GetLayerSetting(5)->m_nLayerID = 42; // bound by an earlier drawing
    setting.GetLayerSetting(7)->m_layerName.Empty(); // the writer takes no such layer
    CV_Zl5Gen7 cad;
    cadlayers::BindCadLayers(cad, setting, true);
    EXPECT_EQ(setting.GetLayerSetting(0)->m_nLayerID, 0);
    EXPECT_EQ(setting.GetLayerSetting(3)->m_nLayerID, 0);
    // Numbers are given in order of new layers: settings 0, 1 and 2 take 0, 1 and 2, setting 3
    // shares 0, so setting 4 gets 3.
    EXPECT_EQ(setting.GetLayerSetting(4)->m_nLayerID, 3);
    EXPECT_EQ(setting.GetLayerSetting(5)->m_nLayerID, -1);
    EXPECT_EQ(setting.GetLayerSetting(7)->m_nLayerID, -1);
    // Three settings add no layer: 3 shares one, 5 is switched off and 7 has no name.
    EXPECT_EQ(int(cad.Layers().size()), setting.GetSize() - 3);
    // White would not show on paper: the pen draws black, its second colour
    // stays white.
    const arn::CLayerSetting& first = *setting.GetLayerSetting(0);
    const CadPen& pen = cad.Pens().at(size_t(cad.LayerOf(0)->pen));
    EXPECT_EQ(pen.colour, RGB(0, 0, 0));
    EXPECT_EQ(pen.second, first.m_color);
    EXPECT_EQ(pen.widthCode, first.m_nWidth + 1);

    // Every layer is drawn when the output switches are left to the
    // drawing; the numbers of the last binding are gone.
    cadlayers::BindCadLayers(cad, setting, false);
    // The second binding starts from an empty layer list although the same drawing is passed:
    // setting 5 now follows setting 4 and takes 4. Had the old layers stayed, it would have been
    // added at the end.
    EXPECT_EQ(setting.GetLayerSetting(5)->m_nLayerID, 4);
    setting.ResetLayerID();
    for (int i = 0; i < setting.GetSize(); ++i)
        EXPECT_EQ(setting.GetLayerSetting(i)->m_nLayerID, -1) << i;
}

TEST_F(ViewTest, TheReferencesOpenFromTheListAndTheSectionExportTakesTheCadDefaults)
{
    // A fatal failure inside the helper only leaves the helper, so this wrapper is needed to stop
    // the test before it uses m_case or m_view.
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(1));
    // The design references are chosen on the result list ("基準選択",
    // 1431); the details carry no such button on either page.
    std::vector<UINT> opened;
    // Starts as true so that a script that never ran fails the check.
    bool hasReferences = true;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CCalcSafetyRateDlg::IDD) {
            hasReferences = d.GetDlgItem(CSaftyItiranDlg::IDC_BUNKEN) != nullptr;
            static_cast<CCalcSafetyRateDlg&>(d).ShowPage(1);
            hasReferences = hasReferences || d.GetDlgItem(CSaftyItiranDlg::IDC_BUNKEN) != nullptr;
        }
        d.EndDialog(IDCANCEL);
    };
    CCalcSafetyRateDlg detail;
    detail.SetCase(m_case, &Cl());
    detail.DoModal();
    EXPECT_EQ(opened, (std::vector<UINT> {CCalcSafetyRateDlg::IDD}));
    EXPECT_FALSE(hasReferences);

    opened.clear();
    CString text;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CSaftyItiranDlg::IDD) {
            d.GetDlgItemText(CSaftyItiranDlg::IDC_BUNKEN, text);
            // The chooser opens inside this call and enters the script again, which merely closes
            // it; its number is therefore recorded after the list's.
            d.SendMessage(WM_COMMAND, CSaftyItiranDlg::IDC_BUNKEN, 0);
        }
        d.EndDialog(IDCANCEL);
    };
    CSaftyItiranDlg list;
    list.DoModal();
    EXPECT_EQ(opened, (std::vector<UINT> {CSaftyItiranDlg::IDD, 319}));
    EXPECT_EQ(text, CString(u"基準選択"));

    // "既定値" of the section export looks at the defaults and takes a
    // file as a whole for the export's setting.
    QTemporaryDir dir;
    arn::CCadSetting other;
    other.m_title = CString(u"別の既定値");
    other.m_nPaper = 4;
    other.m_path = CString(dir.filePath(QStringLiteral("other.cdst")));
    // The load step further down reads this file, so the test stops here if it was not written.
    ASSERT_TRUE(other.WriteDefCad());
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest&, CString& path) {
        path = other.m_path;
        return IDOK;
    });
    opened.clear();
    bool looking = false;
    m_script = [&](CDialog& d) {
        opened.push_back(d.GetTemplateId());
        if (d.GetTemplateId() == CCadExport2Dlg::IDD) {
            d.SendMessage(WM_COMMAND, CCadExport2Dlg::IDC_DEFAULTS, 0);
            // The export itself is cancelled, yet the loaded setting is expected to stay: the OK
            // of the defaults dialog alone hands it over.
            d.EndDialog(IDCANCEL);
            return;
        }
        // A hidden reset button is the sign that the dialog was opened for looking at the
        // defaults.
        looking = !d.GetDlgItem(CSetCadParamConditionDlg::IDC_RESET)->IsWindowVisible();
        d.SendMessage(WM_COMMAND, CSetCadParamConditionDlg::IDC_LOAD, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_view->SendMessage(WM_COMMAND, CARNwinView::ID_CAD_SAVE, 0);
    m_script = nullptr;
    SetFileDialogHandler(previous);
    EXPECT_EQ(opened, (std::vector<UINT> {CCadExport2Dlg::IDD, CSetCadParamConditionDlg::IDD}));
    EXPECT_TRUE(looking);
    EXPECT_EQ(m_app->GetCadCurrent().m_title, CString(u"別の既定値"));
    EXPECT_EQ(m_app->GetCadCurrent().m_nPaper, 4);
    // Besides the values, the path of the loaded file is remembered as the default parameter file.
    EXPECT_EQ(m_app->GetSystemData().m_strDefaultCadParamFile, other.m_path);
}
