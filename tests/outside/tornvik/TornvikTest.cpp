/*
 * Runs the wall calculation on folders of input files and compares the files it leaves with
 * closed-form solutions and expected error codes. A test fills a Folder with the node, member and
 * flag files, calls run, and then reads function.txt, ABCD.txt or result.txt. The inputs must be
 * written before run and the outputs read after it, because the folder on disk is the only state
 * that passes between these steps. Results are parsed into rows and judged against formulas worked
 * out here, independently of the solver.
 */
#include "tornvik/TornvikRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The values of one line in the member file. Tests fill it by position, so the order of the fields
// matters.
struct Member
{
    int type;
    double es, ei, a, b;
};

// One line of function.txt without its leading index. The member counts from 1 and x from the
// start of that member; y is the deflection times 1000, while theta is not scaled.
struct Row
{
    int member;
    double x, y, theta, M, S;
};

// Owns a temporary folder that vanishes with the object, so runs in different Folder objects
// cannot see each other's files.
class Folder
{
public:
    std::string path(const char* name) const { return m_dir.path().toStdString() + "/" + name; }
    void write(const char* name, const std::string& text) const
    {
        // Binary mode keeps the line ends exactly as given on every platform, which matters to the
        // cases with CR LF and with LF alone. The stream closes on return, so the content is on
        // disk before run.
        std::ofstream out(path(name), std::ios::binary);
        out << text;
    }
    std::string read(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int run() const { return tornvik::RunFolder(m_dir.path().toStdString()); }

    // The three input files of a wall; positions are (coordinate, side).
    void inputs(const std::vector<double>& nodes, const std::vector<Member>& members, int flag,
        const std::vector<std::pair<double, int>>& positions) const
    {
        // The flag file begins with a fixed line that the run insists on; another value there is
        // refused with 1000. The flag on the next line is 1 for a wall whose last member goes on
        // without end and 0 for one that stops at its last node.
        std::string n, e, f = "20140918\r\n" + std::to_string(flag) + "\r\n";
        char buf[200];
        for (double z : nodes) {
            std::snprintf(buf, sizeof buf, "%f\t0\r\n", z);
            n += buf;
        }
        for (const Member& m : members) {
            // Most values are rounded to three decimals here, so test data should have no more, or
            // the closed form would be compared with a slightly different wall.
            std::snprintf(buf, sizeof buf, "%d\t%.3f\t0\t%.3f\t%e\t%.3f\r\n", m.type, m.es, m.ei, m.a, m.b);
            e += buf;
        }
        for (const auto& [c, side] : positions) {
            std::snprintf(buf, sizeof buf, "%.3f\t%d\r\n", c, side);
            f += buf;
        }
        write("NodeData_Beam.inp", n);
        write("ElemConstData_Beam.inp", e);
        write("Flag_Beam.inp", f);
    }

    std::vector<Row> function() const
    {
        std::vector<Row> rows;
        std::istringstream in(read("function.txt"));
        std::string line;
        while (std::getline(in, line)) {
            // Splitting at LF leaves the CR on the line, which shows that the output has CR LF
            // ends.
            EXPECT_EQ(line.back(), '\r');
            Row r {};
            int index = 0;
            // All seven fields must be read. The row starts at zero, so a short line fails here
            // and does not bring in random values.
            EXPECT_EQ(std::sscanf(line.c_str(), "%d\t%d\t%lf\t%lf\t%lf\t%lf\t%lf", &index, &r.member, &r.x, &r.y,
                          &r.theta, &r.M, &r.S),
                7);
            rows.push_back(r);
        }
        return rows;
    }

    int code() const { return std::atoi(read("result.txt").c_str()); }

private:
    QTemporaryDir m_dir;
};

// Compares every quantity with its closed form within 1e-6 of its largest value.
void ExpectClose(
    const std::vector<Row>& rows, const std::vector<double>& coords, const std::function<Row(double)>& exact)
{
    // The loops below index both lists together, so a difference in length has to end the
    // comparison.
    ASSERT_EQ(rows.size(), coords.size());
    std::vector<Row> want;
    // The largest absolute value of every quantity over the whole wall sets its tolerance. A
    // purely relative check would fail where a curve passes through zero: with a largest moment of
    // 24 the allowance is 0.000024 everywhere.
    double big[4] = {0, 0, 0, 0};
    for (double c : coords) {
        want.push_back(exact(c));
        const Row& w = want.back();
        big[0] = std::max(big[0], std::fabs(w.y));
        big[1] = std::max(big[1], std::fabs(w.theta));
        big[2] = std::max(big[2], std::fabs(w.M));
        big[3] = std::max(big[3], std::fabs(w.S));
    }
    // A quantity that is zero throughout would otherwise have a tolerance of exactly zero.
    for (double& b : big)
        b = std::max(b, 1e-9);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].y, want[i].y, 1e-6 * big[0]) << coords[i];
        EXPECT_NEAR(rows[i].theta, want[i].theta, 1e-6 * big[1]) << coords[i];
        EXPECT_NEAR(rows[i].M, want[i].M, 1e-6 * big[2]) << coords[i];
        EXPECT_NEAR(rows[i].S, want[i].S, 1e-6 * big[3]) << coords[i];
    }
}

