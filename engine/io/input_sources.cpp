/*
 * Resolves each input name to a file identity and parts first sightings from repeats, then words
 * the warning for a repeat.
 */
#include "io/input_sources.h"

#include <map>
#include <optional>

namespace lexorin {

InputSources IdentifyInputs(std::span<const std::string> lstNames) {
  using platform::FileIdentity;
  InputSources sources;
  std::map<FileIdentity, const std::string*> first;
  for (const std::string& strName : lstNames) {
    const std::optional<FileIdentity> identity =
        strName == "-" ? FileIdentity::OfStandardInput() : FileIdentity::Of(strName);
    if (!identity) continue;
    // emplace keeps the entry already there, so a repeat is paired with the first name: "a", "b"
    // and a link to "a" give two files and one pair (link, "a").
    const auto [it, bNew] = first.emplace(*identity, &strName);
    if (bNew)
      sources.lstFiles.push_back(*identity);
    else
      sources.lstTwice.emplace_back(strName, *it->second);
  }
  return sources;
}

std::string ReadTwiceText(const std::pair<std::string, std::string>& twice) {
  const auto name = [](const std::string& s) { return s == "-" ? std::string("standard input") : s; };
  if (twice.first == twice.second) return name(twice.first) + ": given twice; it is read twice";
  return name(twice.first) + ": the same file as " + name(twice.second) + "; it is read twice";
}

}  // namespace lexorin
