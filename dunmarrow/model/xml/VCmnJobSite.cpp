/*
 * Moves two plain value holders between memory and the child elements of an XML node. Reading
 * fills members in place: texts are replaced outright, while a number that is missing or
 * unreadable keeps what the member already had, so a clean load needs Init() first. Writing
 * formats numbers to fixed decimals, which means a value can come back from the file rounded.
 * BLANK_DOUBLE stands for "not given" throughout and becomes either an empty list field or an
 * element left out.
 */
#include "model/xml/VCmnJobSite.h"

#include "geometry/CommonFunc.h"
#include "model/xml/VCmnText.h"
#include "model/xml/XmlNode.h"

#include <algorithm>

namespace {

// Fills values by position and touches only the entries the list really supplies. With count 4 and
// the text "10,,30", entries 0 and 2 change; entry 1 has an empty field and entry 3 has none, so
// both stay as they were.
void ReadList(CXmlNode* node, const char16_t* tag, double* values, int count)
{
    CStringArray fields;
    if (!node->FindData(CString(tag), &fields))
        return;
    for (int i = 0; i < count; ++i)
        vcmn::ReadNumber(vcmn::Field(fields, i), values[i]);
}

// Counterpart of ReadList. A blank value still takes its place between the commas, so {blank, 5}
// gives ",5.0" in the format %.1lf and each later field keeps its index on reading.
CString WriteList(const double* values, int count, const char16_t* format)
{
    CString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u",";
        text += vcmn::Number(values[i], format);
    }
    return text;
}

} // namespace

void CVCmnJobSite::Init()
{
    m_siteName.Empty();
    m_lineName.Empty();
    m_caseName.Empty();
    m_note.Empty();
    for (CString& c : m_comments)
        c.Empty();
    m_bAutoArea = 0;
    m_dMarginY = BLANK_DOUBLE;
    std::fill(std::begin(m_area), std::end(m_area), BLANK_DOUBLE);
    std::fill(std::begin(m_grid), std::end(m_grid), BLANK_DOUBLE);
}

CString CVCmnJobSite::GetComment(int index) const
{
    return index >= 0 && index < kComments ? m_comments[index] : CString();
}

void CVCmnJobSite::SetComment(int index, const CString& text)
{
    if (index >= 0 && index < kComments)
        m_comments[index] = text;
}

void CVCmnJobSite::GetSiteArea(double& x1, double& x2, double& y1, double& y2) const
{
    x1 = m_area[0];
    x2 = m_area[1];
    y1 = m_area[2];
    y2 = m_area[3];
}

// The slot order x1, x2, y1, y2 is also the field order of AREA in the file, so changing it here
// would misread existing documents. No ordering of the bounds is checked.
void CVCmnJobSite::SetSiteArea(double x1, double x2, double y1, double y2)
{
    m_area[0] = x1;
    m_area[1] = x2;
    m_area[2] = y1;
    m_area[3] = y2;
}

void CVCmnJobSite::GetSiteGrid(double& gridX, double& gridY, double& labelX, double& labelY) const
{
    gridX = m_grid[0];
    gridY = m_grid[1];
    labelX = m_grid[2];
    labelY = m_grid[3];
}

void CVCmnJobSite::SetSiteGrid(double gridX, double gridY, double labelX, double labelY)
{
    m_grid[0] = gridX;
    m_grid[1] = gridY;
    m_grid[2] = labelX;
    m_grid[3] = labelY;
}

void CVCmnJobSite::GetSiteAutoGrid(int& automatic, double& marginY) const
{
    automatic = m_bAutoArea ? 1 : 0;
    marginY = m_dMarginY;
}

void CVCmnJobSite::SetSiteAutoGrid(int automatic, double marginY)
{
    m_bAutoArea = automatic;
    m_dMarginY = marginY;
}

