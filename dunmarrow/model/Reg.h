#pragma once
// CReg: the print selection of the countermeasure reports, 58 ints assigned
// as a whole. It is not stored with the project, and its reset keeps what
// it holds.
class CReg
{
public:
    static constexpr int COUNT = 58;
    int values[COUNT] = {};

    void Default() { }
};