// A free head member of length h under q above a semi-infinite beam on
// springs k: below ground the beam under the end force q·h and end moment
// q·h²/2, above it the cantilever under q on that motion.
void HeadOnSemiInfiniteBeam(const std::vector<double>& nodes)
{
    const double q = 12, h = 2, k = 5000, EI = 40000;
    const double beta = std::pow(k / (4 * EI), 0.25);
    const double P = q * h, M0 = q * h * h / 2;
    // These constants follow from the end conditions at ground level. With q = 12 and h = 2 both P
    // and M0 are 24, and inserting x = 0 below gives M = -24 and S = -24, the values the
    // cantilever formulas also give at c = h.
    const double C = 2 * beta / k * (P + beta * M0), D = -2 * beta / k * beta * M0;
    auto below = [&](double x) {
        const double e = std::exp(-beta * x), cs = std::cos(beta * x), sn = std::sin(beta * x);
        Row r {};
        r.y = e * (C * cs + D * sn);
        // The slope is the derivative of the deflection, the moment is -EI times its second
        // derivative and the shear is the derivative of the moment. A change to one line has to be
        // carried through the others.
        r.theta = beta * e * ((D - C) * cs - (C + D) * sn);
        r.M = -EI * 2 * beta * beta * e * (C * sn - D * cs);
        r.S = -EI * 2 * beta * beta * beta * e * ((C + D) * cs + (D - C) * sn);
        return r;
    };
    const Row g = below(0);
    auto exact = [&](double c) {
        if (c >= h) {
            Row r = below(c - h);
            // function.txt holds the deflection times 1000, so it is scaled after the formulas
            // have used the plain value.
            r.y *= 1000;
            return r;
        }
        // Distance upwards from the ground. The head first follows the ground's deflection and
        // slope, then adds its own bending. At the top s = 2, and that part is 12·4·12/(24·40000)
        // = 0.0006, the familiar q·h⁴/(8·EI).
        const double s = h - c;
        Row r {};
        r.y = 1000 * (g.y - g.theta * s + q * s * s * (6 * h * h - 4 * h * s + s * s) / (24 * EI));
        r.theta = g.theta - q * s * (3 * h * h - 3 * h * s + s * s) / (6 * EI);
        r.M = -q * c * c / 2;
        r.S = -q * c;
        return r;
    };

    Folder f;
    std::vector<Member> members {{5, 0, EI, 0, q}};
    // There is one member fewer than nodes and the head is already in the list, so this starts at
    // 2: six nodes give the head and four sprung members.
    for (size_t i = 2; i < nodes.size(); ++i)
        members.push_back({4, k, EI, 0, 0});
    std::vector<std::pair<double, int>> positions;
    std::vector<double> coords;
    for (int i = 0; i <= 120; ++i) {
        positions.push_back({i * 0.1, 1});
        coords.push_back(i * 0.1);
    }
    f.inputs(nodes, members, 1, positions);
    ASSERT_EQ(f.run(), 0);
    EXPECT_EQ(f.read("result.txt"), "0\r\n");
    ExpectClose(f.function(), coords, exact);
}

} // namespace

