#pragma once
// CAnteiInputWriter: the stability input report of a case's liquefaction
// stability calculation, on paper (forms LiqAntei0Tikei.gfm, 複数表.gfm,
// LiqAntei0Soil.gfm, LiqAntei0CalcCond.gfm) or in Word (template
// LiqAntei.docx). The sections run in one sequence and hand one page state
// on from section to section; where the sinks count lines differently each
// keeps its own limits.
#include "framework/String.h"

class CCase;
class CCore;
class CData;
class CDPolyM;

// What the sections of the input report share about the page they write on.
struct CAnteiInputPage
{
    int lineCount = 0; // table rows and counted headings on the current page
    int rowLimit = 25; // rows a point-table column holds on the current page
    int sectionNo = 1; // number of the last numbered section
    int columns = 1; // columns of the point table now open
};

class CAnteiInputWriter
{
public:
    CAnteiInputWriter(CCore& core, bool word);

    // The whole report for the case; data gives the design standard's title.
    void Run(CCase& active, CData* data);

    // A point list as a table of one to three columns of number, X and Y,
    // the first page's column holding firstLimit rows and later pages 46. A
    // table opened below the top of a page takes the rows left on it as its
    // first page's column stride, so that every point prints once, in order.
    void PointTable(const CDPolyM& points, int firstLimit);

    // The sections in the order Run calls them, each going on from the page
    // state the one before left.
    void Start();
    void StrataTable(const CCase& active);
    void WaterTable(const CCase& active);
    void SoilTable(const CCase& active);
    void LoadSection(const CCase& active);
    void Conditions(const CCase& active, CData* data);

    const CAnteiInputPage& Page() const { return m_page; }
    CAnteiInputPage& Page() { return m_page; }

private:
    void Slot(int slot, const CString& text);
    void Field(const char16_t* name, const CString& text);
    void Cell(const CString& column, int row, const CString& text);
    void TableReset();
    void Block(const char* form, const char* block);
    void WordBlock(const CString& name);
    void PageReturn();
    void Spacer(int n);
    void PointHeader(int columns);
    void PointClose(int columns);

    CCore& m_core;
    bool m_word;
    CAnteiInputPage m_page;
};
