// The data conversion dialog: three imports behind one question, a fresh
// importer for every try, and IDOK only after an import succeeded.
#include "../results/ResultFixture.h"
#include "common/TestSupport.h"
#include "dialogs/section/CmdDataConvDlg.h"
#include "dialogs/section/DataConv.h"
#include "framework/FileDialog.h"
#include "model/Case.h"
#include "model/settings/SystemConfig.h"
#include "model/xml/VCmnStructure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using resultfixture::ResultProject;

namespace {

// Drives the dialog without a user: presses lists the buttons to push, files holds the paths the
// file dialog hands out, and fileDialogs counts how often it was asked. The importers read real
// files from a temporary directory.
class DataConvDlgTest : public ResultProject
{
protected:
    DataConvDlgTest()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("SystemData")));
        SystemConfig::SetSystemDataDir(CString(dir.filePath(QStringLiteral("SystemData"))));
        m_previousFiles = SetFileDialogHandler([this](const FileDialogRequest&, CString& chosen) {
            ++fileDialogs;
            // An empty list stands for a user who cancels. Otherwise each request uses up one
            // path, so the order in files has to match the order of the imports.
            if (files.empty())
                return IDCANCEL;
            chosen = files.front();
            files.erase(files.begin());
            return IDOK;
        });
        edited.m_prmCase.caseName = CString(u"断面A");
        // Marks the first load row as used, so a test can tell whether an import reset the rows or
        // left them alone.
        edited.m_prmLoad.rows[0].bUse = 1;
        // The dialog run presses the buttons in turn while it is open.
        AnswerModal(IDCANCEL, [this](CDialog& d) {
            for (int id : presses)
                if (d.GetModalResult() == -1)
                    d.SendMessage(WM_COMMAND, WPARAM(id), 0);
        });
    }
    ~DataConvDlgTest() override
    {
        // The file dialog handler and the system settings are shared beyond this object, so they
        // are put back for the following tests.
        SetFileDialogHandler(m_previousFiles);
        SystemConfig::SetLastImport(CString());
        SystemConfig::SetSystemDataDir(CString());
    }
    CString XmlFile()
    {
        CVCmnStructure doc;
        CVCmnJobSite site;
        site.SetSiteArea(0, 40, -10, 10);
        doc.SetSite(site);
        CVCmnFeature ground;
        ground.SetGround(CString(u"地表面"), 0);
        // Three vertices at height 2 make the ground, which is the count of 3 an import of this
        // file has to show.
        for (double x : {0.0, 20.0, 40.0}) {
            CVCmnShape s;
            s.SetVertexXY(x, 2);
            ground.AddNewShape(s);
        }
        doc.AddNewFeature(ground);
        doc.MakeVertex();
        const CString path(dir.filePath(QStringLiteral("terrain.xml")));
        EXPECT_TRUE(doc.WriteXMLDirect(path));
        return path;
    }
    CString WaterOnlyDrawing()
    {
        QFile f(dir.filePath(QStringLiteral("water.dxf")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // One DXF line from (0, 0.5) to (20, 0.5) on the water layer and nothing else. Without a
        // ground line the CAD import fails although the file itself is readable.
        f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n水位\n10\n0.0\n20\n0.5\n11\n20.0\n21\n0.5\n0\nENDSEC\n0\nEOF\n");
        return CString(f.fileName());
    }
    // Runs the dialog on the edited case, pressing the buttons in turn.
    INT_PTR Run(CCmdDataConvDlg& dlg, std::vector<int> buttons)
    {
        // The handler reads presses once the dialog is open, so both the buttons and the case have
        // to be set before DoModal.
        presses = std::move(buttons);
        dlg.SetCase(&edited);
        return dlg.DoModal();
    }

    QTemporaryDir dir;
    CCase edited;
    std::vector<CString> files;
    std::vector<int> presses;
    int fileDialogs = 0;

private:
    FileDialogHandler m_previousFiles;
};

} // namespace

TEST_F(DataConvDlgTest, OkWithoutASuccessfulImportEndsAsCancel)
{
    CCmdDataConvDlg dlg;
    EXPECT_EQ(Run(dlg, {IDOK}), IDCANCEL);
    EXPECT_FALSE(dlg.IsImported());

    // A cancelled file dialog is no import either.
    CCmdDataConvDlg again;
    EXPECT_EQ(Run(again, {CCmdDataConvDlg::IDC_XML, IDOK}), IDCANCEL);
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(boxes.Count(), 0) << "a case without terrain is not asked about";
}

