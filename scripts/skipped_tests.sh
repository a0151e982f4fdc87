#!/usr/bin/env bash
# Names every test a CTest run skipped, with the reason the test gave, from
# the run's JUnit file (ctest --output-junit): the message of GTEST_SKIP, or
# for other tests the last line they printed (scripts that exit with their
# skip code print "skipped: why"). Fails when a test skipped without a reason.
#   skipped_tests.sh RESULTS.xml
set -euo pipefail
awk '
  function unescape(s) {
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
    gsub(/&amp;/, "\\&", s)
    return s
  }
  /^\t*<testcase / {
    match($0, /name="[^"]*"/)
    name = substr($0, RSTART + 6, RLENGTH - 7)
    skipped = 0; gtest = 0; in_reason = 0; reason = ""; last = ""
    next
  }
  /^\t*<skipped / { skipped = 1; next }
  /^\t*<\/testcase>/ {
    if (!skipped) next
    if (!gtest) reason = last
    sub(/^ +/, "", reason)
    if (reason == "") { silent++; reason = "(no reason given)" }
    if (!count++) print "Skipped tests:"
    print "  " unescape(name) ": " unescape(reason)
    next
  }
  {
    line = $0
    sub(/^\t*<system-out>/, "", line)
    sub(/<\/system-out>$/, "", line)
    if (line ~ /^\[  SKIPPED \]/) in_reason = 0
    else if (in_reason && line != "") reason = reason " " line
    if (line ~ /: Skipped$/) { gtest = 1; in_reason = 1 }
    if (line != "") last = line
  }
  END { if (silent) { print "skipped_tests.sh: " silent " test(s) skipped without a reason" > "/dev/stderr"; exit 1 } }
' "$1"
