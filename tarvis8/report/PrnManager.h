#pragma once
// CPrnManager: turns a case of a case view into a report. Bound to the
// document, the view, the page composer with the print information and the
// case, it lays the whole report of the report kind out (Print): the kinds
// of one report class hand the layout to that class, the others are
// assembled by a driver from the sections of their print-item set. While it
// lays out it records which pages are landscape. It draws the named figures
// of a page (DrawPageFigures) and writes the report as a Word document
// (PrintWord).
#include "framework/String.h"
#include "framework/Rect.h"
#include "framework/Types.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ViewInf.h"
#include "outside/word/WordServer.h"
#include "report/PrnPageInfo.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class CARNwinDoc;
class CARNwinView;
class CDC;
class CInsAll3;
class CPrintInfo;
class CPrnARN;
class CPrnNewmark;
class CPrnStable;
class CSliceSection;
class CWordSliceTable;
struct CSliceSums;
class CWnd;
class CWordServer;
class QImage;

namespace arn {
class CPerDateGroundWaterData;
class CPlanStep;
class CShape;

class CNewmarkCommon;
class CArcCase;
class CArcSetRadius;
class CAnchorData;
class CArcAnchorResult;
class CAnchorDriver;
class CConstructionHeight;
class CRepeateKey;
class CTansuiArc;
class CTansuiData;
class CSauseProp;
class CTaisakukou;
class CProjectLineData;
struct CRepMeshPoint;
}

class CPrnManager
{
public:
    CPrnManager();
    ~CPrnManager();
    CPrnManager(const CPrnManager&) = delete;
    CPrnManager& operator=(const CPrnManager&) = delete;

