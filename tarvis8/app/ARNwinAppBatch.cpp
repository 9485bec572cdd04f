// The batch modes of the command line and the commands of the local
// service: a new site from terrain data, the safety factor of the active
// case written as the result XML, and the end of the program.
#include "app/ARNwinApp.h"

#include "app/DdeServer.h"
#include "app/MyCommandLineInfo.h"
#include "app/SiteState.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseDocTemplate.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "model/xml/XmlNode.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

int CARNwinApp::FileOpenXml(const CString& path)
{
    SetGenbaModified(FALSE);
    ResetSite();
    bool common = false;
    if (!path.IsEmpty()) {
        CXmlNode root;
        try {
            root.OpenXml(path);
            common = root.GetTag() == CString(u"VELKO_APP_COMMON_DATASTRUCTURE");
        } catch (CException&) {
            // Not XML: GIS data.
        }
    }
    if (common) {
        m_systemData.m_strLastImport = CString(QFileInfo(path.ToQString()).absoluteFilePath());
        ImportCommonData();
        return 1;
    }
    if (m_pConditionList)
        m_pConditionList->CreateDataFromGIS(path);
    CMainFrame* frame = m_pMainFrame.get();
    CCaseDocTemplate* t = frame ? frame->GetCaseTemplate() : nullptr;
    if (!t || !m_pConditionList)
        return 1;
    frame->OnInputScreen();
    const int slips = m_pConditionList->GetShapeSize(3);
    for (int i = 0; i < slips; ++i) {
        CARNwinDoc* doc = t->CreateNewDocument();
        arn::CCase& c = *doc->GetCase();
        c.ResetStatusFlags();
        c.SetActive(0, 0, true);
        c.SetActive(3, i, true);
        c.SetActive(2, 0, true);
        c.SetVisible(0, 0, true);
        c.SetVisible(3, i, true);
        c.SetVisible(2, 0, true);
        c.SetVisible(4, false);
        if (const arn::CShape* slip = m_pConditionList->GetShape(3, i))
            c.SetCaseName(slip->GetName());
        doc->SetCaseTitle();
        CChildFrame* child = t->CreateNewFrame(doc, TRUE);
        if (!child) {
            t->CloseDocument(doc);
            continue;
        }
        if (i == 0)
            child->MDIMaximize();
    }
    SetFrameTitle();
    frame->SendMessage(CMainFrame::WM_UPDATE_WORKSPACE);
    return 1;
}

CString CARNwinApp::WriteFsResult(const CString& fileName, CString* why, bool* written)
{
    arn::CCase* c = m_pMainFrame ? m_pMainFrame->GetActiveCase() : nullptr;
    // The input screen uses no shape of its own: after a common terrain-data
    // file it stands for the section just read, its first terrain, slip
    // surface and water level with every load.
    arn::CCase section;
    if (c && c->m_bInputScreen && m_pConditionList) {
        section.Copy(*c);
        section.m_bInputScreen = 0;
        section.ResetStatusFlags();
        for (int kind : {0, 3, 2})
            if (m_pConditionList->GetShapeSize(kind) > 0)
                section.SetActive(kind, 0, true);
        for (int i = 0; i < m_pConditionList->GetShapeSize(4); ++i)
            section.SetActive(4, i, false);
        c = &section;
    }
    double fs = arn::kBlank;
    // The checks of the designated-slip command: a case without the data
    // its calculation needs (no slip surface, strata not recognised, a
    // property without its values) has no safety factor.
    int sliceCode = arn::kCalcOk;
    int inputCode = 0;
    if (c && m_pConditionList) {
        c->SetSikiSelect(arn::CCase::kModifiedFelleniusRoad);
        arn::CSliceList check;
        sliceCode = check.CheckFsCalculatable(*m_pConditionList, *c);
        inputCode = sliceCode == arn::kCalcOk ? c->CheckValidDataSetting2(*m_pConditionList) : 0;
        arn::CCalcDriver driver;
        if (sliceCode == arn::kCalcOk && inputCode == 0 && driver.CreateCalc(*c)) {
            driver.SetDataPtr(c, m_pConditionList.get());
            driver.CreateSliceList();
            double fsq = arn::kBlank, pr = arn::kBlank, prq = arn::kBlank;
            sliceCode = driver.KeisanFsPr(fs, fsq, pr, prq, c->m_PFs[0], c->m_PFs[1]);
            if (sliceCode != arn::kCalcOk)
                fs = arn::kBlank;
        }
    }
    CString text(u"Error");
    if (fs != arn::kBlank)
        text.Format(u"%.3lf", fs);
    else if (why)
        *why = CARNwinView::DesignatedSlipText(inputCode, sliceCode, c ? c->GetCaseName() : CString());

    CXmlNode root;
    root.SetTag(CString(u"TARVISCODATASTRUCTURE"), 1);
    CXmlNode* head = root.AddNodeTag(CString(u"HEAD"));
    const arn::CConditionList* cl = m_pConditionList.get();
    head->AddNodeData(CString(u"SITE_NAME"), cl ? cl->m_siteName : CString());
    head->AddNodeData(CString(u"LINE_NAME"), cl ? cl->m_lineName : CString());
    head->AddNodeData(CString(u"NOTE"), cl ? cl->m_remarks : CString());
    head->AddNodeData(CString(u"DATE"), CString(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))));
    CXmlNode* result = root.AddNodeTag(CString(u"RESULT"));
    result->AddNodeData(CString(u"SAFETY_FACTOR"), text);
    bool saved = true;
    try {
        root.FileSave(fileName);
    } catch (CException&) {
        saved = false;
        CString message;
        message.Format(u"計算結果ファイル「%s」を書き込めませんでした。", fileName);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
    if (written)
        *written = saved;
    return text;
}

