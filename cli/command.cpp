/*
 * Turns commands into their command-line names and back through one table indexed by the enum's
 * value, and joins a set's names into a phrase.
 */
#include "command.h"

#include <array>
#include <vector>

namespace lexorin::cli {
namespace {

// In the order of Command.
constexpr std::array<std::string_view, 5> kCommandNames = {"analyze", "export", "kwic", "count", "merge"};

}  // namespace

std::string_view CommandName(Command nCommand) { return kCommandNames[static_cast<std::size_t>(nCommand)]; }

std::optional<Command> FindCommand(std::string_view strName) {
  for (std::size_t i = 0; i < kCommandNames.size(); ++i)
    if (kCommandNames[i] == strName) return static_cast<Command>(i);
  return std::nullopt;
}

std::string CommandSet::Names() const {
  std::vector<std::string_view> lstNames;
  for (std::size_t i = 0; i < kCommandNames.size(); ++i)
    if (Has(static_cast<Command>(i))) lstNames.push_back(kCommandNames[i]);
  std::string strNames;
  for (std::size_t i = 0; i < lstNames.size(); ++i) {
    // With three names, i = 1 puts ", " before the second and i = 2, the last, puts " and " before
    // the third.
    if (i > 0) strNames += i + 1 == lstNames.size() ? " and " : ", ";
    strNames += lstNames[i];
  }
  return strNames;
}

}  // namespace lexorin::cli
