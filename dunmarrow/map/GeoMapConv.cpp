/*
 * Converts between latitude/longitude and plane coordinates of a transverse Mercator zone, either
 * through the PROJ library or through a series expansion computed here, depending on m_bProj.
 * PreCalc has to run first: it prepares the chosen method for one zone, and until that has
 * succeeded the conversions return just the initialised result. BLtoXY and XYtoBL then check their
 * input and hand it to the matching pair of methods. In plane coordinates X points north and Y
 * east, the reverse of PROJ's order.
 */
#include "map/GeoMapConv.h"

#include <proj.h>

#include <cmath>

namespace {

// Origin of one zone, held twice: as numbers for the series and as argument text for PROJ. Both
// must describe the same point; zone III has 132 degrees 10 minutes, which is 132.1666666666667.
struct Zone
{
    const char* sign;
    int latDeg;
    int lonDeg;
    int lonMin;
    const char* latArg;
    const char* lonArg;
    const char* area;
};

// Origins of the plane-rectangular zones and the municipalities they cover.
const Zone kZones[CGeoMapConv::ZONE_COUNT] = {
    {"I", 33, 129, 30, "lat_0=33", "lon_0=129.5",
        "長崎県　鹿児島県のうち北方北緯32度南方北緯27度西方東経128度18分東方東経130度を境界線とする区域内（奄美群島は東"
        "経130度13分までを含む。)にあるすべての島、小島、環礁及び岩礁"},
    {"II", 33, 131, 0, "lat_0=33", "lon_0=131",
        "福岡県　佐賀県　熊本県　大分県　宮崎県　鹿児島県（I系に規定する区域を除く。)"},
    {"III", 36, 132, 10, "lat_0=36", "lon_0=132.1666666666667", "山口県　島根県　広島県"},
    {"IV", 33, 133, 30, "lat_0=33", "lon_0=133.5", "香川県　愛媛県　徳島県　高知県"},
    {"V", 36, 134, 20, "lat_0=36", "lon_0=134.3333333333333", "兵庫県　鳥取県　岡山県"},
    {"VI", 36, 136, 0, "lat_0=36", "lon_0=136", "京都府　大阪府　福井県　滋賀県　三重県　奈良県 和歌山県"},
    {"VII", 36, 137, 10, "lat_0=36", "lon_0=137.1666666666667", "石川県　富山県　岐阜県　愛知県"},
    {"VIII", 36, 138, 30, "lat_0=36", "lon_0=138.5", "新潟県　長野県　山梨県　静岡県"},
    {"IX", 36, 139, 50, "lat_0=36", "lon_0=139.8333333333333",
        "東京都（XIV系、XVIII系及びXIX系に規定する区域を除く。)　福島県　栃木県　茨城県　埼玉県 千葉県 "
        "群馬県　神奈川県"},
    {"X", 40, 140, 50, "lat_0=40", "lon_0=140.8333333333333", "青森県　秋田県　山形県　岩手県　宮城県"},
    {"XI", 44, 140, 15, "lat_0=44", "lon_0=140.25",
        "小樽市　函館市　伊達市　北斗市　北海道後志総合振興局の所管区域　北海道胆振総合振興局の所管区域のうち豊浦町、壮"
        "瞥町及び洞爺湖町　北海道渡島総合振興局の所管区域　北海道檜山振興局の所管区域"},
    {"XII", 44, 142, 15, "lat_0=44", "lon_0=142.25", "北海道（XI系及びXIII系に規定する区域を除く。）"},
    {"XIII", 44, 144, 15, "lat_0=44", "lon_0=144.25",
        "北見市　帯広市　釧路市　網走市　根室市　北海道オホーツク総合振興局の所管区域のうち美幌町、津別町、斜里町、清里"
        "町、小清水町、訓子府町、置戸町、佐呂間町及び大空町　北海道十勝総合振興局の所管区域　北海道釧路総合振興局の所管"
        "区域　北海道根室振興局の所管区域"},
    {"XIV", 26, 142, 0, "lat_0=26", "lon_0=142",
        "東京都のうち北緯28度から南であり、かつ東経140度30分から東であり東経143度から西である区域"},
    {"XV", 26, 127, 30, "lat_0=26", "lon_0=127.5", "沖縄県のうち東経126度から東であり、かつ東経130度から西である区域"},
    {"XVI", 26, 124, 0, "lat_0=26", "lon_0=124", "沖縄県のうち東経126度から西である区域"},
    {"XVII", 26, 131, 0, "lat_0=26", "lon_0=131", "沖縄県のうち東経130度から東である区域"},
    {"XVIII", 20, 136, 0, "lat_0=20", "lon_0=136",
        "東京都のうち北緯28度から南であり、かつ東経140度30分から西である区域"},
    {"XIX", 26, 154, 0, "lat_0=26", "lon_0=154", "東京都のうち北緯28度から南であり、かつ東経143度から東である区域"},
};

bool ValidZone(int zone) { return zone >= 0 && zone < CGeoMapConv::ZONE_COUNT; }

} // namespace

