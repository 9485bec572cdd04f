// Stands in for the outside programs the slope program starts: writes its
// arguments, one a line, to the file named by FAKE_LOG, then for every path
// of FAKE_CHECK (one a line) whether it exists at that moment, and ends
// with the exit code FAKE_EXIT (0 when unset).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    const char* log = std::getenv("FAKE_LOG");
    if (log) {
        std::ofstream out(log);
        for (int i = 1; i < argc; ++i)
            out << "arg:" << argv[i] << '\n';
        if (const char* check = std::getenv("FAKE_CHECK")) {
            std::istringstream paths(check);
            std::string path;
            struct stat st;
            while (std::getline(paths, path))
                out << "exists:" << (stat(path.c_str(), &st) == 0 ? 1 : 0) << ':' << path << '\n';
        }
    }
    const char* code = std::getenv("FAKE_EXIT");
    return code ? std::atoi(code) : 0;
}
