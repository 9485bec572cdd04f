#pragma once
// What every fuzz target shares: a Qt application object, message boxes and
// file dialogs answered without a window, and the input written to a file
// for the readers that take a path.
#include <QString>
#include <cstddef>
#include <cstdint>

class QByteArray;

namespace fuzz {

// Once per process: the application object, the settings folder and the
// handlers (every message box gets its default answer, every file dialog
// is answered with the path of ChooseFile, or cancelled without one).
void Setup();

// Writes the input to a file of this name in the process's scratch folder;
// its path.
QString WriteInput(const uint8_t* data, size_t size, const QString& name);

// Splits the input into the three files of a shapefile named base.shp,
// base.shx and base.dbf: an int32 length of the .shp and one of the .shx,
// then the .shp, the .shx and the rest as the .dbf. The path of the .shp, or
// empty for an input too short to hold the lengths.
QString WriteShapefile(const uint8_t* data, size_t size, const QString& base);

// The scratch folder, which also serves as the SystemData folder.
QString ScratchDir();

// The folder of the tests' data files (tests/data).
QString DataDir();

// The path the next file dialogs answer with (empty: they are cancelled).
void ChooseFile(const QString& path);

// A broken promise of a target: names it and aborts, so that libFuzzer keeps
// the input as a crash.
[[noreturn]] void Fail(const char* what);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
