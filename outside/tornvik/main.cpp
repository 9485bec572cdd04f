// The beam program: works in its current folder.
#include "tornvik/TornvikRun.h"

int main() { return tornvik::RunFolder(".") < 0 ? 1 : 0; }
