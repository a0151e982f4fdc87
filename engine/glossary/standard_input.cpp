/*
 * Lets standard input, which can be consumed only once, be examined first: a peek keeps the text
 * and its report under a mutex, and the next take hands both over.
 */
#include "glossary/standard_input.h"

#include <utility>

namespace lexorin {

const std::u16string& StandardInput::Peek(const TextReadOptions& options, TextReadReport* pReport) {
  const std::lock_guard lock(m_mtx);
  // Later peeks return the kept text, whatever options they pass.
  if (!m_text) m_text = ReadStandardInput(options, &m_report);
  *pReport = m_report;
  return *m_text;
}

std::u16string StandardInput::Take(const TextReadOptions& options, TextReadReport* pReport) {
  const std::lock_guard lock(m_mtx);
  if (!m_text) return ReadStandardInput(options, pReport);
  std::u16string strText = std::move(*m_text);
  // Moving from the string leaves the optional engaged; without the reset, later calls would find
  // a spent text.
  m_text.reset();
  *pReport = m_report;
  return strText;
}

std::u16string TakeStandardInput(StandardInput* pStandardInput, const TextReadOptions& options,
                                 TextReadReport* pReport) {
  return pStandardInput ? pStandardInput->Take(options, pReport) : ReadStandardInput(options, pReport);
}

}  // namespace lexorin
