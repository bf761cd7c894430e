/*
 * Scores candidates by edit distance, or as one edit when they begin with the typed word, and
 * returns the lowest score within the limit.
 */
#include "text/ClosestName.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostEdits = 2;

// Optimal string alignment distance: edits with swaps of neighbours counted as one.
std::size_t EditDistance(const std::string &a, const std::string &b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) {
    d[i][0] = i;
  }
  for (std::size_t j = 0; j <= b.size(); ++j) {
    d[0][j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Turning "ab" into "ba" costs d[0][0] + 1 = 1 here, where two replacements would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

} // namespace

std::string ClosestName(const std::string &typed, const std::vector<std::string> &candidates) {
  std::string best;
  // Starting one above the limit rejects three edits, and the strict comparison below keeps the
  // earlier candidate on a tie.
  std::size_t bestDistance = kMostEdits + 1;
  for (const std::string &candidate : candidates) {
    // An empty word would begin every candidate, so it goes through the edit distance instead.
    const bool startsIt = !typed.empty() && candidate.compare(0, typed.size(), typed) == 0;
    const std::size_t distance = startsIt ? 1 : EditDistance(typed, candidate);
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}
