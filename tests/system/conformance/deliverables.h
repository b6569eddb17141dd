// The deliverables of the build, as the build lists them: every one comes under the same checks.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> deliverables()
{
    std::vector<std::string> names;
    std::istringstream list(DELIVERABLES);
    for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) names.push_back(name);
    return names;
}