TEST(Tornvik, HeadMemberOnASemiInfiniteBeam)
{
    // The closed form knows nothing of how the wall is divided, so both sets of nodes must give
    // the same curve. The second node has to be 2, the height of the head. In the long member
    // below, the growing exponential reaches about e^50, which would swamp the decaying part if it
    // were carried along.
    HeadOnSemiInfiniteBeam({0, 2, 4.5, 7, 9.5, 12});
    // βℓ about 50 in the last member.
    HeadOnSemiInfiniteBeam({0, 2, 3, 4.5, 123.5});
}

TEST(Tornvik, LinearLoadOnEqualSpringsMovesTheWallRigidly)
{
    // The load is 3·z + 10, from 10 at the top to 28 at the depth of 6. On equal springs the
    // deflection is load over k, a straight line, so nothing bends and moment and shear vanish.
    const double k = 8000, EI = 30000, a = 3, b0 = 10;
    const std::vector<double> nodes {0, 1.5, 3, 3.25, 6};
    std::vector<Member> members;
    // The load of a member is given from its own start, so the constant part is the load at its
    // upper node: 19 for the member from 3 and 19.75 for the one from 3.25.
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
        members.push_back({4, k, EI, a, a * nodes[i] + b0});
    // At a node the side picks the member: 1.5 with side 0 is the end of member 1, with side 1 the
    // start of member 2. The depth 2.2 lies 0.7 into member 2, and 3.25 with side 0 is 0.25 into
    // member 3.
    std::vector<std::pair<double, int>> positions {{0, 1}, {1.5, 0}, {1.5, 1}, {2.2, 1}, {3.25, 0}, {6, 0}};
    Folder f;
    f.inputs(nodes, members, 0, positions);
    ASSERT_EQ(f.run(), 0);
    const std::vector<Row> rows = f.function();
    ASSERT_EQ(rows.size(), positions.size());
    const int member[] = {1, 1, 2, 2, 3, 4};
    const double x[] = {0, 1.5, 0, 0.7, 0.25, 2.75};
    for (size_t i = 0; i < rows.size(); ++i) {
        const double p = a * positions[i].first + b0;
        EXPECT_EQ(rows[i].member, member[i]) << i;
        EXPECT_NEAR(rows[i].x, x[i], 1e-12) << i;
        // At 2.2 the load is 16.6, so the expected value is 1000·16.6/8000 = 2.075.
        EXPECT_NEAR(rows[i].y, 1000 * p / k, 1e-9) << i;
        EXPECT_NEAR(rows[i].theta, a / k, 1e-12) << i;
        EXPECT_NEAR(rows[i].M, 0, 1e-8) << i;
        EXPECT_NEAR(rows[i].S, 0, 1e-8) << i;
    }
    // One line of integral constants per member; the growing terms vanish.
    std::istringstream abcd(f.read("ABCD.txt"));
    std::string line;
    int lines = 0;
    while (std::getline(abcd, line)) {
        double c[4];
        int index = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d\t%lf\t%lf\t%lf\t%lf", &index, c, c + 1, c + 2, c + 3), 5);
        // The lines are numbered from 1 without gaps, in the order of the members.
        EXPECT_EQ(index, ++lines);
        for (double v : c)
            EXPECT_NEAR(v, 0, 1e-12);
    }
    EXPECT_EQ(lines, 4);
}

TEST(Tornvik, WithoutSpringsTheWallIsSingular)
{
    Folder f;
    // Both members are without springs, so nothing holds the loaded wall in place and the
    // equations have no unique solution. The files themselves are well-formed, so the failure
    // arises in solving and has a code of its own.
    f.inputs({0, 2, 5}, {{5, 0, 30000, 0, 10}, {5, 0, 30000, 0, 10}}, 0, {{1, 1}});
    EXPECT_EQ(f.run(), 1001);
    EXPECT_EQ(f.read("result.txt"), "1001\r\n");
}

