#pragma once

#include <QStringList>

#include <string>

namespace platform {

// "description|pattern|description|pattern||" as Qt name filters "description (pattern)", the
// patterns separated by spaces instead of semicolons. Stops at the first empty description.
QStringList NameFiltersOf(const std::string &filter);

} // namespace platform