TEST_F(DataConvDlgTest, TheQuestionGuardsATerrainAndAnXmlImportResetsTheLoadRows)
{
    edited.m_prmSection.danmenTikei.ground.AddNew(0, 0, 0);
    edited.m_prmSection.danmenTikei.ground.AddNew(10, 0, 0);
    files = {XmlFile()};
    // The first press is declined, the second accepted. Only one path is in files, so a file
    // dialog opened for the declined press would use it up and leave the second import without a
    // file.
    boxes.QueueAnswer(IDCANCEL);
    boxes.QueueAnswer(IDOK);
    CCmdDataConvDlg dlg;
    EXPECT_EQ(Run(dlg, {CCmdDataConvDlg::IDC_XML, CCmdDataConvDlg::IDC_XML}), IDOK);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Entries()[0].text, CString(u"編集中のケース「断面A」の地形内容が消去されます。\nよろしいですか？"));
    EXPECT_EQ(fileDialogs, 1) << "the declined question ran no import";
    // The imported ground of 3 points stays in the importer, while the case keeps its own 2. The
    // load rows, however, are reset in the case directly.
    EXPECT_EQ(dlg.GetDataConv().m_tikei.ground.GetSize(), 3);
    EXPECT_EQ(edited.m_prmSection.danmenTikei.ground.GetSize(), 2) << "the caller takes the terrain";
    EXPECT_EQ(edited.m_prmLoad.rows[0], tagPRMLOAD()) << "the load rows are not in use";
}

TEST_F(DataConvDlgTest, AFailedTryLeavesNothingForTheNext)
{
    files = {WaterOnlyDrawing(), XmlFile()};
    CCmdDataConvDlg dlg;
    // The CAD press takes the water drawing and fails, then the XML press takes the terrain file.
    // An importer kept across both tries would still hold the first one's water line.
    EXPECT_EQ(Run(dlg, {CCmdDataConvDlg::IDC_CAD, CCmdDataConvDlg::IDC_XML}), IDOK);
    EXPECT_EQ(fileDialogs, 2) << "the failed CAD try left the dialog open";
    EXPECT_EQ(dlg.GetDataConv().m_waterLine.GetSize(), 0) << "the drawing's water line went with its importer";
}

TEST_F(DataConvDlgTest, TheEditorsCaseTakesRangeTerrainAndWaterOnlyAfterAnImport)
{
    edited.m_prmSection.danmenTikei.water.AddNew(0, -1, 0);
    // RunDataConversion opens its own dialog, so the buttons are set here directly instead of
    // through Run.
    presses = {IDOK};
    EXPECT_FALSE(RunDataConversion(edited));
    EXPECT_EQ(edited.m_prmSection.danmenTikei.water.GetSize(), 1) << "OK without an import changes nothing";
    EXPECT_EQ(edited.m_prmGrid.dRangeX2, CPrmGrid().dRangeX2);

    files = {CString(testsupport::DataDir() + QStringLiteral("/tv8/section.tv8"))};
    // No IDOK follows: a successful import closes the dialog by itself.
    presses = {CCmdDataConvDlg::IDC_ARN};
    EXPECT_TRUE(RunDataConversion(edited));
    EXPECT_EQ(edited.m_prmSection.danmenTikei.ground.GetSize(), 4);
    // The single water point added above is replaced, not extended: 2 points, not 3.
    EXPECT_EQ(edited.m_prmSection.danmenTikei.water.GetSize(), 2) << "the case's water line";
    EXPECT_EQ(edited.m_prmGrid.dRangeX1, -5) << "the site's range";
}

TEST_F(DataConvDlgTest, TheSlopeCaseImportSaysWhatItRead)
{
    files = {CString(testsupport::DataDir() + QStringLiteral("/tv8/section.tv8"))};
    CCmdDataConvDlg dlg;
    EXPECT_EQ(Run(dlg, {CCmdDataConvDlg::IDC_ARN}), IDOK);
    // The one box is the report after the import; the case has no terrain, so no question comes
    // before it.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(
        boxes.LastText(), CString(u"地形・地層・水位線データを読み込みました。\nその他の情報は初期状態のままです。"));
    EXPECT_EQ(boxes.Entries()[0].caption, CString(u"Tarvisco液状化対策ツール"));
    EXPECT_EQ(boxes.Entries()[0].type, UINT(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(dlg.GetDataConv().m_tikei.blocks.GetSize(), 2);
    EXPECT_EQ(dlg.GetDataConv().m_waterLine.GetSize(), 2);
    EXPECT_EQ(edited.m_prmLoad.rows[0].bUse, 1) << "only the common file resets the load rows";
}

TEST_F(DataConvDlgTest, ACadImportRedrawsTheView)
{
    files = {CString(testsupport::DataDir() + QStringLiteral("/cad/section.dxf"))};
    CCmdDataConvDlg dlg;
    EXPECT_EQ(Run(dlg, {CCmdDataConvDlg::IDC_CAD}), IDOK);
    // Exactly one such message reaches the frame, and unlike the slope case import this one shows
    // no report box.
    EXPECT_EQ(frame.Count(0x800E), 1);
    EXPECT_EQ(dlg.GetDataConv().m_tikei.strata.GetSize(), 1);
    EXPECT_EQ(boxes.Count(), 0);
}