// Expects a freshly initialised object, as CVCmnStructure provides: comments and numbers absent
// from the node are not reset here.
void CVCmnJobSite::ReadXML(CXmlNode* site)
{
    m_siteName = vcmn::Text(site, u"SITE_NAME");
    m_lineName = vcmn::Text(site, u"LINE_NAME");
    m_caseName = vcmn::Text(site, u"CASE_NAME");
    m_note = vcmn::Text(site, u"NOTE");
    if (CXmlNode* list = site->FindTag(CString(u"COMMENT_LIST"))) {
        int i = 0;
        // The index advances only on COMMENT children, so other elements leave no gap, and
        // children after the tenth comment are ignored. The loop runs on the list's own child
        // cursor, which nothing inside it may move.
        for (CXmlNode* c = list->GetFirstChild(); c && i < kComments; c = list->GetNextChild())
            if (c->GetTag() == CString(u"COMMENT"))
                m_comments[i++] = c->GetDataWord();
    }
    ReadList(site, u"AREA", m_area, 4);
    ReadList(site, u"GRID", m_grid, 4);
    vcmn::ReadInt(vcmn::Text(site, u"AUTOAREA"), m_bAutoArea);
    vcmn::ReadNumber(vcmn::Text(site, u"DELTAY"), m_dMarginY);
}

void CVCmnJobSite::WriteXML(CXmlNode* site) const
{
    site->AddNodeData(CString(u"SITE_NAME"), m_siteName);
    site->AddNodeData(CString(u"LINE_NAME"), m_lineName);
    site->AddNodeData(CString(u"CASE_NAME"), m_caseName);
    site->AddNodeData(CString(u"NOTE"), m_note);
    CXmlNode* list = site->AddNodeTag(CString(u"COMMENT_LIST"));
    // All ten are added, empty ones too, because the reader numbers comments purely by their
    // order.
    for (const CString& c : m_comments)
        list->AddNodeData(CString(u"COMMENT"), c);
    site->AddNodeData(CString(u"AREA"), WriteList(m_area, 4, u"%.3lf"));
    // One decimal only: a grid step of 2.34 is stored as 2.3.
    site->AddNodeData(CString(u"GRID"), WriteList(m_grid, 4, u"%.1lf"));
    site->AddNodeData(CString(u"AUTOAREA"), vcmn::Int(m_bAutoArea ? 1 : 0));
    // Left out when blank, so a later read keeps the blank set by Init().
    if (IsValidValue(m_dMarginY))
        site->AddNodeData(CString(u"DELTAY"), vcmn::Number(m_dMarginY, u"%.1lf"));
}

void CVCmnCondition::Init()
{
    m_nQuake = 0;
    m_dFsp = m_dFspQ = m_dKh = BLANK_DOUBLE;
    m_nRRMethod = 0;
}

void CVCmnCondition::ReadXML(CXmlNode* cond)
{
    vcmn::ReadInt(vcmn::Text(cond, u"QUAKEFLAG"), m_nQuake);
    CStringArray fields;
    if (cond->FindData(CString(u"FSP"), &fields)) {
        vcmn::ReadNumber(vcmn::Field(fields, 0), m_dFsp);
        vcmn::ReadNumber(vcmn::Field(fields, 1), m_dFspQ);
    }
    vcmn::ReadNumber(vcmn::Text(cond, u"KH"), m_dKh);
    vcmn::ReadInt(vcmn::Text(cond, u"RRMETHOD"), m_nRRMethod);
}

void CVCmnCondition::WriteXML(CXmlNode* cond) const
{
    cond->AddNodeData(CString(u"QUAKEFLAG"), vcmn::Int(m_nQuake != 0 ? 1 : 0));
    // Both positions are written even when one is blank: a blank first value with 1 as the second
    // gives ",1.000", which ReadXML takes apart again by index.
    cond->AddNodeData(CString(u"FSP"), vcmn::List({vcmn::Number(m_dFsp, u"%.3lf"), vcmn::Number(m_dFspQ, u"%.3lf")}));
    if (IsValidValue(m_dKh))
        cond->AddNodeData(CString(u"KH"), vcmn::Number(m_dKh, u"%.3lf"));
    cond->AddNodeData(CString(u"RRMETHOD"), vcmn::Int(m_nRRMethod != 0 ? 1 : 0));
}