CString CARNwinApp::DoDdeCommand(const CString& command, const CString& argument)
{
    if (command == CString(u"DDE_FILEOPEN_XML")) {
        FileOpenXml(argument);
        return CString();
    }
    if (command == CString(u"DDEREQ_CALC_FS"))
        return WriteFsResult(CString(u"test_test_test.xml"));
    if (command == CString(u"DDE_ENDPROCESS")) {
        // The caller ends the program without saving: neither the site nor
        // what the countermeasure flows and works changed is offered.
        if (CCaseDocTemplate* t = m_pMainFrame ? m_pMainFrame->GetCaseTemplate() : nullptr)
            for (CARNwinDoc* doc : t->GetDocuments())
                if (arn::CTaisakukou* works = doc->GetTaisakukou()) {
                    if (works->IsUseTaisaku()) {
                        works->DestroyAncOptionDialog();
                        works->DestroyGeotextDialog();
                    }
                    works->SetModified(false);
                }
        SetGenbaModified(FALSE);
        // Posted, so that the answer reaches the caller before the windows go.
        if (m_pMainFrame)
            m_pMainFrame->PostMessage(WM_CLOSE);
    }
    return CString();
}

CString CARNwinApp::StartFolderPath(const CString& name) const
{
    if (name.IsEmpty() || m_strStartFolder.IsEmpty())
        return name;
    return CString(QDir::cleanPath(QDir(m_strStartFolder.ToQString()).absoluteFilePath(name.ToQString())));
}

int CARNwinApp::RunBatch(const CMyCommandLineInfo& info)
{
    // Failed until the mode has done its work.
    m_nExitCode = 1;
    // The files named are those of the folder the command was given in,
    // and the result is written there, whatever folder the frame moved to.
    const CString input = StartFolderPath(info.m_strBatchArg);
    // The input file is opened first, as any file named on the command
    // line: one that cannot be read ends the program before the batch.
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen
        && !QFileInfo(StartFolderPath(info.m_strFileName).ToQString()).isReadable()) {
        CString message;
        message.Format(u"%s を開くことができません。", info.m_strFileName);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    switch (info.m_nRunMode) {
    case CMyCommandLineInfo::kSimple:
    case CMyCommandLineInfo::kGis: {
        if (FileOpenXml(input) != 1)
            return 0;
        CString why;
        bool written = false;
        WriteFsResult(StartFolderPath(CString(u"FsResult.xml")), &why, &written);
        if (!why.IsEmpty()) {
            CString message;
            message.Format(u"%s の安全率を計算できませんでした。\n%s", info.m_strBatchArg, why);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        } else if (written) {
            m_nExitCode = 0;
        }
        return 1;
    }
    case CMyCommandLineInfo::kTsa: {
        const int result = RunTansuiBatch(input, info.m_bHide);
        if (result == 1)
            m_nExitCode = 0;
        return result;
    }
    default:
        return 0;
    }
}
