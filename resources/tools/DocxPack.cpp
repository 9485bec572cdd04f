// Build tool: zips an unpacked Word template or report workbook folder into
// its .docx or .xlsx file.
//   velko_docxpack <template folder> <output .docx or .xlsx> [<fragment folder>]
#include "outside/word/DocxPackage.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: velko_docxpack <template folder> <output.docx> [<fragment folder>]\n");
        return 2;
    }
    CString error;
    const CString fragments = argc == 4 ? CString::FromUtf8(argv[3]) : CString();
    if (!PackDocxFolder(CString::FromUtf8(argv[1]), CString::FromUtf8(argv[2]), &error, fragments)) {
        std::fprintf(stderr, "velko_docxpack: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    return 0;
}