CGeoMapConv::CGeoMapConv() { DefaultBaseBL(); }

CGeoMapConv::~CGeoMapConv()
{
    if (m_pj)
        FreeProj();
}

// Delegates to the assignment, which tests m_pj before setting it, so that pointer has to start
// out null.
CGeoMapConv::CGeoMapConv(const CGeoMapConv& other) { *this = other; }

CGeoMapConv& CGeoMapConv::operator=(const CGeoMapConv& other)
{
    // Without this test a self-assignment would destroy the PROJ object and then have nothing left
    // to clone.
    if (this == &other)
        return *this;
    if (m_pj)
        FreeProj();
    m_bProj = other.m_bProj;
    m_bPrepared = other.m_bPrepared;
    m_base = other.m_base;
    m_a = other.m_a;
    m_f = other.m_f;
    m_e = other.m_e;
    m_e1 = other.m_e1;
    m_e2 = other.m_e2;
    m_arc = other.m_arc;
    m_phi0 = other.m_phi0;
    m_lambda0 = other.m_lambda0;
    m_S0 = other.m_S0;
    m_m0 = other.m_m0;
    // Each converter owns its PROJ object and destroys it in its destructor, so the handle is
    // cloned. Sharing the pointer would free it twice.
    if (other.m_pj) {
        m_args = other.m_args;
        m_pj = proj_clone(PJ_DEFAULT_CTX, other.m_pj);
    }
    return *this;
}

// Resets the zone origins only. The series works with m_phi0, m_lambda0 and m_S0, which PreSeries
// derives from these origins, so a change here takes effect at the next PreCalc.
void CGeoMapConv::DefaultBaseBL()
{
    for (int i = 0; i < ZONE_COUNT; ++i) {
        m_base[i].SetBreit(kZones[i].latDeg, 0, 0.0);
        m_base[i].SetLange(kZones[i].lonDeg, kZones[i].lonMin, 0.0);
    }
}

CGeoMapBL CGeoMapConv::GetBaseBL(int zone) const
{
    if (!ValidZone(zone))
        return CGeoMapBL();
    return m_base[zone];
}

CString CGeoMapConv::GetBaseBLSign(int zone) { return ValidZone(zone) ? CString(kZones[zone].sign) : CString(); }

CString CGeoMapConv::GetBaseBLStr(int zone) { return ValidZone(zone) ? CString(kZones[zone].area) : CString(); }

// In series mode a zone out of range is ignored, and an earlier preparation stays in force.
void CGeoMapConv::PreCalc(int zone)
{
    if (m_bProj)
        PreProj(zone);
    else if (ValidZone(zone))
        PreSeries(zone);
}

// Builds the PROJ object for a zone from the text in kZones, not from m_base, and replaces any
// earlier object.
void CGeoMapConv::PreProj(int zone)
{
    if (m_pj)
        FreeProj();
    const bool valid = ValidZone(zone);
    m_args = {"proj=tmerc", valid ? kZones[zone].latArg : "", valid ? kZones[zone].lonArg : "", "k=0.9999", "x_0=0",
        "y_0=0", "ellps=GRS80", "towgs84=0,0,0,0,0,0,0", "units=m", "no_defs"};
    // proj_create_argv takes pointers to writable characters, so the array points into the strings
    // of m_args. PROJ_ARGS has to equal the number of strings assigned above.
    std::array<char*, PROJ_ARGS> argv;
    for (int i = 0; i < PROJ_ARGS; ++i)
        argv[i] = m_args[i].data();
    m_pj = proj_create_argv(PJ_DEFAULT_CTX, PROJ_ARGS, argv.data());
    if (m_pj) {
        m_bPrepared = true;
    } else {
        // A failed set-up leaves every later conversion undefined.
        for (auto& a : m_args)
            a.clear();
    }
}

void CGeoMapConv::FreeProj()
{
    if (m_pj)
        proj_destroy(m_pj);
    // The null keeps the destructor or a later PreProj from destroying the same object again, and
    // makes ProjXY and ProjBL return early.
    m_pj = nullptr;
    for (auto& a : m_args)
        a.clear();
}

