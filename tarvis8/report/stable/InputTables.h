#pragma once
// The printed tables of a site's input data, shared by the standard report
// (the input of its case) and the all-input-data report (everything the
// site holds). Each table fills the report's value slots and lays blocks of
// its form; where the two reports page or pick rows differently, the caller
// says which way with InputPaging.
#include "framework/String.h"

#include <vector>

class CPrnARN;

namespace arn {
class CCase;
class CConditionList;
class CShape;
class CSpBoring;
class CSpOverLoad;
class CSpSlideFace;
} // namespace arn

namespace inputtables {

// Line count: the report's line counter and a page limit (35 rows, 34 for
// the all-input strata); row counter: a counter of the table's own.
enum class InputPaging { Report, AllInput };

// Numbers for the tables, by the decimals of an item code: rounded (blank
// -9e32 printing empty, or never blank); as they are (never blank, or blank
// printing empty); a whole number; a block's name.
CString FormatRB(double x, int width, int code);
CString FormatR(double x, int width, int code);
CString FormatV(double x, int width, int code);
CString FormatVB(double x, int width, int code);
CString FormatNo(int n, int width);
CString BlockText(int n);

// The text of a slip segment's strength kind ("逆算" ... "指定2"); empty
// for another number.
CString StrengthTypeText(int type);
// The direction of a concentrated load ("鉛直", "右方向", "左方向", or the
// angle in degrees by "%.1lf", empty when not given).
CString LoadDirectionText(const arn::CSpOverLoad& load);

// One shape's coordinates in one to three columns side by side (form
// IdvZahyo); nothing for a shape without points. Pages by line count.
void PrintIdvZahyo(CPrnARN& r, const arn::CShape& shape);
// A slip surface's points with each segment's shape and strength kind in
// one or two columns (form IdvSuberi). Pages by line count.
void PrintIdvSuberi(CPrnARN& r, const arn::CSpSlideFace& face);

// The site's loads and borings, in list order.
std::vector<const arn::CSpOverLoad*> SiteLoads(const arn::CConditionList& cl);
std::vector<const arn::CSpBoring*> SiteBorings(const arn::CConditionList& cl);
// The loads of one kind that apply under one condition (0 normal, 1
// seismic), in their order.
std::vector<const arn::CSpOverLoad*> LoadsOf(const std::vector<const arn::CSpOverLoad*>& loads, int kind, int seismic);

// The loads of one kind (0 distributed, 1 concentrated, 2 arbitrary
// deterrent force, the last as entered) under one condition (0 normal,
// 1 seismic), from the loads given. Report paging counts on *lines (the
// caller's load-section counter) and breaks inside the table; AllInput
// paging uses the line count and never breaks inside it.
void PrintInpKajyu(CPrnARN& r, const std::vector<const arn::CSpOverLoad*>& loads, int kind, int seismic,
    InputPaging paging, int* lines);

// The borings given with their entered depths (form InpBoring).
void PrintInpBoring(CPrnARN& r, const std::vector<const arn::CSpBoring*>& borings, InputPaging paging);

// One row of the strata table: a stratum's soil values.
struct StratumRow
{
    CString name;
    CString soil;
    double gammaT = -9e32;
    double gammaSat = -9e32;
    double c = -9e32;
    double phi = -9e32;
    bool useCoef = false;
    double coef = -9e32;
    double coefHeight = -9e32;
    // A missing polygon keeps its row number but prints no row.
    bool missing = false;
};
// The strata of the case's terrain polygons, in polygon order; empty
// without a terrain or polygons.
std::vector<StratumRow> CaseStrata(const arn::CCase& c, const arn::CConditionList& cl);
// The site's stratum property records, in list order.
std::vector<StratumRow> SiteStrata(const arn::CConditionList& cl);
// The strata table with water's unit weight, and the strength-coefficient
// table when a stratum uses it (form InpTisou); nothing without rows.
void PrintInpTisou(CPrnARN& r, const std::vector<StratumRow>& rows, InputPaging paging);

// The line-count page check before a table of rows lines: a new page when
// the table would pass the limit, else a spacing line after what stands
// above it.
void CheckLines(CPrnARN& r, int rows, int limit);

} // namespace inputtables
