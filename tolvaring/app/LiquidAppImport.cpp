// The hand-over from the slope program: a first hand-over builds the project
// from the terrain data and the transfer file; a later one opens the
// project and brings it up to date, telling the user what differed and
// clearing the results that no longer hold.
#include "app/LiquidApp.h"
#include "doc/LiquidDoc.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/CaseArray.h"
#include "model/transfer/QrCmnTransfer.h"
#include "stage/UiFunc.h"

namespace {

CString FileOf(const CString& folder, const CString& name, const char16_t* extension)
{
    return folder + CString(u"/") + name + CString(extension);
}

// The line break goes in front of every line but the first, so the text never ends in an empty
// line and a block of several lines can be appended whole.
void AppendLine(CString& text, const CString& line)
{
    if (!text.IsEmpty())
        text += CString(u"\n");
    text += line;
}

// Adds to the polygon without emptying it, so callers that refill one run Init first. Vertices
// that fail IsValid are dropped, which means the result can have fewer points than the shape, or
// none.
void CopyShapeValid(const CQrCmnShape& shape, CDPolyM& poly)
{
    for (int i = 0; i < shape.m_aVertex.GetSize(); ++i) {
        const CQrCmnVertex* v = shape.m_aVertex.GetAt(i);
        const CDPointM p(v->m_dX, v->m_dY);
        if (p.IsValid())
            poly.AddNew(p.x, p.y, 0);
    }
}

// The lines keep the colour of their role: no project file holds a
// line colour, so one taken over would be lost at the next opening and
// the reopened project would differ from the one saved.
void CopyLines(const CQrCmnArcNotLine& from, CArcNotLine& to, bool pass)
{
    to.nCondition = from.m_nFlag;
    to.SetColorType(pass);
    // The lists are emptied before they are filled because the same case can already hold lines
    // from an opened project; without this the handed-over lines would be added to the old ones.
    to.aryLine.Init();
    for (int i = 0; i < from.m_aLine.GetSize(); ++i)
        CopyShapeValid(*from.m_aLine.GetAt(i), *to.aryLine.AddNew());
}

void CopyRestrict(const CQrCmnArcSetRadius& from, CArcSet& to)
{
    to.bRestrict = from.m_nRestrict;
    to.polyRestrict.Init();
    CopyShapeValid(from.m_shapeRestrict, to.polyRestrict);
}

void CopyCentre(const CQrCmnArcSetRadius& from, CArcSet& to)
{
    to.dCenterX1 = from.m_dCenterX[CQrCmnArcSetRadius::FROM];
    to.dCenterX2 = from.m_dCenterX[CQrCmnArcSetRadius::TO];
    to.dCenterPitchX = from.m_dCenterX[CQrCmnArcSetRadius::PITCH];
    to.dCenterY1 = from.m_dCenterY[CQrCmnArcSetRadius::FROM];
    to.dCenterY2 = from.m_dCenterY[CQrCmnArcSetRadius::TO];
    to.dCenterPitchY = from.m_dCenterY[CQrCmnArcSetRadius::PITCH];
}

void CopyThird(const CQrCmnArcSetRadius& from, CArcSet& to)
{
    to.dRange1 = from.m_dThird[CQrCmnArcSetRadius::FROM];
    to.dRange2 = from.m_dThird[CQrCmnArcSetRadius::TO];
    to.dRangePitch = from.m_dThird[CQrCmnArcSetRadius::PITCH];
}

void SetPass(CArcSet& to, int i, const CQrCmnVertex& v) { to.ptPass[i] = CDPointM(v.m_dX, v.m_dY); }

// Search setting A into the case's search settings.
void ReadTransferShapes(const CQrCmnArcSetRadius& a, CArcPack& pack)
{
    CopyLines(a.m_passLine, pack.linePass, true);
    CopyLines(a.m_notLine, pack.lineNotPass, false);
    pack.bUseEffectX = a.m_nUseRange1;
    pack.dEffectX1 = a.m_dRange1From;
    pack.dEffectX2 = a.m_dRange1To;
    pack.bUseEffectY = a.m_nUseRange2;
    pack.dEffectY1 = a.m_dRange2From;
    pack.dEffectY2 = a.m_dRange2To;

    const int kind = a.m_nKind;
    // The range is tested before the lookup, so GetArcSet is never asked for a kind outside 0 to
    // 4.
    CArcSet* set = (kind >= 0 && kind <= 4) ? pack.GetArcSet(kind) : nullptr;
    if (!set)
        return;
    pack.nChoiceKind = uint32_t(kind);
    // Each kind copies only the groups it names; the other fields of that arc set keep their
    // values. Kind 4 takes just the pitch of the third range, where kinds 0, 1 and 3 take its from
    // and to as well.
    switch (kind) {
    case 0:
    case 1:
        CopyCentre(a, *set);
        CopyThird(a, *set);
        CopyRestrict(a, *set);
        break;
    case 2:
        CopyCentre(a, *set);
        SetPass(*set, 0, a.m_point1);
        CopyRestrict(a, *set);
        break;
    case 3:
        SetPass(*set, 0, a.m_point1);
        SetPass(*set, 1, a.m_point2);
        CopyThird(a, *set);
        break;
    case 4:
        CopyCentre(a, *set);
        SetPass(*set, 0, a.m_point1);
        SetPass(*set, 1, a.m_point2);
        set->dRangePitch = a.m_dThird[CQrCmnArcSetRadius::PITCH];
        CopyRestrict(a, *set);
        break;
    default:
        break;
    }
}

// Rows 0, 3 and 4 of the transfer key fill the Fs, T and depth filters: column 0 of the switches
// turns the filter on, column 1 is its mode, and the two bounds are minimum and maximum. A display
// mode of 2 is stored as 0, 3 as 1, and other values pass unchanged.
void ReadRepKey(const CQrCmnRepKey& k, CResultShowKey& key)
{
    key.bFiltFs = k.m_nSwitch[0][0];
    key.nFsMode = k.m_nSwitch[0][1];
    key.dFsMin = k.m_dBound[0][0];
    key.dFsMax = k.m_dBound[0][1];
    key.bFiltT = k.m_nSwitch[3][0];
    key.nTMode = k.m_nSwitch[3][1];
    key.dTMin = k.m_dBound[3][0];
    key.dTMax = k.m_dBound[3][1];
    key.bFiltDepth = k.m_nSwitch[4][0];
    key.nDepthMode = k.m_nSwitch[4][1];
    key.dDepthMin = k.m_dBound[4][0];
    key.dDepthMax = k.m_dBound[4][1];
    key.bExcludeOverhang = k.m_nExcludeOverhang;
    key.bExcludeAbnormal = k.m_nExcludeAbnormal;
    // The slope program's codes: 2 all arcs, 3 the minimum only.
    key.nShowMode = k.m_nDispMode == 2 ? 0 : k.m_nDispMode == 3 ? 1 : k.m_nDispMode;
}

void ReadUnit(const CQrCmnUnit& u, CRounding& r)
{
    r.enabled = u.m_nRoundOn;
    r.mode = u.m_nRoundType;
    r.modeFs = u.m_nRoundTypeFs;
    r.digitFs = u.m_nDigitFs;
    r.digitC = u.m_nDigit3;
    r.digitPhi = u.m_nDigit10;
    r.digitForce = u.m_nSameDigit;
}

// Crack, search setting, not-pass layers and display filter: the part of
// the reading that is taken without comparison.
void ReadRest(const CQrCmnTransfer& t, CCase& c)
{
    CPrmCalc& calc = c.m_prmCalc;
    // The crack is assumed on, and only a method other than 0 or 1 turns it off again below, with
    // nCrackMethod set to 0.
    calc.bCrack = 1;
    calc.bCrackHeadOnly = 1;
    calc.nCrackLine = 1;
    switch (t.m_crack.m_nMethod) {
    case 0:
        calc.nCrackMethod = 0;
        break;
    case 1:
        calc.nCrackMethod = 1;
        break;
    default:
        calc.bCrack = 0;
        calc.nCrackMethod = 0;
        break;
    }
    calc.dZt = t.m_crack.m_dValue[0];
    CDanmenTikei& tikei = c.m_prmSection.danmenTikei;
    tikei.tmpCrack.Init();
    CopyShapeValid(t.m_crack.m_shapeLine, tikei.tmpCrack);
    if (tikei.tmpCrack.GetSize() > 0)
        tikei.tmpCrackSet = 1;

    // The left side takes the ranges, and the arc-range dialog keeps them
    // to copy into either side: that pack is studied only when the slope
    // program gave a valid range.
    CPrmArc& arc = c.m_prmArc[0];
    arc.packArn.Init();
    for (CArcPack* pack : {&arc.packArea[0], &arc.packArn}) {
        ReadTransferShapes(t.m_arcSetA, *pack);
        // The list is emptied before the ids are added, so layers from an earlier reading do not
        // stay or appear twice.
        pack->ResetNotpassPolygon();
        // Flag j belongs to terrain block j, and the block's uniqueId is stored rather than its
        // index. Flags past the last block are ignored: flags 0, 1, 1 with two blocks add only the
        // id of block 1. The blocks must therefore be in place before this runs.
        for (size_t j = 0; j < t.m_arcSetA.m_aNotPass.size(); ++j) {
            if (t.m_arcSetA.m_aNotPass[j] != 0 && int(j) < tikei.blocks.GetSize())
                pack->aryNotPassPolygon.push_back(tikei.blocks.GetAt(int(j))->stratumProp.uniqueId);
        }
        if (const CArcSet* choice = pack->GetChoiceArc(); choice && choice->IsValid())
            pack->bUseSide = 1;
    }

    CPrmResult& result = c.m_prmResult[0];
    result.bUseTmpKey = 1;
    ReadRepKey(t.m_repKeyA, result.keyTmp);
}

} // namespace

