// The commands that hand a case to another program: the liquefaction tool
// (with the project files it keeps per case) and the deformation analysis,
// and the embankment check list.
#include "frame/MainFrame.h"

#include "app/ARNwinApp.h"
#include "app/HandOver.h"
#include "app/OutsideProgram.h"
#include "app/SiteState.h"
#include "dialogs/input/DfaPort2Dlg.h"
#include "dialogs/input/DfaPortDlg.h"
#include "dialogs/input/ErrMsgRepeatDlg.h"
#include "dialogs/input/MoridokouKentouDlg.h"
#include "doc/ARNwinDoc.h"
#include "framework/MessageBox.h"
#include "model/transfer/QrCmnTransfer.h"
#include "outside/arnplan/MoridokouCheck.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// A line drawn right to left is turned around (and back) for programs
// that read lines left to right.
bool RunsLeftToRight(const arn::CShape& s) { return s.GetSize() < 2 || s.GetAt(0)->x <= s.GetAt(s.GetSize() - 1)->x; }

// The points are copied out last to first before RemoveAll empties the shape, which then receives
// new points of its own. Running it twice gives back the first order, and OnDeformation's export
// step relies on that.
void Reverse(arn::CShape& s)
{
    std::vector<arn::CDPoint> points;
    for (int i = s.GetSize() - 1; i >= 0; --i)
        points.push_back(*s.GetAt(i));
    s.RemoveAll();
    for (const arn::CDPoint& p : points)
        s.Add(std::make_unique<arn::CDPoint>(p));
}

// The liquefaction tool takes each stratum's cohesion as one value: a
// stratum whose cohesion increases with depth cannot go over.
bool OutsideUsesStrengthIncrease(const arn::CCase& c, const arn::CConditionList& cl)
{
    // The unchecked cast rests on slot 0 of a case holding its terrain. A case without terrain or
    // without recognised polygons answers false, the same as one whose strata all have constant
    // cohesion.
    const auto* terrain = static_cast<const arn::CSpTopograph*>(c.GetActiveShape(0, cl));
    const COwnArray<arn::CSpStratum>* polys = terrain ? terrain->GetPolyArray() : nullptr;
    for (int i = 0; polys && i < polys->GetSize(); ++i)
        if (const arn::CSpStratum* poly = polys->GetAt(i); poly && poly->UseCoef(cl))
            return true;
    return false;
}

constexpr char16_t kOutsideStrengthIncreaseText[] = u"「強度増加係数」は非対応のため、地層の設定で解除してください。";

