#pragma once
// Uses std::string without including <string>: it compiles only after a
// header that brought <string> in.
struct CNeedsAnotherFirst
{
    std::string name;
};
