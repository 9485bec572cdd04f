#pragma once
// The explanation pictures of the section editors that the program draws
// itself (RefPicture gives them out by number).
class CRefSketch;

// A load row's distributed load lying on the ground between its two X
// values with the intensity q (280 x 100 pixels).
void DrawDistributedLoad(CRefSketch& s);
// A slope face of gradient 1 : n and height h, then a berm of width w with
// the cross fall r (%), from the start point (240 x 140 pixels).
void DrawSlopeGradient(CRefSketch& s);
