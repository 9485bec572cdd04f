/*
 * Copies, compares, stores and measures one countermeasure, which holds the parameters of four
 * methods side by side. The type number picks the method in use: getMes returns its parameters,
 * and the size functions switch on the same number, with a neutral value for types that have no
 * such size. Copying and storing handle the methods whatever the type, so the unused ones survive.
 */
#include "countermeasure/PrmMeasure.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

CPrmMeasure& CPrmMeasure::operator=(const CPrmMeasure& o)
{
    if (this == &o)
        return *this;
    name = o.name;
    type = o.type;
    remark = o.remark;
    anteiCalc = o.anteiCalc;
    scp = o.scp;
    scpRes = o.scpRes;
    gd = o.gd;
    gdRes = o.gdRes;
    mix = o.mix;
    arw = o.arw;
    arwRes = o.arwRes;
    return *this;
}

bool CPrmMeasure::operator==(const CPrmMeasure& o) const
{
    return name == o.name && type == o.type && remark == o.remark && !(scp != o.scp) && !(scpRes != o.scpRes)
        && !(gd != o.gd) && !(mix != o.mix) && !(arw != o.arw);
}

bool CPrmMeasure::IsSameCalcParam(const CPrmMeasure& o) const
{
    // Name, remark and mixing parameters are left out, since no design result depends on them.
    return type == o.type && !(scp != o.scp) && !(gd != o.gd) && !(arw != o.arw);
}

void CPrmMeasure::Store(CArchive& ar, int version) const
{
    // Load must read these fields in exactly this order.
    ar << name << int32_t(type) << remark;
    scp.Store(ar, version);
    scpRes.Store(ar, version);
    gd.Store(ar, version);
    arw.Store(ar, version);
}

void CPrmMeasure::Load(CArchive& ar, int version)
{
    // Starting from a copy keeps what the record does not hold, such as mix, gdRes, arwRes and
    // anteiCalc, at its present value.
    CPrmMeasure r(*this);
    int32_t t = 0;
    ar >> r.name >> t >> r.remark;
    r.type = t;
    r.scp.Load(ar, version);
    r.scpRes.Load(ar, version);
    r.gd.Load(ar, version);
    r.arw.Load(ar, version);
    *this = r;
}

CPrmMes* CPrmMeasure::getMes()
{
    switch (type) {
    case 1:
        return &scp;
    case 2:
        return &gd;
    case 3:
        return &mix;
    case 4:
        return &arw;
    default:
        return nullptr;
    }
}

// All four methods get the point, so a later change of type keeps it.
void CPrmMeasure::SetAnalyzeID(int id) { scp.anaID = gd.anaID = mix.anaID = arw.anaID = id; }

double CPrmMeasure::Width() const
{
    switch (type) {
    case 1:
        return scpRes.scpWidth(scp);
    case 2:
        return gdRes.gdWidth(gd);
    default:
        return BLANK_DOUBLE;
    }
}

double CPrmMeasure::Height() const
{
    switch (type) {
    case 1:
        return scpRes.scpHeight();
    case 2:
        return gdRes.gdHeight();
    case 4:
        // A wall not yet designed has height 0.0, whereas an unknown type or mixing gives blank.
        return IsValidValue(arwRes.values.L) ? arwRes.values.L : 0.0;
    default:
        return BLANK_DOUBLE;
    }
}

double CPrmMeasure::getHaba() const
{
    switch (type) {
    case 1:
        return scpRes.dasetuX1;
    case 2:
        return gdRes.S;
    default:
        return 0.0;
    }
}

double CPrmMeasure::getSakuiR() const
{
    switch (type) {
    case 1:
        // Halved and brought from millimetres to metres: ds = 700 gives 0.35. The drain's value
        // below is only divided by 1000.
        return IsValidValue(scp.ds) ? scp.ds / 2.0 / 1000.0 : 0.0;
    case 2:
        return IsValidValue(gd.a) ? gd.a / 1000.0 : 0.0;
    default:
        return 0.0;
    }
}

double CPrmMeasure::dir() const
{
    const CPrmMes* mes = GetMes();
    // The sign to multiply x distances by: -1.0 when placed to the left, else 1.0, also for an
    // unknown type.
    return mes && mes->haichiLeft ? -1.0 : 1.0;
}

CString CPrmMeasure::GetDepthName() const
{
    switch (type) {
    case 1:
        return u"砂杭長";
    case 2:
    case 3:
        return u"改良高さ";
    default:
        // A wall has no height of its own here: the depths' difference is
        // what the field shows.
        return u"深度差";
    }
}
