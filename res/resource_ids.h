// Identifiers of the main dialog, its controls and its icon.
// The numbers are fixed: tests and tools find every control by them (each
// control's object name is its number).
#pragma once

namespace lexorin::res {

inline constexpr int IDD_MAIN_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;       // the application icon

inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_RESULT_LIST = 1002;
inline constexpr int IDC_TEXT_VIEW = 1004;
inline constexpr int IDC_ANALYZE = 1007;
inline constexpr int IDC_STATUS = 1008;
inline constexpr int IDC_FILTER_TEXT = 1009;
inline constexpr int IDC_MATCH_MODE = 1012;
inline constexpr int IDC_KIND_FILTER = 1013;
inline constexpr int IDC_LENGTH_MODE = 1014;
inline constexpr int IDC_LENGTH_VALUE = 1015;
inline constexpr int IDC_FREQ_MODE = 1016;
inline constexpr int IDC_CLEAR = 1017;
inline constexpr int IDC_FREQ_VALUE = 1018;
inline constexpr int IDC_PRIORITY_MODE = 1019;
inline constexpr int IDC_EXCLUDE_ALNUM = 1020;
inline constexpr int IDC_EXCLUDE_NON_NOUN = 1021;
inline constexpr int IDC_EXPORT_CSV = 1022;
inline constexpr int IDC_OUTPUT_OPTION = 1023;

}  // namespace lexorin::res
