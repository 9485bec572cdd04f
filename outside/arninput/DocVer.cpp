/*
 * Keeps the document version in one process-wide variable shared by all callers.
 */
#include "outside/arninput/DocVer.h"

namespace arn {

namespace {
int g_docVer = kCurrentDocVer;
}

void TarvSetDocVer(int version) { g_docVer = version; }
int TarvGetDocVer() { return g_docVer; }

} // namespace arn