    void Clear();
    // Binds document and view and takes the view's settings with the kind.
    void SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind);
    // The view's drawing options, transform and flags; kind -1: the view's
    // own report kind.
    void SetViewSetting(int kind);
    void SetInsAll(CInsAll3* insAll, CPrintInfo* info);
    // A case sets 1000 page flags to portrait; null empties them.
    void SetCase(arn::CCase* c);
    void SetPrnFolder(const CString& folder) { m_strPrnFolder = folder; }
    void SetPrintMode(int mode) { m_nPrintMode = mode; }
    // Empties the document's value slots, clears the view's page composer
    // and unbinds document and view.
    void Detach();

    // 2 landscape, 1 (and any page outside the flags) portrait.
    int GetPageFlag(int page) const;
    int GetPageFlagCount() const { return int(m_arrPageFlag.size()); }
    void SaveDrawOption(arn::SHOWINFO* out);
    void LoadDrawOption(const arn::SHOWINFO* in);
    // Whether an item before item n of a print-item group is on.
    bool HasPrintItem(int group, int n);
    // Whether item i of the group is on.
    bool IsPrintItem(int group, int i) const;

    // Lays the report of the kind out into the bound page composer.
    void Print();
    // Draws the figures of the composer's current page into the DC.
    void DrawPageFigures(CWnd* target, CDC* dc, int preview);
    // The section of the case fitted into a frame (logical units of the DC).
    void DrawDanmen(CDC* dc, const CRect& frame);
    // Axes, grid and numbers over the extent of the section last fitted.
    void DrawScale(CDC* dc);
    // The slices of the case fitted to their own extent; kind 0 plain, 7 or
    // 11 ponding, 17 Newmark.
    void DrawSliceFigure(CDC* dc, arn::ViewInf& view, const CString& name, const CRect& frame, int kind);
    // Puts back the document settings the figures changed while printing.
    void RestoreFigureSettings();
    // Writes the report as a Word document at path and tells the user how
    // it went; 0 when the print data folder is missing or the save fails
    // (an existing file then stays as it was).
    int PrintWord(const CString& path);

    // Helpers of the Word reports, for use while PrintWord runs.
    // A page break; within a long table (WordTableTitle) the next page
    // opens with the table's title, which counts one line.
    void WordSetReturn();
    // While it lives, the page breaks of the Word report continue a long
    // table whose title each page it goes on to repeats.
    class WordTableTitle
    {
    public:
        WordTableTitle(CPrnManager& manager, const CString& title);
        ~WordTableTitle();
        WordTableTitle(const WordTableTitle&) = delete;
        WordTableTitle& operator=(const WordTableTitle&) = delete;

    private:
        CPrnManager& m_manager;
        CString m_kept;
    };
    void WordGyokan(int n);
    void WordSetUnit();
    void ResetMidasiNo();
    void NextMidasi1();
    void NextMidasi2();
    void NextMidasi3();
    void SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices);
    CWordServer* GetWord() const { return m_pWord.get(); }
    int GetWordLine() const { return m_nWordLine; }
    int GetMidasiNo(int level) const;
    static CString FormatNum(double x, int digits, bool unitCode, const CString& blankText);
    static CString FormatInt(int v, int blank, const CString& blankText);
    static CString FormatTanDeg(double degrees, bool raw);
    static CString EscapeXml(const CString& text);
    static CString ToFullWidthNum(int n);

    // Word pictures: renders the figure named by the id at the rectangle's
    // size and hands it to the Word server under PictureName(id).
    void WordInsertPicture(const CString& id, const CRect& rect);
    void DrawPicture(std::unique_ptr<QImage>& target, const CString& id, const CRect& rect);
    void DrawDanmenPicture(CDC* dc, const CRect& rect, int tansuiIndex);
    void DeletePicture();
    static CString PictureName(const CString& id);
    // The printed figure a picture id draws; empty for the ids drawn on
    // their own (and a negative soil or layer number).
    static CString PrintFigureName(const CString& id);

    // Shared blocks of the Word reports (tarvis8/word), written while the
    // template server is open. The page title line (it restarts the heading
    // numbers), a numbered heading of level 0, 1, 2 (or another, unnumbered),
    // the two extra heading blocks, and the site blocks.
    void WordCaseMemo(const CString& title, bool landscape);
    // A portrait page title line where the page may already hold lines:
    // its two lines count on from them.
    void WordPageTitle(const CString& title);
    void WordMidasi(const CString& title, int level, bool spacing);
    void WordMidasi10();
    void WordMidasi11();
    void WordGenba(const CString& formulaName);
    void WordGenbaTitle(const CString& title);
    // The name of a stability formula; empty for a kind or variant without one.
    static CString GetCalcMethodName(int kind, int tansuiMethod, int janbuKind, int shinJanbuKind);
    // The current case's formula name as the calculation names it, without
    // the "no ponding" remarks.
    CString GetCalcMethodNameOp() const;
    // The Word report family: 0 standard and residential land, 1 ponding, 2
    // repeated arcs, anchors, geotextiles and Newmark; -1 none yet.
    int m_nWordKind = -1;

    // Sections of the standard Word report.
    void WordKaniReport(int mode);
    void WordKeisanJouken();
    void WordCFai();
    void WordFsPrRuBun();
    void WordRuSiki(int mode);
    void WordCaseItiran();
    void WordInpZahyo();
    void WordInpKajuTiso();
    void WordSliceSum(int mode);
    // Whether the report case has a slip face to cut into slices: points,
    // or a single arc given by its centre and radius.
    bool WordHasSlipFace() const;
    void WordSliceDetail();
    void WordSliceZahyo();

    // Calculation conditions, the stability formula page and the fields of
    // the formula symbols (tarvis8/word: PrnWordJouken, PrnWordAnteiSiki,
    // PrnWordSetumei).
    void WordKeisanJoukenMain();
    void WordAnteiFields();
    void WordCFaiReportTiso();
    void WordCFaiReportStrength();
    void WordCFaiReportFs();
    // The cases of the report case's C-φ set; table 0 or 1 picks the blocks.
    void WordCFaiReportCase(int table);
    // seismic 1: the page shows the normal and the seismic formulas.
    void WordAnteiSiki(int seismic);
    // Fills the formula fields from the case (null: the report case)
    // computed with the report's method; true when its judgement is
    // "...OUT". The case keeps its own method and seismic setting.
    bool WordFelleSetumei(int quake, arn::CCase* c);
    void SetBunboField(int quake);
    // Binds a report calculator to the manager's view, case, report family,
    // ponding print case and case settings.
    void WordBindStable(CPrnStable& report) const;
    // A value slot of the printed report, without its padding.
    CString WordPrnValue(int slot) const;
    // Word input-data and slice-summary sections (tarvis8/word): the input
    // coordinates, loads, strata and strengths, and per slip-line section
    // the head, the segment table and the slice tables of the landscape
    // slice summary.
    void WordInpSuberi();
    void WordInpZahyoShape(const arn::CShape& shape);
    void WordInpTisLine();
    void WordInpBoringTable();
    void WordInpKajuList();
    // Returns how many of the listed loads are slope-frame weights.
    int WordInpKajuTable(int type, int seismic);
    void WordInpTisouTable();
    void WordInpKyoudo();
    // mode: -1 the case as calculated, 0 normal, 2 seismic, 3 the required
    // restraining force.
    void WordSliceSumBody(int mode);
    void WordSliceSumAnchor(const arn::CArcAnchorResult* anchor);
    void WordSliceTopHead(int section, int mode, const CString& headText, arn::CSliceList* list);
    void WordSliceTop(int section, arn::CSliceList* list);
    void WordSliceInfo(int section, arn::CSliceList* list, const void* anchor);
    void WordSliceInfoMain(int section, bool seismic, arn::CSliceList* list);
    void WordSliceInfoNotT(int section, arn::CSliceList* list, arn::CSliceList* listN, arn::CSliceList* listQ);
    // A field and a block while the server is open.
    void WordSet(const CString& field, const CString& value);
    void WordPut(const CString& block);

    // Standard report sections: the summary, the slip-face totals, the
    // comparison of saved results and the formula-block chooser
    // (tarvis8/word/PrnWordSummary.cpp, PrnWordSlideSum.cpp,
    // PrnWordCaseItiran.cpp, PrnWordFelleSiki.cpp).
    void WordKaniReportPic(int mode);
    void WordKaniReportTable();
    void WordSlideSum();
    void WordCaseItiranTable();
    // The block-name prefix of a formula page family (0 Fs, 1 Pr, 2
    // effective resistance, 3 judgement lines, 4 back-calculation, 5 the
    // conditions' formula page); sets the pore-water term fields.
    CString WordFelleSiki(int kind, int tansuiMethod, int family, int strengthKind);
    bool IsTakuchiCalc() const { return m_nCalcMethod == 10 || m_nCalcMethod == 11; }
    bool IsKijunSuimen() const { return m_nTansuiMethod == 0 || m_nTansuiMethod == 2 || m_nTansuiMethod == 4; }
    bool IsFillDam() const { return m_nTansuiMethod == 1 || m_nTansuiMethod == 3 || m_nTansuiMethod == 5; }
    // Opens a Word server for sections written outside a whole output
    // (PrintWord makes its own); its log shows what they inserted.
    CWordServer* StartWord();
    // The blocks the last PrintWord inserted, with their fields.
    const std::vector<CWordLogEntry>& GetLastWordLog() const { return m_lastWordLog; }

    // Back-calculation, safety-factor, required-force and effective-resistance
    // sections of the Word reports (tarvis8/word/PrnWordCFai.cpp,
    // PrnWordFsPr.cpp, PrnWordRu.cpp).
    void WordCFaiMain();
    void WordCFaiMulti();
    void WordCFaiCase();
    void WordCFaiPic();
    void WordCFaiDec(bool single);
    void WordCFaiDec2();
    // The full-width numbers of the case's Fs and Pr formula blocks (null:
    // the report case); seismic 1 for the seismic state. Both are empty for
    // a formula without such blocks.
    void GetFsPrSikiText(CString& fsNo, CString& prNo, int seismic, arn::CCase* c);
    void WordCFaiSingle();
    void WordCFaiSingleCalc();
    void WordCFaiSingleValues();
    void WordFsPrRuBunSum();
    void WordFillJouken();
    void WordFsPrSiki(int seismic, int follow);
    void WordPrSiki(int seismic, int follow);
    void WordRuSikiBody(int state, int closing);
    void WordSliceRuPic(int n);
    // Inserts prefix + number; nothing when either is empty (a formula
    // without that block).
    void WordFormulaBlock(const CString& prefix, const CString& number);

    // Word slice figure, slice detail, surcharge and slice coordinate
    // sections (tarvis8/word).
    void WordSliceDanmenPic(CString id, CString block);
    void WordSlicePicExp(bool portrait);
    void WordSliceDetailTable();
    void WordSliceDetailNewmark();
    // state 0 normal, 2 seismic; afterOther: the normal table was just
    // written. True when the tables were written.
    bool WordSliceKaju(int state, bool afterOther);
    // A slice's surcharge totals hold a component that is set and not 0.
    static bool IsSliceKajuSet(const arn::RESULTKAJU& totals);
    void WordSliceZahyoTable();
    void WordSliceZahyoNewmark();
    // WordBindStable's calculator with the Newmark arc and the
    // residential-land data the slice tables also read.
    void WordSliceReport(CPrnStable& report) const;
    // The arc after its movement whose slice tables a Newmark report
    // writes; null otherwise.
    arn::CNewmarkCommon* m_pWordNewmark = nullptr;

    // The residential-land summary's figure page with the slip totals and
    // its segment table (second: the seismic one of a normal-and-seismic
    // case), for formula kinds 10 and 11.
    void WordKaniReportTakuchiPic();
    void WordKaniReportTK(int second);
    // The residential-land data's list of every stored result.
    void WordTakuchiRes();
    // The residential-land results chapter: lever arms, resisting and
    // driving moments per slice and the result's safety factors; a table's
    // preface and head come again on each page it continues on.
    void WordTakuchiResult();
    void WordTakuchiResultTable(
        const CString& preface, const CString& head, int rows, const std::function<void(int)>& row);
    // The case's slices about the active residential-land result's centre
    // with the data's Kh, as the residential-land sections show them; false
    // (nothing computed) without such a result.
    bool WordTakuchiSlices(arn::CSliceList& list, double& fsN, double& fsQ) const;
    // The residential-land formula page of the calculation conditions, in
    // place of the stability formulas and the planned safety factors.
    void WordAnteiSikiTakuchi();
    // The residential-land slice table of one slip-line section of the
    // slice summary, normal or seismic; the moments' normal forces on the
    // sliding side, the seismic forces and the loads there. The table
    // takes the case's own slices: list is there for the callers' form.
    void WordSliceInfoTakuchi(int section, bool seismic, arn::CSliceList* list);
    // Anchor and geotextile options of the Word reports (tarvis8/word:
    // PrnWordKaniAnchor, PrnWordKaniAnchorTables): the anchor-option summary
    // with its tables. Each part writes nothing without the works of the mode
    // (22 anchors, 24 geotextile layers) on the anchor driver.
    void WordKaniReportAnchor();
    void WordKaniReportAnchorOp1();
    void WordKaniReportAnchorOp3();
    void WordKaniReportAnchorArea();
    void WordKaniReportAnchorOp2();
    void WordKaniReportAnchorList();
    // The anchor-order pages (tarvis8/word/PrnWordKaniAnchorOrder.cpp): the
    // overview with its step table, and the landscape page of each step
    // from first to last. The anchor data of the order report: the anchor
    // option's with the arc case's option switch set, else null.
    void WordKaniReportAnchorOp0();
    void WordKaniReportAnchorOpDw(int first, int last);
    arn::CAnchorData* WordAnchorOrderData() const;
    void WordAnchorOrderTable(const arn::CAnchorData& data, bool order);
    void WordAnchorOrderRange(const arn::CConstructionHeight& h, const char16_t* none);
    // The geotextile-option summary and its anchorage tables
    // (PrnWordKaniGeotext, PrnWordSliceGeotext); q of the option's case.
    void WordKaniReportGeotext();
    void WordKaniReportGeotextOp1();
    void WordKaniReportGeotextOp1Body(int q);
    void WordKaniReportGeotextArea();
    void WordKaniReportGeotextOp2();
    void WordKaniReportGeotextList(bool seismic);
    void WordKaniReportGeotextOp3All();
    void WordKaniReportGeotextOp3(bool seismic);
    void WordSliceDetailGeotextAll();
    void WordSliceDetailGeotext(bool seismic);
    void WordSliceKajuGeotextAll();
    void WordSliceKajuGeotext(bool seismic);
    // The states the option's result was computed in (0 normal, 1 both, 2
    // seismic); the setting of its case without a result (0 without one).
    int WordGeotextQuake() const;
    // The driver's data while the works are of the mode and a document is
    // open; the driver's computed result (null when never computed).
    arn::CAnchorData* WordAnchorData(int mode) const;
    const arn::CArcAnchorResult* WordAnchorResult() const;
    // Whether the report case's active slip face has a point.
    bool WordHasSlipPoint() const;
    // Empties fields a section sets only with a result.
    void WordClearFields(std::initializer_list<const char16_t*> names);

    // The Word reports of the kinds (tarvis8/word).
    void WordStable();
    void WordAllInput();
    void WordWakuKaju();
    void WordRepeatArc();
    void WordRepeatArcCFai();
    void WordArcAnchor();
    void WordRepeatArcTansui();
    void WordAutoTansui();
    void WordTaisaku();
    void WordNewmark();
    void WordSauseOp();
    void WordTakuchi();

    // Construction-stage checks of the countermeasure Word report: the cut
    // and fill stages, the anchor stages and the anchor-force detail
    // (tarvis8/word/PrnWordKeikakuLine.cpp, PrnWordKeikakuAnchor.cpp,
    // PrnWordKeikakuAnchorForce.cpp).
    void WordKeikakuKirido();
    void WordKeikakuMorido();
    void WordKeikakuKiridoJouken();
    void WordKeikakuKiridoKekka();
    void WordKeikakuMoridoJouken();
    void WordKeikakuMoridoKekka();
    void WordKeikakuAnchor();
    void WordKeikakuAnchorJouken();
    void WordKeikakuAnchorKekka2();
    void WordKeikakuPic(bool overall, bool landscape);
    void WordKeikakuAnchor1();
    void WordKeikakuAnchor4();

    // All-input-data Word report: one shape's coordinate list, one slip
    // face's list with segment shapes and strengths, the load tables of every
    // kind and state, one load table, the borings and the strata.
    void WordIdvZahyo(int kind, int index);
    void WordIdvSuberi(int index);
    void WordInpKajuAll();
    void WordInpKaju(int type, int seismic);
    void WordInpBoring();
    void WordInpTisou();

    // The countermeasure Word report (tarvis8/word/PrnWordTaisaku*.cpp):
    // the frames of the kinds, the planned-safety-factor header and the
    // conditions and results sections of each kind.
    void WordAutoCase();
    // The case the plan ran on with its terrain, water level and slip, as
    // the printed header names them above the factors: the block of that
    // many lines that the plan's first page has room for.
    void WordAutoCaseName(const CString& block, int lines);
    void WordHaido();
    void WordMorido();
    void WordHaidoJouken();
    void WordHaidoKekka();
    void WordMoridoJouken();
    void WordMoridoKekka();
    // The shared body of the soil-removal (fill false) and counterweight
    // fill sections; the fill-soil block the road report shows too.
    void WordEarthwork(bool fill);
    void WordEarthworkJouken(bool fill);
    void WordEarthworkKekka(bool fill);
    // road: the road plan's fill.
    void WordMoridoSoil(bool road);
    // The case before the works above a works plan's step table.
    void WordBeforeWorks(const arn::CPlanStep& before, bool quake);
    void WordRoadCut();
    void WordRoadCutJouken();
    void WordRoadCutKekka();
    void WordUnderWater();
    void WordUnderWaterJouken();
    void WordUnderWaterKekka();
    void WordHaneage();
    void WordHaneageJouken();
    void WordHaneageKekka();
    void WordPerDateWater();
    void WordPerDateWaterJouken();
    void WordPerDateWaterKekka();
    // The per-date data the report shows: the last calculation's when it
    // has results, else the input.
    arn::CPerDateGroundWaterData* WordPerDateData() const;
    // The minimum (kind 0 or 2) and maximum (1 or 3) dates of one state.
    void WordPerDateSummary(int minKind, int maxKind, bool seismic);
    void WordTaisakuPr();
    void WordTaisakuPrKekka();
    void WordTaisakuPrPic();
    void WordTaisakuHane();
    void WordTaisakuHaneJouken();
    void WordTaisakuHaneKekka();
    void WordTaisakuTitle(const CString& title);
    void WordTaisakuKomidasi(const CString& title);
    void WordTaisakuMidasi(const CString& title);
    void WordTaisakuSpacer();
    // A table row: on a page without room for it (limit lines), a page
    // break and the head of headLines lines first.
    void WordTaisakuRow(const CString& head, int headLines, const CString& data, int limit);
    // Repeated-arc Word reports (tarvis8/word: PrnWordRepeatArc,
    // PrnWordEnkoItiran, PrnWordEnkoKekka): the choice of the kind-10
    // entry, the item sequence, the result list with its search conditions
    // and its results.
    void WordRepeatArcEntry();
    void WordRepeatArcOpen();
    void WordRepeatArcItems(int group, const std::function<void(int)>& section);
    void WordRepeatArcSection(int item);
    // The C-φ item of the least-Fs circle: its face for the section, the
    // selected circle's back after it.
    void WordRepeatArcCFaiMin();
    // The result list of the anchor report: a cut with anchors searches
    // through the current step's toe of the cut; the pass point is put back.
    void WordArcAnchorList(arn::CAnchorDriver* driver);
    // The slip face of a mesh point becomes the case's representative slip
    // face; false, the face as it was, without the point or its drawing.
    static bool GiveRepSlideFace(arn::CCase* c, const arn::CRepMeshPoint* point);
    void WordEnkoCFai(bool atMinimum);
    void WordEnkoItiran();
    void WordEnkoJouken(int kind);
    void WordEnkoJoukenProp();
    void WordEnkoJoukenStrength();
    void WordEnkoJoukenPass();
    void WordEnkoJoukenNotPass();
    void WordEnkoJoukenLines(bool pass);
    void WordEnkoJoukenRange();
    void WordEnkoJoukenArc(int kind);
    void WordEnkoKekka();
    void WordEnkoKekkaWeak();
    void WordEnkoKekkaCrack();
    void WordEnkoKekkaCalc();
    void WordEnkoKekkaMin();
    void WordEnkoKekkaList();
    void WordEnkoKekkaList2();
    void WordEnkoKekkaCFai();
    // The circle table: head 3 (or 6 for both states) with its data and
    // foot blocks, the marked rows and the contour figure of the key.
    void WordEnkoKekkaRows(const std::vector<const arn::CRepMeshPoint*>& rows, const CString& suffixes, bool pondedForm,
        bool markText, int markState, bool seismicInNormal, const double minFs[2], const double maxPr[2],
        const arn::CRepeateKey& key);
    // The circle tables of an anchor or geotextile search
    // (tarvis8/word/PrnWordEnkoKekkaAnchor.cpp).
    void WordEnkoKekkaAnchor();
    void WordEnkoKekkaGeotextTitle();
    void WordEnkoKekkaGeotext(bool seismic);
    // The rows of one works table from its head number, the circles' Fs and
    // Pr of a state; row sets a circle's further fields and gives its marked
    // block (empty: the data block).
    void WordEnkoKekkaWorksRows(
        const CString& prefix, int head, int state, const std::function<CString(const arn::CRepMeshPoint& p)>& row);
    // The circle's number, centre, radius, depth and the Fs and Pr of a state.
    void WordEnkoKekkaCircle(int n, const arn::CRepMeshPoint& p, int state);
    // The ponded-slope calculation the result list shows; null the case's
    // own repeated arcs.
    arn::CTansuiArc* m_pWordTansuiArc = nullptr;

    // Ponding Word reports (tarvis8/word: PrnWordAutoTansui,
    // PrnWordAutoTansuiEnko): the print cases and the ponding summary of
    // the ponding data, and the summary of the ponded-slope calculation.
    void WordAutoTansuiMain();
    void WordAutoTansuiJouken();
    void WordAutoTansuiSettings();
    void WordAutoTansuiPic();
    void WordAutoTansuiKekka(int falling);
    void WordAutoTansuiEnko();
    int WordAutoTansuiEnkoJouken();
    void WordAutoTansuiEnkoSettings();
    void WordAutoTansuiEnkoPic();
    void WordAutoTansuiEnkoKekka(int falling);
    void WordAutoTansuiField(const CString& name, const CString& value);
    void WordAutoTansuiBlock(const CString& name, int lines);
    void WordAutoTansuiPlanned(const arn::CTansuiData& data);
    void WordAutoTansuiWaterRows(const arn::CTansuiData& data, const CString& prefix, bool escapeNames);
    void WordAutoTansuiStrata(const CString& prefix);
    void WordAutoTansuiRates(const arn::CTansuiData& data);
    // The results per water level; ponded: the ponded-slope summary's page
    // tests.
    void WordAutoTansuiResults(arn::CTansuiData& data, int falling, bool quake, bool ponded);
    void WordAutoTansuiFigures();
    void WordAutoTansuiSection();

    // The Newmark displacement report's sections (tarvis8/word: PrnWordNewmark,
    // PrnWordNewmarkTables).
    void WordNewmarkMain(CPrnNewmark& report);
    void WordNewmarkResult(CPrnNewmark& report);
    void WordNewmarkSlice(CPrnNewmark& report, bool first);
    void WordNewmarkTiso(CPrnNewmark& report);
    void WordNewmarkTisoRa(CPrnNewmark& report);
    // The unit weights and the strength table's title of both modes; false,
    // with nothing written, without strata.
    bool WordNewmarkTisoHead(CPrnNewmark& report, bool plain);
    // The strengths stratum by stratum under their header.
    void WordNewmarkTisoRows(const arn::CNewmarkCommon& nm);
    void WordNewmarkResult1(CPrnNewmark& report);
    // The list's title and the search conditions of the arc set; the line
    // counter, 0 without an arc set.
    int WordNewmarkItiranTitle(arn::CArcSetRadius* set, arn::CArcCase* arc);
    void WordNewmarkResult2(CPrnNewmark& report);

    // The seepage-flow report's sections (tarvis8/word: PrnWordSause,
    // PrnWordSauseHuhowa).
    void WordShintouryuResult();
    void WordShintouryuItiran();
    void WordShintouryuHuhowa();
    void WordShintouryuHuhowaTable(const arn::CSauseProp* record);
    // Its analysis conditions (tarvis8/word/PrnWordSauseJouken): the
    // seepage model, the drainage layers, and the formula, unit weights and
    // strengths of the stability calculation.
    void WordShintouryuJouken();
    void WordShintouryuHaisui();
    void WordShintouryuSiki();
    void WordShintouryuTiso();
    void WordShintouryuStrength();
    // A page break when `lines` more would pass the page's 41, otherwise
    // with `spacing` the two-line spacing block.
    void WordSausePageTest(int lines, bool spacing);
    // The conditions block "ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ" + suffix, counted as `lines`.
    void WordSauseBlock(const char16_t* suffix, int lines);
    // A value in the fields stem, stem + "Ｍｕｌ" and stem + "Ｋｅｔａ": its
    // mantissa "%.3f" and, unless its exponent is 0, "×10" and the exponent.
    void WordSauseExponent(const CString& stem, double v);

    // The kind drivers.
    void PrintStable();
    void PrintRepeatArc();
    void PrintRepeatArcCFai();
    void PrintRepeatArcTansui();
    void PrintAutoTansui();
    void PrintNewmark();
    void PrintSauseOp();
    void PrintTakuchi();
    void PrintArcAnchor();
    // Brings the current result of the anchor or geotextile driver up to
    // date on its current circle; nothing outside those modes.
    void RecalcAnchorResult();

    int GetPrintKind() const { return m_nPrintKind; }
    arn::CCase* GetCase() const { return m_pCase; }
    const arn::SHOWINFO& GetDrawOption() const { return m_DrawOption; }
    const CString& GetPrnFolder() const { return m_strPrnFolder; }
    const CPrnPageInfoArray& GetPageInfo() const { return m_PageInfo; }

    // The folder of the print data: the program folder's "PrnFiles" when it
    // holds "CaseMemoT.gfm", else the "gfm" folder beside the program
    // folder; empty when neither does.
    static CString FindPrnFolder();
    static CString FindPrnFolderFrom(const QString& programFolder);
    // Which of the three repeated-arc drivers lays kind 10: 0 plain, 1 the
    // C-φ back-calculation, 2 anchor or geotextile.
    int RepeatArcDriver() const;

