// Published and closed-form slope problems, read from tests/data/slope/referee.txt:
// each case builds its section through the data library and is computed
// through the driver, or searched over circles for the least factor.
#include "common/TestSupport.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace arn;

namespace {

// One problem from the data file. Points lie flat as x, y, x, y; circles holds nine numbers: the
// first and last x of the centres and their count, then the same for y and for the radius. A
// non-empty line selects a direct calculation instead of a search.
struct Problem
{
    std::string name;
    std::vector<double> ground, water, line, circles;
    std::vector<std::vector<double>> layers; // c φ γt γsat [boundary]
    int formula = 0;
    double fs = 0, tol = 0;
};

// Reads the file line by line into one working Problem, which "case" resets and "end" appends to
// the result, so a block without its "end" is not returned.
std::vector<Problem> ReadProblems()
{
    const QByteArray bytes = testsupport::ReadData(QStringLiteral("slope/referee.txt"));
    std::istringstream in(bytes.toStdString());
    std::vector<Problem> out;
    Problem p;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream ls(text);
        std::string key;
        // On a blank line the extraction fails first, so key[0] is not read from an empty key.
        if (!(ls >> key) || key[0] == '#')
            continue;
        std::vector<double> v;
        for (double d; ls >> d;)
            v.push_back(d);
        if (key == "case") {
            p = Problem();
            // Skips the five characters of "case " to keep a name with spaces whole; the key must
            // therefore start the line.
            p.name = text.substr(5);
        } else if (key == "ground")
            p.ground = v;
        else if (key == "water")
            p.water = v;
        else if (key == "layer")
            p.layers.push_back(v);
        else if (key == "formula")
            p.formula = int(v.at(0));
        else if (key == "circles")
            p.circles = v;
        else if (key == "line")
            p.line = v;
        else if (key == "expect") {
            // at() throws on a missing number, so a short line fails the test instead of reading
            // past the vector.
            p.fs = v.at(0);
            p.tol = v.at(1);
        } else if (key == "end")
            out.push_back(p);
        else
            ADD_FAILURE() << "unknown line: " << text;
    }
    return out;
}

// Adds the pairs from index from onwards; an odd last number is dropped. A layer of 1 2 18 18 0 12
// 60 0 with from 4 gives (0, 12) and (60, 0).
void AddPoints(CShape* s, const std::vector<double>& v, size_t from = 0)
{
    for (size_t i = from; i + 1 < v.size(); i += 2)
        s->Add(v[i], v[i + 1]);
}

// The least factor of the problem, and for a search whether its circle lies
// inside the grid: a least circle on an edge of the centres or radii says
// that the grid may have cut the true minimum off.
double Solve(const Problem& p, bool& inside)
{
    // Stays true for a given slip line and for a search without a result; the comparison of the
    // factor has to catch the latter.
    inside = true;
    CConditionList cl;
    CCase c;
    AddPoints(cl.CreateShape(kTerrain, CString(u"地形")), p.ground);
    for (size_t k = 0; k < p.layers.size(); ++k) {
        const std::vector<double>& l = p.layers[k];
        // A new list already holds the first stratum's properties, so only later layers add a
        // record and a boundary line.
        CStratumProp* prop = k == 0 ? cl.GetStratumProp(0) : cl.AddNewStratumProp();
        prop->m_c = l.at(0);
        prop->m_phi = l.at(1);
        prop->m_gammaT = l.at(2);
        prop->m_gammaSat = l.at(3);
        if (k > 0)
            AddPoints(cl.CreateShape(kStratumLine, CString(u"層境")), l, 4);
    }
    c.SetActive(kTerrain, 0);
    if (!p.water.empty()) {
        AddPoints(cl.CreateShape(kWaterLevel, CString(u"水位")), p.water);
        c.SetActive(kWaterLevel, 0);
    }
    c.SetQuake(0);
    c.m_nCalcType = p.formula;
    auto* face = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, CString(u"すべり面")));
    c.SetActive(kSlideFace, 0);
    if (!p.line.empty()) {
        AddPoints(face, p.line);
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq;
        drv.KeisanFs(fs, fsq);
        return fs;
    }
    const std::vector<double>& g = p.circles;
    CArcSetRadius set;
    set.m_x0 = g.at(0);
    set.m_x1 = g.at(1);
    set.m_nx = int(g.at(2));
    set.m_y0 = g.at(3);
    set.m_y1 = g.at(4);
    set.m_ny = int(g.at(5));
    set.m_r0 = g.at(6);
    set.m_r1 = g.at(7);
    set.m_nr = int(g.at(8));
    set.SetDataPtr(&c, &cl);
    auto mesh = set.Calculate(4);
    if (!mesh)
        return kNoFs;
    const int i = mesh->GetMinIndex(0);
    if (i < 0)
        return kNoFs;
    const CRepMeshPoint& least = mesh->m_points[size_t(i)];
    // Strict on both sides: with limits 15 and 35 a least value of 15 counts as on the edge and 20
    // as inside. A range of a single value can therefore not pass.
    const auto within = [](double v, double lo, double hi) { return v > lo + 1e-9 && v < hi - 1e-9; };
    inside = within(least.xc, set.m_x0, set.m_x1) && within(least.yc, set.m_y0, set.m_y1)
        && within(least.r, set.m_r0, set.m_r1);
    return least.fs[0];
}

} // namespace

TEST(Published, RefereeProblemsGiveTheirFactors)
{
    const std::vector<Problem> problems = ReadProblems();
    // Without this a data file that yields no problems would pass the loop unchecked.
    ASSERT_GE(problems.size(), 6u);
    for (const Problem& p : problems) {
        bool inside = true;
        // Solve sets inside as it runs, so this check has to come before the next one.
        EXPECT_NEAR(Solve(p, inside), p.fs, p.tol) << p.name;
        EXPECT_TRUE(inside) << p.name << ": the least circle lies on the edge of the search";
    }
}
