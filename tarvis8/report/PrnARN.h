#pragma once
// CPrnARN: the base of every printed report of the slope program. A report
// lives for one layout run: it is bound to the case view that prints (whose
// page composer takes every block), writes the document's value slots and
// lays numbered blocks of the forms whose fields show them. The base holds
// what all reports share (binding, title, unit text, form folder, heading
// and line counters) and lays the blocks every report uses: title line,
// case-name line, headings, line spacing, page break, site header and the
// automatic-calculation case block; it also formats numbers for the forms
// and renames figure frames so that several instances of one figure can be
// told apart when the figures are drawn.
#include "framework/String.h"

class CARNwinDoc;
class CARNwinView;
class CInsAll3;

namespace arn {
class CCase;
class CTaisakukou;
} // namespace arn

class CPrnARN
{
public:
    CPrnARN();
    virtual ~CPrnARN();
    CPrnARN(const CPrnARN&) = delete;
    CPrnARN& operator=(const CPrnARN&) = delete;

    // Binds the view, its document and the document's countermeasure data;
    // the value slots become 256 empty ones. Returns the slot count.
    int SetView(CARNwinView* view);
    void SetCase(arn::CCase* c) { m_pCase = c; }
    void SetPrintCaseName(int on) { m_nPrintCaseName = on; }
    // SI or gravitational units as the unit settings say.
    void SetUnit();

    // Writes a value slot; a slot past the slots' end grows them.
    void SetValue(int slot, const CString& text);
    void SetValuePair(int i, int j, const CString& a, const CString& b);
    int GetValidDigit(int code) const;

    void ResetMidasiNo();
    void NextMidasi1();
    void NextMidasi2();
    void NextMidasi3();
    // A numbered heading of level 0 (" 1."), 1 (" 1.1") or 2 ("(1)") with
    // the title; the level's counter advances after it.
    void PrintMidasi(int level);
    // The openers of a conditions part and of a results part.
    void PrintMidasi10();
    void PrintMidasi11();
    // The title line of a section (m_strTitle).
    void PrintCaseMemo(bool landscape);
    void PrintGyokan(int n);
    // The case-name line that starts every page.
    void PrintCaseName(bool landscape, int variant);
    // A page break, then the case-name line, and the title of the table
    // being laid when the break continues one.
    void NewPage(bool landscape, int variant);
    // While it lives, the page breaks of the report continue a long table:
    // each page the table goes on to repeats its title under the case-name
    // line, so that no page of it stands without saying what it lists.
    class TableTitle
    {
    public:
        TableTitle(CPrnARN& report, const CString& title);
        ~TableTitle();
        TableTitle(const TableTitle&) = delete;
        TableTitle& operator=(const TableTitle&) = delete;

    private:
        CPrnARN& m_report;
        CString m_kept;
    };
    void PrintGenba(const CString& formulaName);
    // Slots 0 to 2 of a site header: the site name, the case line and the
    // remarks.
    void SetSiteValues();
    // The case line of a site header: the site's case text, or the name of
    // the case reported when the site gives none.
    static CString CaseLineText(const arn::CCase* c);
    void PrintAutoCase();
    // Less than space left on the page (units of SetSpace).
    bool IsPageFull(int space) const;
    CString GetCalcName() const;
    // The case's formula name as the calculation names it, without the "no
    // ponding" remarks; empty without a case.
    static CString CalcNameOf(const arn::CCase* c);
    // The name of the case's active shape of a kind (0 terrain, 2 water
    // level, 3 slip) in the program's site; empty for none.
    static CString ActiveShapeNameOf(const arn::CCase& c, int kind);
    CString GetPrnFilePath(const CString& name) const;

    static double TanDeg(double degrees);
    static double RoundValue(double x, int digits, bool unitCode);
    static void FormatRoundValue(double x, int width, int digits, CString& out, bool unitCode);
    static void FormatRoundValueBlank(double x, int width, int digits, double blank, CString& out, bool unitCode);
    static void FormatValue(double x, int width, int digits, CString& out, bool unitCode);
    static void FormatValueBlank(double x, int width, int digits, double blank, CString& out, bool unitCode);
    // Appends the suffix to the first figure frame of that name on the
    // layout's current page.
    static void RenamePicture(CInsAll3* layout, const CString& name, const CString& suffix);

    // The page composer the report lays into: the bound view's.
    CInsAll3* Layout() const;
    // Lays block b of the form on the bound layout.
    void PlaceBlock(const CString& form, const CString& block) const;
    // A portrait note or legend that closes a section: under a line spacing
    // on the page that holds the section's end when it fits there whole,
    // else on a new page, so that no page holds the note alone.
    void PlaceClosingNote(const CString& form, const CString& block);
    // A portrait block on this page when it fits there, else on a new page
    // that opens as every page does: the layout's own break would leave
    // the case-name line out.
    void PlaceFitting(const CString& form, const CString& block);

    int m_nWidePage1First = -1;
    int m_nWidePage1Last = -1;
    int m_nWidePage2First = -1;
    int m_nWidePage2Last = -1;
    CARNwinView* m_pView = nullptr;
    CARNwinDoc* m_pDoc = nullptr;
    arn::CCase* m_pCase = nullptr;
    arn::CTaisakukou* m_pTaisakukou = nullptr;
    int m_bQuake = 1;
    int m_nMidasi1 = 1;
    int m_nMidasi2 = 1;
    int m_nMidasi3 = 1;
    CString m_strTitle;
    int m_bSIUnit = 0;
    CString m_strUnit = CString(u"kN");
    CString m_strPrnFolder;
    int m_nPrintCaseName = 0;
    double m_dLineCount = 0;
    // The title a page break repeats (TableTitle); empty between tables.
    CString m_strTableTitle;

private:
    // The continued table's title line; one line of the line counter.
    void PrintTableTitle(bool landscape);
    static void FormatScheme(
        double x, int width, int digits, const double* blank, bool round, CString& out, bool unitCode);
};
