// Build tool: zips an unpacked Word template or report workbook folder into
// its .docx or .xlsx file.
//   velko_docxpack <template folder> <output .docx or .xlsx>
#include "outside/word/DocxPackage.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: velko_docxpack <template folder> <output.docx>\n");
        return 2;
    }
    CString error;
    if (!PackDocxFolder(CString::FromUtf8(argv[1]), CString::FromUtf8(argv[2]), &error)) {
        std::fprintf(stderr, "velko_docxpack: %s\n", error.ToUtf8().c_str());
        return 1;
    }
    return 0;
}
