#pragma once

namespace orvanta {

// A font as the pages name it: family, size in points, weight (400 normal,
// 600 semi-bold, 700 bold) and italic. The run time maps the family onto a
// face that the system has.
struct Font {
    const char* family = "";
    double points = 0;
    int weight = 400;
    bool italic = false;
};

} // namespace orvanta
