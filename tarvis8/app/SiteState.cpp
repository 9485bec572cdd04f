/*
 * Holds the single site state, created on first use.
 */
#include "app/SiteState.h"

CSiteState& SiteState()
{
    static CSiteState state;
    return state;
}

void SetGenbaModified(BOOL modified) { SiteState().bGenbaModified = (modified & 0xFF) != 0; }