void CLiquidApp::ResetImport()
{
    m_nProjectExists = -1;
    SetProjectPath(CString());
    m_strImportFolder.Empty();
    m_strImportName.Empty();
    m_bFromArn = false;
}

// Only the first call in the process does anything; later calls return 1 and leave the project
// alone. The return value is 1 on every path, so it does not tell whether a file was read.
int CLiquidApp::ImportFromArn(const CString& folder, const CString& name)
{
    if (!m_bImportPending)
        return 1;
    // Cleared before the work starts, so a second call arriving while the message box below is
    // open returns at once.
    m_bImportPending = false;
    ResetImport();
    // Set after ResetImport, which clears it along with the folder and name, and before the
    // project is opened, because OnOpenDocument passes it on to CProjectFile::Open.
    m_bFromArn = true;
    SetImportFolder(folder);
    SetImportName(name);
    // Set even when the file does not exist yet: DoFileSave looks at this path first, so the first
    // save of a new hand-over writes here without asking.
    SetProjectPath(FileOf(folder, name, u".tvlq1"));
    m_nProjectExists = IsFileExist(m_strProjectPath) ? 1 : 0;
    const CString xml = FileOf(folder, name, u".xml");
    const CString alq = FileOf(folder, name, u".alq");
    CMainFrame* frame = GetMainFrame();

    if (m_nProjectExists == 0) {
        // The terrain comes before the transfer file because the not-pass flags are matched to the
        // terrain blocks by position. The other branch keeps the same order.
        if (IsFileExist(xml))
            ImportXmlDirect(xml);
        if (IsFileExist(alq))
            ReadTransferFile(alq);
        if (frame)
            frame->SetDocModified();
    } else {
        if (!OpenDocumentFile(m_strProjectPath)) {
            // The project in memory is not the file's: the first save asks
            // where to write instead of replacing the unreadable file.
            SetProjectPath(CString());
        }
        CString terrain;
        CString settings;
        // A missing file counts as no difference, so its part of the project stays as opened.
        const int m = IsFileExist(xml) ? ImportXmlMerge(xml, terrain) : 0;
        const int c = IsFileExist(alq) ? CompareTransferFile(alq, settings) : 0;
        CString differences;
        if (m == 1 || !terrain.IsEmpty())
            AppendLine(differences, terrain);
        if (c == 1 || !settings.IsEmpty())
            AppendLine(differences, settings);
        // Text alone does not open the message: at least one of the two comparisons must have
        // answered 1. Results are cleared then too, since they were computed with the values just
        // replaced.
        if (m == 1 || c == 1) {
            if (!differences.IsEmpty())
                AfxMessageBox(
                    CString(u"ARN本体の設定と以下の値が違います。\n確認を行ってください。\n\n") + differences, MB_OK);
            if (CCase* active = m_manageStage.GetActiveCase())
                active->ClearResult(-1);
            if (frame)
                frame->SetDocModified();
        }
    }
    RefreshCasePanes();
    if (frame)
        frame->SendMessage(WM_APP_REDRAW);
    return 1;
}

