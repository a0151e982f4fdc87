// The commands on one text: analyze (one plain input), export and kwic.
#pragma once

#include <span>

#include "cli_options.h"
#include "glossary/standard_input.h"
#include "platform/file_identity.h"

namespace lexorin::cli {

// Loads opts.strInput into an engine, analyses it and prints (analyze),
// writes (export) or shows the lines of TERM (kwic): the exit status, with
// messages on standard error. export's file is never one of sources; "-"
// is read through context.
int RunTextCommand(const CliOptions& opts, std::span<const platform::FileIdentity> sources,
                   const InputContext& context);

}  // namespace lexorin::cli
