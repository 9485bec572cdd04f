#pragma once
// The first part of the start of every project (CManageCore::DefaultSetCore):
// the settings files of the SystemData folder are read (or written from the
// built-in values when missing), the default legend files that are missing
// are written, and the program-wide legends are loaded from the legend files
// the settings name.
class CDataLegend;
class CDataZoning;

void PrepareSystemFiles(CDataZoning& zoning, CDataLegend& legend);
