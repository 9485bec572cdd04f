#pragma once
// CPrnManager: turns a case of a case view into a report. Bound to the
// document, the view, the page composer with the print information and the
// case, it lays the report out (Print), draws the named figures of each page
// (DrawPageFigures) and writes the same report as a Word document
// (PrintWord). The report kind chooses what is laid for the bound case: a
// portrait page with the report's title, the case's name and the results
// of that kind, then a landscape page with the section figure (the
// stability, countermeasure and repeated-arc kinds), the coordinate tables
// of the site's shapes (100), nothing more (101), or no page at all (6).
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "outside/arncalc/Slice.h"

#include <vector>

class CARNwinDoc;
class CARNwinView;
class CDC;
class CInsAll3;
class CPrintInfo;
class CWnd;

namespace arn {
class CCase;
}

class CPrnManager
{
public:
    CPrnManager();
    ~CPrnManager();
    CPrnManager(const CPrnManager&) = delete;
    CPrnManager& operator=(const CPrnManager&) = delete;

    // Binds document and view and takes the view's drawing options, report
    // kind (-1: the view's own) and display flags.
    void SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind);
    void SetInsAll(CInsAll3* insAll, CPrintInfo* info);
    // A case sets 1000 page flags to portrait; null empties them.
    void SetCase(arn::CCase* c);
    void SetPrnFolder(const CString& folder) { m_strPrnFolder = folder; }
    void SetPrintMode(int mode) { m_nPrintMode = mode; }
    // Unbinds document and view.
    void Detach();

    // Lays the report out into the bound page composer.
    void Print();
    // Draws the figures of the composer's current page into the DC.
    void DrawPageFigures(CWnd* target, CDC* dc, int preview);
    // Writes the report as a Word document at path; 0 (with a message) when
    // the print data folder, the template or the save fails.
    int PrintWord(const CString& path);

    // 2 landscape, 1 (and any page outside the flags) portrait.
    int GetPageFlag(int page) const;
    int GetPageFlagCount() const { return int(m_arrPageFlag.size()); }
    int GetPrintKind() const { return m_nPrintKind; }
    arn::CCase* GetCase() const { return m_pCase; }
    const arn::SHOWINFO& GetDrawOption() const { return m_DrawOption; }
    const CString& GetPrnFolder() const { return m_strPrnFolder; }

    // The folder of the print data: the program folder's "PrnFiles" when it
    // holds "CaseMemoT.gfm", else the "gfm" folder beside the program
    // folder; empty when neither does.
    static CString FindPrnFolder();
    // The report's title for a report kind.
    static CString ReportTitle(int kind);
    // The name of the figure frame the section is drawn into.
    static const char16_t* SectionFrameName() { return u"断面図"; }

    // What a report kind lays after its case page.
    enum class Layout { None, Section, Coordinates, CaseOnly };
    static Layout LayoutOf(int kind);

private:
    void SetCaseValues();
    void LayCoordinates(const CString& form);

    CARNwinDoc* m_pDoc = nullptr;
    CARNwinView* m_pView = nullptr;
    CInsAll3* m_pInsAll = nullptr;
    CPrintInfo* m_pPrintInfo = nullptr;
    arn::CCase* m_pCase = nullptr;
    CString m_strPrnFolder;
    std::vector<int> m_arrPageFlag;
    arn::SHOWINFO m_DrawOption;
    int m_nPrintKind = 0;
    bool m_bViewFlag1 = false;
    bool m_bViewFlag2 = false;
    int m_nPrintMode = 0;
    CStringArray m_values;
};
