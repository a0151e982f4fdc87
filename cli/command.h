// lexorin-cli's commands, and sets of them (the commands an option applies
// to, option_table.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin::cli {

enum class Command { kAnalyze, kExport, kKwic, kCount, kMerge };

// Its name on the command line: "analyze", "export", "kwic", "count", "merge".
std::string_view CommandName(Command nCommand);
// The command of that name, or nullopt.
std::optional<Command> FindCommand(std::string_view strName);

class CommandSet {
 public:
  constexpr CommandSet(std::initializer_list<Command> commands) {
    for (const Command nCommand : commands) m_nBits |= Bit(nCommand);
  }
  static constexpr CommandSet All() {
    return {Command::kAnalyze, Command::kExport, Command::kKwic, Command::kCount, Command::kMerge};
  }
  constexpr bool Has(Command nCommand) const { return (m_nBits & Bit(nCommand)) != 0; }
  // Their names in command order, the last two joined by " and ", the
  // others by ", ": "analyze and count", "export, count and merge".
  std::string Names() const;

 private:
  static constexpr std::uint8_t Bit(Command nCommand) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(nCommand));
  }
  std::uint8_t m_nBits = 0;
};

}  // namespace lexorin::cli
