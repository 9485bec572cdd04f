/*
 * Declares two copyable value classes whose constructors run Init(), so an object starts out blank
 * rather than with undefined numbers. Setters store what they are given without checks; flags are
 * reduced to 0 or 1 only when they are fetched or written. A numeric getter can return
 * BLANK_DOUBLE, which the caller has to test with IsValidValue before calculating.
 */
#pragma once
// CVCmnJobSite: the site of a common terrain-data document: names, note, ten
// comments, and the display range and grid of the cross-section.
// CVCmnCondition: the calculation conditions of the case.
#include "framework/String.h"

class CXmlNode;

class CVCmnJobSite
{
public:
    // Sizes the array and bounds both the index checks and the reading loop; WriteXML follows the
    // array itself.
    static constexpr int kComments = 10;

    CVCmnJobSite() { Init(); }
    virtual ~CVCmnJobSite() = default;
    CVCmnJobSite(const CVCmnJobSite&) = default;
    CVCmnJobSite& operator=(const CVCmnJobSite&) = default;

    void Init();
    CString GetSiteName() const { return m_siteName; }
    void SetSiteName(const CString& text) { m_siteName = text; }
    CString GetLineName() const { return m_lineName; }
    void SetLineName(const CString& text) { m_lineName = text; }
    CString GetCaseName() const { return m_caseName; }
    void SetCaseName(const CString& text) { m_caseName = text; }
    CString GetSiteNote() const { return m_note; }
    void SetSiteNote(const CString& text) { m_note = text; }
    // Empty, or nothing done, for an index outside 0 to 9.
    CString GetComment(int index) const;
    void SetComment(int index, const CString& text);
    void GetSiteArea(double& x1, double& x2, double& y1, double& y2) const;
    void SetSiteArea(double x1, double x2, double y1, double y2);
    void GetSiteGrid(double& gridX, double& gridY, double& labelX, double& labelY) const;
    void SetSiteGrid(double gridX, double gridY, double labelX, double labelY);
    // The flag as 0 or 1.
    void GetSiteAutoGrid(int& automatic, double& marginY) const;
    void SetSiteAutoGrid(int automatic, double marginY);

    void ReadXML(CXmlNode* site);
    void WriteXML(CXmlNode* site) const;

private:
    CString m_siteName;
    CString m_lineName;
    CString m_caseName;
    CString m_note;
    CString m_comments[kComments];
    // Kept as set or read, so it may hold another nonzero number; GetSiteAutoGrid and WriteXML
    // turn it into 0 or 1.
    int m_bAutoArea;
    // Blank until given; a blank one is not written.
    double m_dMarginY;
    // x1, x2, y1, y2, in the order of the AREA list.
    double m_area[4];
    // Grid X, grid Y, label X, label Y, in the order of the GRID list.
    double m_grid[4];
};

class CVCmnCondition
{
public:
    CVCmnCondition() { Init(); }
    virtual ~CVCmnCondition() = default;
    CVCmnCondition(const CVCmnCondition&) = default;
    CVCmnCondition& operator=(const CVCmnCondition&) = default;

    void Init();
    // 1 only for a flag of exactly 1.
    int GetQuake() const { return m_nQuake == 1 ? 1 : 0; }
    void SetQuake(int flag) { m_nQuake = flag; }
    // Blank until set or read, as are the other two coefficients.
    double GetFsp() const { return m_dFsp; }
    void SetFsp(double v) { m_dFsp = v; }
    double GetFspQ() const { return m_dFspQ; }
    void SetFspQ(double v) { m_dFspQ = v; }
    double GetKh() const { return m_dKh; }
    void SetKh(double v) { m_dKh = v; }
    int GetRRMethod() const { return m_nRRMethod == 1 ? 1 : 0; }
    void SetRRMethod(int flag) { m_nRRMethod = flag; }

    void ReadXML(CXmlNode* cond);
    void WriteXML(CXmlNode* cond) const;

private:
    int m_nQuake;
    // First field of the FSP element; m_dFspQ is the second.
    double m_dFsp;
    double m_dFspQ;
    double m_dKh;
    int m_nRRMethod;
};