bool CLiquidApp::ReadTransferFile(const CString& path)
{
    CQrCmnTransfer t;
    CCase* c = m_manageStage.GetActiveCase();
    // A file not read whole is not taken in part.
    if (!c || !t.Open(path))
        return false;
    CPrmCalc& calc = c->m_prmCalc;
    // The flag is turned round: 0 in the transfer file becomes 1 here, and any other value becomes
    // 0.
    calc.nNUSetting = t.m_jouken.m_nNUZero == 0 ? 1 : 0;
    calc.dGammaW = t.m_jouken.m_dGammaW;
    calc.dMaxSliceWidth = t.m_jouken.m_dRegDist;
    ReadRest(t, *c);
    // The rounding goes to the case array, the copy that CompareTransferFile later takes as its
    // base.
    ReadUnit(t.m_unit, m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.m_rounding);
    return true;
}

int CLiquidApp::CompareTransferFile(const CString& path, CString& differences)
{
    CQrCmnTransfer t;
    CCase* c = m_manageStage.GetActiveCase();
    if (!c || !t.Open(path))
        return 0;
    CPrmCalc& calc = c->m_prmCalc;
    const int nu = t.m_jouken.m_nNUZero == 0 ? 1 : 0;
    // The three flags are worked out before anything is assigned; afterwards old and new would be
    // equal and no difference would be found. The doubles are compared exactly, so the smallest
    // change counts.
    const bool widthDiffers = calc.dMaxSliceWidth != t.m_jouken.m_dRegDist;
    const bool nuDiffers = calc.nNUSetting != nu;
    const bool gammaDiffers = calc.dGammaW != t.m_jouken.m_dGammaW;
    if (widthDiffers || nuDiffers || gammaDiffers) {
        calc.dMaxSliceWidth = t.m_jouken.m_dRegDist;
        calc.nNUSetting = nu;
        calc.dGammaW = t.m_jouken.m_dGammaW;
    }
    // Taken whether or not the settings differ. Changes made here add no line and do not affect
    // the return value.
    ReadRest(t, *c);

    CRounding& base = m_manageCore.m_Core.m_CoreMeasure.m_CaseArray.m_rounding;
    CRounding& handed = c->m_prmResult[0].rounding;
    // The handed-over rounding is read into the first result's own copy and compared from there,
    // so the base still holds the old values for the comparison and is overwritten only when they
    // differ.
    ReadUnit(t.m_unit, handed);
    const bool roundingDiffers = !handed.IsSame(&base);
    if (roundingDiffers)
        base.Copy(&handed);

    const std::pair<bool, const char16_t*> lines[] = {
        {gammaDiffers, u"・水の単位体積重量が変更されました。"},
        {widthDiffers, u"・スライス幅が変更されました。"},
        {nuDiffers, u"・N-Uがマイナス時の設定が変更されました。"},
        {roundingDiffers, u"・丸め設定が変更されました。"},
    };
    for (const auto& [differs, line] : lines)
        if (differs)
            AppendLine(differences, CString(line));
    return (widthDiffers || nuDiffers || gammaDiffers || roundingDiffers) ? 1 : 0;
}

void CLiquidApp::ImportXmlDirect(const CString& path) { m_manageStage.CmdInportXmlDirect(path); }

// Any answer other than 1 is reported as 0, which ImportFromArn treats as nothing to clear.
int CLiquidApp::ImportXmlMerge(const CString& path, CString& differences)
{
    return m_manageStage.CmdInportXmlMerge(path, differences) == 1 ? 1 : 0;
}
