/*
 * Trims a typed name and accepts it unless it is empty, leaving message untouched on success.
 */
#include "outside/ui/arninput/EntryName.h"

#include "outside/arninput/Helpers.h"

namespace arn {

bool ReadEntryName(const CString& entry, const char16_t* empty, CString& name, CString& message)
{
    name = TrimString(entry);
    if (!name.IsEmpty())
        return true;
    message = CString(empty);
    return false;
}

} // namespace arn