void CGeoMapConv::ProjXY(const CGeoMapBL* bl, CGeoMapXY* xy) const
{
    if (!m_pj)
        return;
    // PROJ expects longitude before latitude, both in radians.
    PJ_COORD c = proj_coord(DegToRad(bl->GetLangeDD()), DegToRad(bl->GetBreitDD()), 0, 0);
    const PJ_COORD r = proj_trans(m_pj, PJ_FWD, c);
    // PROJ reports a failed transformation as HUGE_VAL in the coordinates. The result then stays
    // as BLtoXY initialised it.
    if (!std::isfinite(r.xy.x) || !std::isfinite(r.xy.y) || r.xy.x == HUGE_VAL)
        return;
    // PROJ returns easting first, while X is the northing here, hence the swap.
    xy->SetXY(r.xy.y, r.xy.x);
}

void CGeoMapConv::ProjBL(const CGeoMapXY* xy, CGeoMapBL* bl) const
{
    if (!m_pj)
        return;
    // The same swap for the way back: the easting m_dY goes in first.
    PJ_COORD c = proj_coord(xy->m_dY, xy->m_dX, 0, 0);
    const PJ_COORD r = proj_trans(m_pj, PJ_INV, c);
    if (!std::isfinite(r.lp.lam) || !std::isfinite(r.lp.phi))
        return;
    bl->SetBreitDD(RadToDeg(r.lp.phi));
    bl->SetLangeDD(RadToDeg(r.lp.lam));
}

// The result is initialised before any check, so a caller never sees an old value after a failure.
// Convergence and scale are written by the series alone; with PROJ they keep what the caller put
// in.
void CGeoMapConv::BLtoXY(const CGeoMapBL* bl, CGeoMapXY* xy, double* convergence, double* scale) const
{
    xy->Init();
    if (!m_bPrepared || !bl->IsValid())
        return;
    if (m_bProj)
        ProjXY(bl, xy);
    else
        SeriesBLtoXY(bl, xy, convergence, scale);
}

void CGeoMapConv::XYtoBL(const CGeoMapXY* xy, CGeoMapBL* bl, double* convergence, double* scale) const
{
    bl->Init();
    if (!m_bPrepared || !xy->IsValid())
        return;
    if (m_bProj)
        ProjBL(xy, bl);
    else
        SeriesXYtoBL(xy, bl, convergence, scale);
}

// Length of the meridian arc from the equator to latitude phi in radians: a linear term plus eight
// sine terms in 2 phi, 4 phi and so on up to 16 phi. It gives 0 at the equator and needs m_arc
// from PreSeries.
double CGeoMapConv::calcS(double phi) const
{
    double s = m_arc[0] * phi;
    for (int i = 1; i < 9; ++i)
        s += m_arc[i] * std::sin(2.0 * i * phi);
    return s;
}

