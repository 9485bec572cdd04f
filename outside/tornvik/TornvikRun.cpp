/*
 * Runs one beam calculation from text files in a folder and writes the answer back there as text.
 * RunFolder calls the readers in a fixed order, since the member check needs the semi-infinite
 * flag and the node file is checked against the member count and supplies the lengths. The first
 * failing step sets the code and the later ones are skipped. Only after a successful solve are the
 * constants and the states at the requested positions formatted and written.
 */
#include "tornvik/TornvikRun.h"

#include "tornvik/BeamSolver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tornvik {

namespace {

using Fields = std::vector<std::string>;

// Lines without their CR LF or LF; a last empty line is dropped.
bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    // The stream is binary, so a CR before the LF arrives as data and is removed by hand.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Drops every trailing line that is empty or holds only blanks and tabs, because the line
    // counts matter to the callers. Blank lines further up stay and fail the field checks.
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
        lines.pop_back();
    return true;
}

Fields Split(const std::string& line)
{
    Fields f;
    std::string cur;
    std::istringstream s(line);
    // Empty fields between tabs are kept, so columns do not shift, but a tab at the very end adds
    // no field: "1", tab, tab, "3" gives three fields, while "1", tab gives one.
    while (std::getline(s, cur, '\t'))
        f.push_back(cur);
    return f;
}

// The whole field as a finite number.
bool Number(const std::string& text, double& v)
{
    const char* begin = text.c_str();
    while (*begin == ' ')
        ++begin;
    if (!*begin)
        return false;
    char* end = nullptr;
    v = std::strtod(begin, &end);
    while (*end == ' ')
        ++end;
    // Trailing text makes the field invalid, and the finite test turns away "inf", "nan" and
    // overflowing values such as 1e999. v may already have been overwritten when the result is
    // false.
    return *end == '\0' && std::isfinite(v);
}

bool Integer(const std::string& text, int& v)
{
    double d = 0;
    // Whole numbers in any notation pass, so "4.0" reads as 4; the limit of 1e9 keeps the
    // conversion to int in range.
    if (!Number(text, d) || d != std::floor(d) || std::fabs(d) > 1e9)
        return false;
    v = int(d);
    return true;
}

struct Position
{
    double coord;
    int side;
};

int ReadFlag(const std::filesystem::path& dir, bool& semiInfinite, std::vector<Position>& positions)
{
    std::vector<std::string> lines;
    if (!ReadLines(dir / "Flag_Beam.inp", lines) || lines.size() < 2 || lines[0] != "20140918")
        return kBadFlagFile;
    int flag = 0;
    if (!Integer(lines[1], flag) || (flag != 0 && flag != 1))
        return kBadFlagFile;
    semiInfinite = flag == 1;
    // From the third line on, each line is one position: coordinate, then side 0 or 1. Further
    // fields are ignored, and having no positions at all is accepted.
    for (size_t i = 2; i < lines.size(); ++i) {
        const Fields f = Split(lines[i]);
        Position p {};
        if (f.size() < 2 || !Number(f[0], p.coord) || !Integer(f[1], p.side) || (p.side != 0 && p.side != 1))
            return kBadFlagFile;
        positions.push_back(p);
    }
    return kOk;
}

int ReadMembers(const std::filesystem::path& dir, bool semiInfinite, std::vector<BeamMember>& members)
{
    std::vector<std::string> lines;
    if (!ReadLines(dir / "ElemConstData_Beam.inp", lines) || lines.empty())
        return kBadMemberFile;
    for (const std::string& line : lines) {
        const Fields f = Split(line);
        BeamMember m;
        double beta = 0;
        // beta has to be a number but is not used further; the solver derives its own from es and
        // ei.
        if (f.size() < 6 || !Integer(f[0], m.type) || !Number(f[1], m.es) || !Number(f[2], beta) || !Number(f[3], m.ei)
            || !Number(f[4], m.a) || !Number(f[5], m.b))
            return kBadMemberFile;
        if ((m.type != 4 && m.type != 5) || !(m.ei > 0) || (m.type == 4 && !(m.es > 0)))
            return kBadMemberFile;
        members.push_back(m);
    }
    // A semi-infinite tip drops the growing exponentials of the last member, and only a member
    // with a spring has them.
    if (semiInfinite && members.back().type != 4)
        return kBadMemberFile;
    return kOk;
}

