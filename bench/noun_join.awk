# The simple compound extractor MeCab is compared with: consecutive nouns
# (名詞) of MeCab's default output joined into one candidate, and the
# candidates counted. Reads MeCab's output (surface TAB features, EOS
# between sentences); prints the number of distinct candidates and of
# occurrences, so that the work cannot be skipped.
BEGIN { FS = "\t" }
function flush() {
  if (run != "") { count[run]++; total++ }
  run = ""
}
$0 == "EOS" { flush(); next }
{
  if (index($2, "名詞") == 1) run = run $1
  else flush()
}
END {
  flush()
  n = 0
  for (t in count) n++
  print n " candidates, " total " occurrences"
}