// Derives the constants of the series from the semi-major axis m_a and the flattening m_f, then
// those of the zone.
void CGeoMapConv::PreSeries(int zone)
{
    const double f = m_f;
    // First eccentricity squared; a flattening of 1/298.257 gives about 0.006694. The second
    // eccentricity m_e1 then comes to about 0.0821.
    m_e2 = 2 * f - f * f;
    m_e = std::sqrt(m_e2);
    m_e1 = std::sqrt(2 / f - 1) / (1 / f - 1);
    const double e2 = std::pow(m_e, 2), e4 = std::pow(m_e, 4), e6 = std::pow(m_e, 6), e8 = std::pow(m_e, 8);
    const double e10 = std::pow(m_e, 10), e12 = std::pow(m_e, 12), e14 = std::pow(m_e, 14), e16 = std::pow(m_e, 16);
    const double A = 1 + 3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 + 11025.0 / 16384 * e8 + 43659.0 / 65536 * e10
        + 693693.0 / 1048576 * e12 + 2760615.0 / 4194304 * e14 + 703956825.0 / 1073741824 * e16;
    const double B = 3.0 / 4 * e2 + 15.0 / 16 * e4 + 525.0 / 512 * e6 + 2205.0 / 2048 * e8 + 72765.0 / 65536 * e10
        + 297297.0 / 262144 * e12 + 19324305.0 / 16777216 * e14 + 78217425.0 / 67108864 * e16;
    const double C = 15.0 / 64 * e4 + 105.0 / 256 * e6 + 2205.0 / 4096 * e8 + 10395.0 / 16384 * e10
        + 1486485.0 / 2097152 * e12 + 6441435.0 / 8388608 * e14 + 109504395.0 / 134217728 * e16;
    const double D = 35.0 / 512 * e6 + 315.0 / 2048 * e8 + 31185.0 / 131072 * e10 + 165165.0 / 524288 * e12
        + 6441435.0 / 16777216 * e14 + 29864835.0 / 67108864 * e16;
    const double E = 315.0 / 16384 * e8 + 3465.0 / 65536 * e10 + 99099.0 / 1048576 * e12 + 585585.0 / 4194304 * e14
        + 49774725.0 / 268435456 * e16;
    const double F
        = 693.0 / 131072 * e10 + 9009.0 / 524288 * e12 + 585585.0 / 16777216 * e14 + 3828825.0 / 67108864 * e16;
    const double G = 3003.0 / 2097152 * e12 + 45045.0 / 8388608 * e14 + 1640925.0 / 134217728 * e16;
    const double H = 6435.0 / 16777216 * e14 + 109395.0 / 67108864 * e16;
    const double I = 109395.0 / 1073741824 * e16;
    const double k = m_a * (1 - m_e2);
    // Integrating the cosine terms of the arc brings in the divisors 2, 4, 6 up to 16, and the
    // signs alternate. This must come before calcS is called for m_S0.
    m_arc = {k * A, -k * B / 2, k * C / 4, -k * D / 6, k * E / 8, -k * F / 10, k * G / 12, -k * H / 14, k * I / 16};
    m_phi0 = DegToRad(m_base[zone].GetBreitDD());
    m_lambda0 = DegToRad(m_base[zone].GetLangeDD());
    m_S0 = calcS(m_phi0);
    // Scale factor on the central meridian, the same as k=0.9999 in PreProj: 1000 m on the
    // ellipsoid become 999.9 m on the plane.
    m_m0 = 0.9999;
    m_bPrepared = true;
}

// Expands the projection in powers of dl, the longitude difference from the central meridian in
// radians. X takes the even powers and Y the odd ones, so on the meridian itself Y is 0 and X is
// the scaled arc from the origin latitude.
void CGeoMapConv::SeriesBLtoXY(const CGeoMapBL* bl, CGeoMapXY* xy, double* convergence, double* scale) const
{
    const double phi = DegToRad(bl->GetBreitDD());
    const double dl = DegToRad(bl->GetLangeDD()) - m_lambda0;
    const double t = std::tan(phi), t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c = std::cos(phi);
    const double n2 = m_e1 * m_e1 * c * c, n4 = n2 * n2;
    const double W = std::sqrt(1 - m_e2 * std::sin(phi) * std::sin(phi));
    // Radius of curvature in the prime vertical at this latitude.
    const double N = m_a / W;
    const double X = m_m0
        * (calcS(phi) - m_S0 + 0.5 * N * std::pow(c, 2) * t * std::pow(dl, 2)
            + 1.0 / 24 * N * std::pow(c, 4) * t * (5 - t2 + 9 * n2 + 4 * n4) * std::pow(dl, 4)
            - 1.0 / 720 * N * std::pow(c, 6) * t * (-61 + 58 * t2 - t4 - 270 * n2 + 330 * t2 * n2) * std::pow(dl, 6)
            - 1.0 / 40320 * N * std::pow(c, 8) * t * (-1385 + 3111 * t2 - 543 * t4 + t6) * std::pow(dl, 8));
    const double Y = m_m0
        * (N * c * dl - 1.0 / 6 * N * std::pow(c, 3) * (-1 + t2 - n2) * std::pow(dl, 3)
            - 1.0 / 120 * N * std::pow(c, 5) * (-5 + 18 * t2 - t4 - 14 * n2 + 58 * t2 * n2) * std::pow(dl, 5)
            - 1.0 / 5040 * N * std::pow(c, 7) * (-61 + 479 * t2 - 179 * t4 + t6) * std::pow(dl, 7));
    xy->SetXY(X, Y);
    // Either output pointer may be null. The convergence is in radians, like dl.
    if (convergence)
        *convergence = c * t * dl + 1.0 / 3 * std::pow(c, 3) * t * (1 + 3 * n2 + 2 * n4) * std::pow(dl, 3)
            + 1.0 / 15 * std::pow(c, 5) * t * (2 - t2) * std::pow(dl, 5);
    if (scale) {
        // Radius of curvature in the meridian. With N it gives the growth of the scale away from
        // the meridian, where Y is 0 and the scale is exactly m_m0.
        const double M = m_a * (1 - m_e2) / std::pow(W, 3);
        *scale = m_m0
            * (1 + Y * Y / (2 * M * N * m_m0 * m_m0) + std::pow(Y, 4) / (24 * M * M * N * N * std::pow(m_m0, 4)));
    }
}