// The format must hold exactly one %s, which the argument fills.
void Message(const char16_t* format, const CString& argument)
{
    CString text;
    text.Format(format, argument);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// The answer is TRUE as soon as the terrain has a polygon array; how many strata the array holds
// is not looked at.
BOOL CMainFrame::HasTerrain() const
{
    const arn::CCase* c = GetActiveCase();
    const arn::CConditionList* cl = GetConditionList();
    if (!c || !cl)
        return FALSE;
    const auto* terrain = static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    return terrain && terrain->GetPolyArray() ? TRUE : FALSE;
}

// Each refusal comes before the folder is touched, so a case the tool cannot take leaves the disk
// as it was. A repeated and a designated slip case are tested and filled differently, then share
// FillCommon and the file steps.
void CMainFrame::OnLiquefaction()
{
    // The hand-over folder is derived from the site's path, so a site that was never saved has
    // nowhere to put the files.
    const CString sitePath = SiteState().strGenbaPath;
    if (sitePath.IsEmpty()) {
        AfxMessageBox(CString(u"このコマンドを実行する前にARNデータを保存してください。"), MB_OK);
        return;
    }
    CARNwinDoc* doc = GetActiveCaseDoc();
    arn::CConditionList* cl = GetConditionList();
    if (!doc || !cl)
        return;
    arn::CCase& c = *doc->GetCase();
    CQrCmnTransfer transfer;
    if (c.IsRepeatCaseSetting()) {
        if (c.IsIncludeArbitLoad(*cl)) {
            CErrMsgRepeatDlg dlg;
            dlg.SetCaption(CString(u"入力確認：液状化による計算"));
            dlg.DoModal();
            return;
        }
        if (OutsideUsesStrengthIncrease(c, *cl)) {
            AfxMessageBox(CString(kOutsideStrengthIncreaseText), MB_OK);
            return;
        }
        handover::FillRepeated(transfer, c, *doc->GetArcCase(), GetRepeatList());
    } else {
        // A designated case goes over as one centre and radius, so slot 3 must hold a slip face
        // for which GetOR succeeds; cx, cy and r are only used after that.
        const auto* slip = static_cast<const arn::CSpSlideFace*>(c.GetActiveShape(3, *cl));
        double cx = 0, cy = 0, r = 0;
        if (!slip || !slip->GetOR(cx, cy, r)) {
            AfxMessageBox(CString(u"指定すべりの場合は「単円弧」のみ有効です。"), MB_OK);
            return;
        }
        if (c.IsIncludeArbitLoad(*cl)) {
            AfxMessageBox(CString(u"「任意抑止力」荷重は非対応のため、ケース登録変更で解除してください。"), MB_OK);
            return;
        }
        if (OutsideUsesStrengthIncrease(c, *cl)) {
            AfxMessageBox(CString(kOutsideStrengthIncreaseText), MB_OK);
            return;
        }
        handover::FillDesignated(transfer, c, cx, cy, r);
    }
    handover::FillCommon(transfer, sitePath);

    const CString folder = handover::HandOverFolder(sitePath);
    const CString name = handover::CaseFileName(c);
    const CString xmlPath = handover::FilePath(folder, name, u".xml");
    const CString alqPath = handover::FilePath(folder, name, u".alq");
    // mkpath also succeeds when the folder already exists, so only a real failure ends the command
    // here.
    if (!QDir().mkpath(folder.ToQString())) {
        Message(u"フォルダ「%s」を作成できませんでした。", folder);
        return;
    }
    // Files of an earlier hand-over must not pass for this one's.
    QFile::remove(xmlPath.ToQString());
    QFile::remove(alqPath.ToQString());
    // Success is judged by whether the file exists afterwards, which is only meaningful because
    // the old one was removed just above.
    m_app.ExportCommonData(xmlPath, FALSE);
    if (!QFileInfo::exists(xmlPath.ToQString())) {
        Message(u"ファイル「%s」を作成できませんでした。", xmlPath);
        return;
    }
    // The two files only make sense as a pair, so a failed .alq takes the finished .xml with it.
    if (!transfer.Save(alqPath)) {
        QFile::remove(xmlPath.ToQString());
        return;
    }
    const CString program = COutsideProgram::ProgramPath(CString(u"tolvaring"));
    if (!COutsideProgram::Run(program, {QStringLiteral("-fromarn"), folder.ToQString(), name.ToQString()}, this))
        AfxMessageBox(COutsideProgram::StartFailedMessage(program), MB_OK | MB_ICONEXCLAMATION);
    // The pair exists only for the length of the Run call and is removed whether or not the
    // program started.
    QFile::remove(xmlPath.ToQString());
    QFile::remove(alqPath.ToQString());
}

// For operations 0 (rename), 1 (delete) and 2 (copy) the arguments are case names within the
// current site. For operation 3 they are the paths of two sites, and the files of the first one's
// folder are copied to the second's.
void CMainFrame::SyncToolProjectFiles(int operation, const CString& first, const CString& second)
{
    if (operation == 3) {
        if (first.IsEmpty() || second.IsEmpty() || first == second)
            return;
        const CString from = handover::HandOverFolder(first);
        const CString to = handover::HandOverFolder(second);
        // The copy is made whatever the length of the paths.
        if (from != to)
            handover::CopyFolderFiles(from, to);
        return;
    }
    const CString sitePath = SiteState().strGenbaPath;
    // The range test leaves only 0 to 2 for the switch below, so its default branch is never
    // reached.
    if (sitePath.IsEmpty() || operation < 0 || operation > 2)
        return;
    const CString folder = handover::HandOverFolder(sitePath);
    const QString a = handover::FilePath(folder, arn::TranslateToSafeFileName(first), u".tvlq1").ToQString();
    const QString b = handover::FilePath(folder, arn::TranslateToSafeFileName(second), u".tvlq1").ToQString();
    // Different case names that translate to the same safe file name would make the remove of b
    // delete the source itself.
    if (a == b)
        return;
    switch (operation) {
    case 0:
        // QFile::rename does not overwrite, so b has to go first. It goes only if a exists;
        // otherwise a missing source would cost the target its project file.
        if (QFileInfo::exists(a)) {
            QFile::remove(b);
            QFile::rename(a, b);
        }
        break;
    case 1:
        QFile::remove(a);
        break;
    case 2:
        if (QFileInfo::exists(a)) {
            // QFile::copy refuses an existing target as well, hence the same order as in the
            // rename.
            QFile::remove(b);
            QFile::copy(a, b);
        }
        break;
    default:
        break;
    }
}

// A step returning 0 asks for the case list again, with its data read afresh; 1 ends the command,
// whether it succeeded, failed or was cancelled.
void CMainFrame::OnDeformation()
{
    while (DeformationLinkStep() == 0) { }
}

int CMainFrame::DeformationLinkStep()
{
    arn::CCase* c = GetActiveCase();
    arn::CConditionList* cl = GetConditionList();
    if (!c || !cl)
        return 1;
    if (c->IsRepeatCaseSetting() && c->IsIncludeArbitLoad(*cl)) {
        CErrMsgRepeatDlg dlg;
        dlg.SetCaption(CString(u"入力確認：変形解析"));
        dlg.DoModal();
        return 1;
    }
    const CString folder = m_app.GetFecFolder();
    CCasePtrArray cases;
    GetCaseArray(cases, 1);
    CDfaPort2Dlg list;
    list.SetData(&cases, cl, folder);
    if (list.DoModal() != IDOK)
        return 1;
    // An existing case is opened by name with an empty file path, so no terrain is exported for
    // it.
    if (!list.IsNewCase()) {
        m_app.StartDeformationProgram(list.GetSelectedCaseName(), CString());
        return 1;
    }

    GetCaseArray(cases, 1);
    CDfaPortDlg dlg;
    dlg.SetData(&cases, cl, GetActiveCase());
    if (dlg.DoModal() != IDOK)
        return 0;
    const CString name = dlg.GetNewCaseName();
    // Answering no ends the whole command, whereas cancelling the name dialog returns to the list.
    if (list.IsExistName(name)) {
        CString question;
        question.Format(
            u"このケース名 「%s」 はすでに使われています。\n既存のデータは上書きされますがよろしいですか？", name);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return 1;
    }
    if (folder.IsEmpty()) {
        AfxMessageBox(CString(u"中間ファイルの作成に失敗しました"), MB_OK);
        return 1;
    }
    // The terrain of the chosen case goes out.
    if (arn::CCase* source = dlg.GetSourceCase())
        if (source != GetActiveCase())
            OnActivateCaseByName(source->GetCaseName());
    // The case is fetched again because the activation above may have changed it; c still points
    // to the one active at the start.
    arn::CCase* active = GetActiveCase();
    arn::CShape* water = active ? active->GetActiveShape(2, *cl) : nullptr;
    // With water points at x = 10, 5, 0 the first x exceeds the last, so the line is exported as
    // 0, 5, 10. A line of fewer than two points is never turned.
    const bool reversed = water && !RunsLeftToRight(*water);
    if (reversed)
        Reverse(*water);
    const CString xmlPath = CString(QDir(folder.ToQString()).filePath(QStringLiteral("velko_common.xml")));
    QFile::remove(xmlPath.ToQString());
    m_app.ExportCommonData(xmlPath, FALSE);
    // The case's own line was turned, not a copy, so it is put back before the failure return
    // below can leave it reversed.
    if (reversed)
        Reverse(*water);
    if (!QFileInfo::exists(xmlPath.ToQString())) {
        Message(u"中間ファイルの作成に失敗しました\n%s", xmlPath);
        return 1;
    }
    // Unlike the liquefaction files, the XML stays in the folder after the start; the next export
    // removes it first.
    m_app.StartDeformationProgram(name, xmlPath);
    return 1;
}

void CMainFrame::OnMoridokouCheck()
{
    arn::CMoridokouCheckDataSet* data = m_app.GetMoridokouCheck();
    if (!data)
        return;
    // The dialog works on the live data and its result is not examined, so comparing with this
    // earlier copy is what decides whether the site counts as modified.
    arn::CMoridokouCheckDataSet before;
    before.CopyData(*data);
    CMoridokouKentouDlg dlg;
    dlg.SetData(data);
    dlg.DoModal();
    if (before.Compare(*data) != 0)
        SetGenbaModified(TRUE);
}