private:
    friend class CPrnFigureDrawer;
    // Opens the Word server for one section at a time in the tests.
    friend class CPrnWordSectionProbe;
    // One section of an item-driven report.
    struct ItemSection
    {
        int item = 0;
        bool landscape = false;
        // Told whether the opening was a page break.
        std::function<void(bool newPage)> print;
        // False: the item prints nothing and opens no page.
        std::function<bool()> printable;
        // Runs before the opening.
        std::function<void()> before;
        // The section opens its page with its own report object.
        bool opensItself = false;
    };
    void RunItems(int group, int wideItem, CPrnStable& report, const std::vector<ItemSection>& items);
    static ItemSection StableSection(int item, CPrnStable& report, void (CPrnStable::*entry)(), bool landscape = false);
    ItemSection RepeatArcListSection(int item, bool ponded);
    void PrintRepeatArcItems(int group, int stableFlag, bool ponded);
    void OpenSection(CPrnARN& report, bool newPage, bool landscape);
    void GrowPageFlags();
    // Pages first up to, not including, end become landscape.
    void FlagLandscape(int first, int end);
    arn::CTaisakukou* Taisakukou() const;
    // The page whose ponding print case a figure shows: the page printed,
    // or the one a Word picture names.
    int FigurePage() const;
    // Word input and slice-summary helpers.
    friend class CWordSliceTable;
    void WordInpKajuArbit(int seismic);
    void WordSliceRowGeometry(const arn::CSlice& slice);
    void WordSliceSubtotalGeometry(const CSliceSums& sums);
    void WordSliceNote(const CSliceSection& s, const CPrnStable& report, CWordSliceTable& table);
    CString WordSliceInfoStem(const char16_t* stem) const;
    void WordSliceFigure(const CString& id, const CString& block);
    void WordSliceSections(const arn::CSliceList& list, const std::function<void(int)>& section);
    // The construction-stage sections' plan: the cut or fill plan that ran,
    // the anchor data of the countermeasure mode (12 or 13); null without.
    arn::CProjectLineData* WordKeikakuPlan(bool fill) const;
    arn::CAnchorData* WordKeikakuAnchorData() const;
    void WordKeikakuLine(bool fill);
    void WordKeikakuLineJouken(bool fill);
    void WordKeikakuLineKekka(bool fill);
    void DispatchWord();

    CARNwinDoc* m_pDoc = nullptr;
    CARNwinView* m_pView = nullptr;
    CInsAll3* m_pInsAll = nullptr;
    CPrintInfo* m_pPrintInfo = nullptr;
    std::unique_ptr<CWordServer> m_pWord;
    std::vector<CWordLogEntry> m_lastWordLog;
    std::unique_ptr<QImage> m_Bitmap;
    arn::CCase* m_pCase = nullptr;
    CString m_strPrnFolder;
    std::vector<int> m_arrPageFlag;
    arn::CCase m_CaseWork;
    int m_nWordLine = 0;
    CString m_strWordTableTitle; // repeated after a break; empty between tables
    CString m_strWordSectionTitle; // of the section WordCaseMemo opened last
    CRect m_rcTeikouSlice;
    CRect m_rcTeikouPile;
    arn::SHOWINFO m_DrawOption;
    arn::ViewInf m_ViewInf;
    int m_nPrintKind = 0;
    bool m_bViewFlag1 = false;
    bool m_bViewFlag2 = false;
    CPrnPageInfoArray m_PageInfo;
    arn::CSliceList* m_pTansuiSlices = nullptr;
    struct TansuiPage
    {
        bool down = false;
        double value[3] = {-9e32, -9e32, -9e32};
    } m_TansuiPage;
    arn::CSliceList m_SliceWork;
    int m_nMidasi1 = 0;
    int m_nMidasi2 = 0;
    int m_nMidasi3 = 0;
    int m_nCalcMethod = -1;
    int m_nTansuiMethod = -1;
    int m_nIsBunbo = -1;
    int m_nJanbuKind = -1;
    int m_nShinJanbuKind = -1;
    int m_nPrintMode = 0;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    // The page of the picture being drawn; -1 outside a picture.
    int m_nPicturePage = -1;
    // The world extent (left, bottom, right, top) DrawScale covers.
    double m_figureRange[4] = {0, 0, 100, 50};
    // Document settings a figure changed, each with what puts it back.
    std::vector<std::pair<const void*, std::function<void()>>> m_figureRestore;
};
