#pragma once
// The CAD-file import library of the slope program: it asks for a CAD file,
// reads the lines and polylines of four layers (terrain, strata, water
// level, slip surface) from a DXF file and hands their points out by kind.
// Only DXF is read; a ZELTA5 file is refused with a message.
//
// The calls keep one import's state for the process, from V_TarvIn_Init to
// V_TarvIn_Exit.
#include "framework/String.h"

constexpr int kTarvInMaxPoints = 16384;

void V_TarvIn_Init();
// The extension the file dialog proposes ("dxf" or "cfv").
void V_TarvIn_SetDefaultExt(const CString& ext);
// The layer names of kinds 0 to 3 and the name that means none.
void V_TarvIn_SetLayerName(
    const CString& terrain, const CString& strata, const CString& water, const CString& slip, const CString& none);
// Points outside these limits are dropped.
void V_TarvIn_SetLimit(double xMin, double xMax, double yMin, double yMax);
// Asks for the file (path: the proposed one, replaced by the chosen one) and
// reads it. 0 when cancelled or the file could not be read (the latter with
// a message). The ten switches are kept for the callers' sake: every kind is
// read, lines and polylines alike.
int V_TarvIn_OpenCadFile(CString& path, int a, int b, int c, int d, int e, int f, int g, int h, int i, int j);
// Reads a DXF file without asking; 0 with a message when it cannot be read.
int V_TarvIn_ReadDxf(const CString& path);
// Layers 0 to 3 of a CAD file or of a site's case, and the stratum polygons
// of a site's case as layer 6 (VTarvInSite.h).
constexpr int kTarvInPolygonLayer = 6;

// The lowest y of every point read.
double V_TarvIn_GetModelBottom();
int V_TarvIn_GetShapeCount(int kind);
// Copies at most kTarvInMaxPoints points of shape j of the kind; returns the
// shape's number of points.
int V_TarvIn_GetCoordinats(int kind, int j, double* x, double* y, int* style);
void V_TarvIn_Exit();