int ReadNodes(const std::filesystem::path& dir, std::vector<BeamMember>& members, std::vector<double>& nodes)
{
    std::vector<std::string> lines;
    if (!ReadLines(dir / "NodeData_Beam.inp", lines) || lines.size() != members.size() + 1)
        return kBadNodeFile;
    for (const std::string& line : lines) {
        const Fields f = Split(line);
        double z = 0;
        // Coordinates must strictly increase, which makes every length positive; the solver
        // divides by it.
        if (f.empty() || !Number(f[0], z) || (!nodes.empty() && !(z > nodes.back())))
            return kBadNodeFile;
        nodes.push_back(z);
    }
    for (size_t i = 0; i < members.size(); ++i)
        members[i].length = nodes[i + 1] - nodes[i];
    return kOk;
}

// The member of a position: for the lower end of a member (side 0) the
// member ending there, otherwise the one starting there or holding it.
int MemberOf(const std::vector<double>& nodes, const Position& p)
{
    // With nodes 0, 2 and 5, position 2 on side 0 belongs to member 0 at x = 2, and on side 1 to
    // member 1 at x = 0. The tolerance keeps rounding from tipping a position at a node to the
    // wrong side. Positions beyond the ends go to the last or first member, with x outside its
    // length.
    constexpr double tol = 1e-6;
    const int n = int(nodes.size()) - 1;
    if (p.side == 0) {
        for (int i = 0; i < n; ++i)
            if (nodes[size_t(i + 1)] >= p.coord - tol)
                return i;
        return n - 1;
    }
    for (int i = n - 1; i >= 0; --i)
        if (nodes[size_t(i)] <= p.coord + tol)
            return i;
    return 0;
}

std::string Format(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15e", v == 0 ? 0.0 : v); // no "-0"
    return buf;
}

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only at the end is
    // reported too.
    out.close();
    return bool(out);
}

bool WriteResult(const std::filesystem::path& dir, int code)
{
    return WriteText(dir / "result.txt", std::to_string(code) + "\r\n");
}

} // namespace

int RunFolder(const std::string& folder)
{
    const std::filesystem::path dir(folder);
    bool semiInfinite = false;
    std::vector<Position> positions;
    std::vector<BeamMember> members;
    std::vector<double> nodes;
    int code = ReadFlag(dir, semiInfinite, positions);
    if (code == kOk)
        code = ReadMembers(dir, semiInfinite, members);
    if (code == kOk)
        code = ReadNodes(dir, members, nodes);
    BeamSolver solver;
    if (code == kOk && !solver.Solve(members, semiInfinite))
        code = kSingular;
    // On failure only result.txt is written; ABCD.txt and function.txt from an earlier run are
    // left as they were.
    if (code != kOk)
        return WriteResult(dir, code) ? code : -1;

    std::string abcd;
    for (size_t i = 0; i < members.size(); ++i) {
        double c[4];
        solver.Constants(int(i), c);
        abcd += std::to_string(i + 1);
        for (double v : c)
            abcd += "\t" + Format(v);
        abcd += "\r\n";
    }
    std::string function;
    for (size_t k = 0; k < positions.size(); ++k) {
        const int m = MemberOf(nodes, positions[k]);
        const double x = positions[k].coord - nodes[size_t(m)];
        const BeamState s = solver.At(m, x);
        // Positions and members are numbered from 1 in the file, and the deflection is converted
        // from m to mm.
        function += std::to_string(k + 1) + "\t" + std::to_string(m + 1) + "\t" + Format(x) + "\t" + Format(s.y * 1000)
            + "\t" + Format(s.theta) + "\t" + Format(s.M) + "\t" + Format(s.S) + "\r\n";
    }
    // result.txt last: it tells the caller that the other files are complete.
    if (!WriteText(dir / "ABCD.txt", abcd) || !WriteText(dir / "function.txt", function) || !WriteResult(dir, kOk))
        return -1;
    return kOk;
}

} // namespace tornvik
