#pragma once
// The polygon-clipping job of the map layers: rings and lines are entered one
// by one, cut to an axis-parallel rectangle, and the parts inside are read
// back one after the other. One job at a time per thread; ZONECUT_Init starts
// and ends a job.
//
// Areas come back as closed rings (the first point repeated at the end);
// lines entered with ZONECUT_EntryPolyline stay open lines.

void ZONECUT_Init();
void ZONECUT_CreatePolygon();
void ZONECUT_AddPolygonPoint(double x, double y);
// Enters the points added since ZONECUT_CreatePolygon as an area.
void ZONECUT_EntryPolygon();
// Enters them as an open line.
void ZONECUT_EntryPolyline();
void ZONECUT_SetCripCoord(double xMin, double yMin, double xMax, double yMax);
// Cuts every entry to the rectangle; the mode is kept for callers and unused.
int ZONECUT_MakeClip(int mode);
// Starts reading the results (before the first); 0 when there is none.
int ZONECUT_ClipedPolygonToFirst();
// Makes the next result current (the first after ZONECUT_ClipedPolygonToFirst);
// 0 after the last.
int ZONECUT_ClipedPolygonNext();
int ZONECUT_CurrentClipedPolygonSize();
// 1 when the current result is a piece of a line.
int ZONECUT_CurrentClipedPolygonIsOpen();
// 0 for an index outside the current result.
int ZONECUT_CurrentClipedPolygonPoint(int k, double* x, double* y);
