#pragma once
// The terms of the residential-land moments of each slice about the centre
// XO, YO, as the report lays them out: the lever arms, the forces and the
// moment terms whose sum is the slice's driving moment,
//   MD  = W·Rw + QT·Rt − Nd·Rr             (normal state)
//   MD′ = W·Rw + QT′·Rt + H·Re − Nd′·Rr    (seismic state)
// W the soil weight, QT the loads on the sliding side (their vertical part
// acts at the centroid's x, their horizontal part at the ground), H = Kh
// times the loaded weight, and the resisting moment MR = S·r with r the
// centre's distance from the base line. Read from a list the
// residential-land formula has just computed.
#include "outside/arninput/DPoint.h"

#include <vector>

namespace arn {

class CSliceList;

struct CTakuchiSliceTerms
{
    CDPoint centroid, base; // Xg, Yg and Xa, Ya
    double alpha = 0; // base inclination, radians
    double Rw = 0, Rr = 0, Re = 0, Rt = 0; // lever arms of W, Nd, H and QT
    double W = 0; // soil weight
    double Nd[2] = {0, 0}; // normal force for sliding, normal and seismic
    double H = 0; // seismic horizontal force
    double WRw = 0; // same in both states
    double NdRr[2] = {0, 0};
    double HRe = 0;
    // The vertical loads on the sliding side, QT and QT′, and the load
    // term's moment, QT·Rt and QT′·Rt; its lever Rt is that of the
    // horizontal part (the vertical part's lever is Rw).
    double QT[2] = {0, 0};
    double QTRt[2] = {0, 0};
    double MR[2] = {0, 0}, MD[2] = {0, 0};
};

struct CTakuchiTerms
{
    double XO = -9e32, YO = -9e32, Kh = 0;
    std::vector<CTakuchiSliceTerms> slices;
    double MR[2] = {0, 0}, MD[2] = {0, 0}; // totals
    double H = 0;
};

// The terms of every slice of the list (its moment centre, else its
// circle's centre; its Kh, a blank one taken as 0).
CTakuchiTerms TakuchiTerms(const CSliceList& list);

} // namespace arn