// Works in two stages: it finds the latitude whose meridian arc matches X, then corrects it by a
// series in Y. If the iteration does not settle within 100 steps, bl stays as XYtoBL initialised
// it.
void CGeoMapConv::SeriesXYtoBL(const CGeoMapXY* xy, CGeoMapBL* bl, double* convergence, double* scale) const
{
    // Footpoint latitude by Newton steps on the meridian arc.
    double phi = m_phi0;
    bool settled = false;
    for (int i = 0; i < 100; ++i) {
        const double s = std::sin(phi);
        const double W = std::sqrt(1 - m_e2 * s * s);
        // Arc still to be corrected, in metres. Dividing by m_m0 undoes the plane scale, so an X
        // of 9999 stands for an arc of 10000 m from the origin latitude.
        const double d = calcS(phi) - (xy->m_dX / m_m0 + m_S0);
        // Without the first term of the denominator this is the plain Newton step, minus d divided
        // by the meridian radius.
        const double next
            = phi + 2 * d * std::pow(W, 3) / (3 * m_e2 * d * s * std::cos(phi) * W - 2 * m_a * (1 - m_e2));
        // The limit is in radians and amounts to roughly 0.6 mm along the meridian. The new value
        // is taken over before the loop ends, so the last step counts.
        const bool done = std::fabs(next - phi) < 9.69627362219072e-11;
        phi = next;
        if (done) {
            settled = true;
            break;
        }
    }
    if (!settled)
        return;
    // The series below is expanded at this latitude, so t, c1, n2 and N1 belong to it and not to
    // the final latitude.
    const double phi1 = phi;
    const double t = std::tan(phi1), t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c1 = std::cos(phi1);
    const double n2 = m_e1 * m_e1 * c1 * c1, n4 = n2 * n2;
    const double N1 = m_a / std::sqrt(1 - m_e2 * std::sin(phi1) * std::sin(phi1));
    // Easting with the plane scale removed. At 0 the corrections vanish, leaving phi1 and
    // m_lambda0 as the result.
    const double y = xy->m_dY / m_m0;
    const double lat = phi1 - 0.5 * t * (1 + n2) * std::pow(y / N1, 2)
        + 1.0 / 24 * t * (5 + 3 * t2 + 6 * n2 - 6 * t2 * n2 - 3 * n4 - 9 * t2 * n4) * std::pow(y / N1, 4)
        - 1.0 / 720 * t * (61 + 90 * t2 + 45 * t4 + 107 * n2 - 162 * t2 * n2 - 45 * t4 * n2) * std::pow(y / N1, 6)
        + 1.0 / 40320 * t * (1385 + 3633 * t2 + 4095 * t4 + 1575 * t6) * std::pow(y / N1, 8);
    const double lon = m_lambda0 + y / (N1 * c1) - 1.0 / 6 * (1 + 2 * t2 + n2) * std::pow(y, 3) / (std::pow(N1, 3) * c1)
        + 1.0 / 120 * (5 + 28 * t2 + 24 * t4 + 6 * n2 + 8 * t2 * n2) * std::pow(y, 5) / (std::pow(N1, 5) * c1)
        - 1.0 / 5040 * (61 + 662 * t2 + 1320 * t4 + 720 * t6) * std::pow(y, 7) / (std::pow(N1, 7) * c1);
    bl->SetBreitDD(RadToDeg(lat));
    bl->SetLangeDD(RadToDeg(lon));
    if (convergence)
        *convergence = t * y / N1 - 1.0 / 3 * t * (1 + t2 - n2) * std::pow(y / N1, 3)
            + 1.0 / 15 * t * (1 + t2) * (2 + 3 * t2) * std::pow(y / N1, 5);
    if (scale) {
        // The scale uses the radii at the final latitude and not at phi1, as SeriesBLtoXY does.
        const double s = std::sin(lat);
        const double W = std::sqrt(1 - m_e2 * s * s);
        const double M = m_a * (1 - m_e2) / std::pow(W, 3);
        const double N = m_a / W;
        // The undivided easting, because the formula below divides by m_m0 itself.
        const double Y = xy->m_dY;
        *scale = m_m0
            * (1 + Y * Y / (2 * M * N * m_m0 * m_m0) + std::pow(Y, 4) / (24 * M * M * N * N * std::pow(m_m0, 4)));
    }
}