TEST(Tornvik, DamagedFiles)
{
    // A good set of files. Every case below replaces one of them, so the code it gets can be put
    // down to that file.
    const std::string nodes = "0.000000\t0\r\n2.000000\t0\r\n5.000000\t0\r\n";
    const std::string members = "5\t0.000\t0\t30000.000\t0.000000e+00\t10.000\r\n4\t5000.000\t0\t30000.000\t0\t0\r\n";
    const std::string flag = "20140918\r\n0\r\n1.000\t1\r\n";
    const struct
    {
        const char* file;
        std::string text;
        // 1000 stands for the flag file, 1002 for the nodes and 1003 for the members. The two
        // members need three strictly increasing nodes, so both a missing and a repeated node give
        // 1002. Among the member cases are an unknown type, zero stiffness, a sprung member with a
        // zero spring, and a line with five fields in place of six.
        int code;
    } cases[] = {
        {"Flag_Beam.inp", "20140919\r\n0\r\n", 1000},
        {"Flag_Beam.inp", "20140918\r\n2\r\n", 1000},
        {"Flag_Beam.inp", "20140918\r\n0\r\n1.0x0\t1\r\n", 1000},
        {"Flag_Beam.inp", "20140918\r\n0\r\n1.000\t3\r\n", 1000},
        {"Flag_Beam.inp", "20140918\r\n", 1000},
        {"NodeData_Beam.inp", "0.000000\t0\r\n2.000000\t0\r\n", 1002},
        {"NodeData_Beam.inp", "0.000000\t0\r\n2.000000\t0\r\n2.000000\t0\r\n", 1002},
        {"NodeData_Beam.inp", "0.000000\t0\r\nabc\t0\r\n5.000000\t0\r\n", 1002},
        {"ElemConstData_Beam.inp", "", 1003},
        {"ElemConstData_Beam.inp", "6\t0\t0\t30000\t0\t0\r\n4\t5000\t0\t30000\t0\t0\r\n", 1003},
        {"ElemConstData_Beam.inp", "5\t0\t0\t0\t0\t0\r\n4\t5000\t0\t30000\t0\t0\r\n", 1003},
        {"ElemConstData_Beam.inp", "5\t0\t0\t30000\t0\t0\r\n4\t0\t0\t30000\t0\t0\r\n", 1003},
        {"ElemConstData_Beam.inp", "5\t0\t0\t30000\t0\r\n4\t5000\t0\t30000\t0\t0\r\n", 1003},
        {"ElemConstData_Beam.inp", "5\t0\t0\t30000\tq\t0\r\n4\t5000\t0\t30000\t0\t0\r\n", 1003},
    };
    for (const auto& c : cases) {
        Folder f;
        f.write("NodeData_Beam.inp", nodes);
        f.write("ElemConstData_Beam.inp", members);
        f.write("Flag_Beam.inp", flag);
        // Written last, so that it overwrites the good file of the same name.
        f.write(c.file, c.text);
        EXPECT_EQ(f.run(), c.code) << c.file << ": " << c.text;
        // The code is returned and also written to result.txt, and the two must agree.
        EXPECT_EQ(f.code(), c.code) << c.file << ": " << c.text;
    }
    // A semi-infinite wall must end in a member with a spring; lines may end in LF alone.
    Folder semi;
    semi.write("NodeData_Beam.inp", nodes);
    semi.write("ElemConstData_Beam.inp", "4\t5000\t0\t30000\t0\t0\n5\t0\t0\t30000\t0\t0\n");
    semi.write("Flag_Beam.inp", "20140918\n1\n1.000\t1\n");
    // The flag is 1 and the last member has type 5, without a spring, so nothing would make the
    // deflection die out along the endless part.
    EXPECT_EQ(semi.run(), 1003);
    semi.write("ElemConstData_Beam.inp", members);
    // The good members end in type 4, and the same folder now runs through. The earlier failure
    // leaves nothing behind that affects a new run, and files with different line ends may be
    // mixed.
    EXPECT_EQ(semi.run(), 0);
    // A missing file is a damaged one.
    Folder none;
    // With all three files absent the code is the one for the flag file.
    EXPECT_EQ(none.run(), 1000);
}
