#pragma once
// CPdfRun: the run of a laid report into a PDF file. Each page gets the
// paper and orientation it was laid on; after the page's forms the host is
// called back to draw the figures of its frames. The file is written in
// full or not at all: a failed run leaves an existing file untouched.
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>

class CDC;
class CInsAll3;

class CPdfRun
{
public:
    // Called after DrawPage of each page, with the DC in MM_TWIPS.
    using FigureHook = std::function<void(CInsAll3& layout, CDC& dc, UINT page)>;

    // Writes every page of a finished layout. False on failure, with the
    // reason in error.
    static bool Write(CInsAll3& layout, const CString& path, const FigureHook& figures = {}, CString* error = nullptr);
};
