/*
 * Holds the main dialog as a constant table, one row per control, with positions and sizes in
 * dialog units, and hands it out as a read-only view. LayOutControls turns the rows into pixels
 * and then widens or heightens controls whose text needs more room, so the numbers here are a
 * starting point and not the final geometry. Rows and widgets are matched by index, and IDC_STATIC
 * repeats, so an id alone does not identify a row. Rows marked CS_HIDDEN still need a widget at
 * their index, though they take no part in the fitting.
 */
#include "dialog_template.h"

#include "res/resource_ids.h"

namespace lexorin::ui {

using namespace lexorin::res;
using C = ControlClass;

namespace {

// Combo-box heights include the dropped-down list; the visible box takes the
// height its font needs.
constexpr ControlTemplate kMainDialog[] = {
    // id                    class           text                                                        x    y    cx   cy   style
    {IDC_RESULT_LIST,        C::ListView,    "",                                                         0,   0,   266, 219, CS_NONE},
    {IDC_TEXT_VIEW,          C::RichEdit,    "",                                                         0,   219, 359, 106, CS_NONE},
    {IDC_ANALYZE,            C::PushButton,  "解析(&A)",                                                 329, 102, 29,  13,  CS_NONE},
    {IDC_STATUS,             C::Edit,        "",                                                         268, 206, 90,  12,  CS_READ_ONLY | CS_NO_BORDER | CS_TRANSPARENT},
    {IDC_FILTER_TEXT,        C::Edit,        "",                                                         268, 8,   91,  14,  CS_NONE},
    {IDC_STATIC,             C::Label,       "フィルタリング文字列",                                     268, 0,   54,  8,   CS_NONE},
    {IDC_MATCH_MODE,         C::ComboBox,    "",                                                         268, 23,  90,  66,  CS_NONE},
    {IDC_STATIC,             C::Label,       "種類",                                                     269, 195, 18,  8,   CS_HIDDEN | CS_DISABLED},
    {IDC_STATIC,             C::Label,       "長さ",                                                     268, 44,  54,  8,   CS_NONE},
    {IDC_STATIC,             C::Label,       "頻度",                                                     268, 72,  54,  8,   CS_NONE},
    {IDC_KIND_FILTER,        C::ComboBox,    "",                                                         327, 191, 32,  66,  CS_HIDDEN | CS_DISABLED},
    {IDC_LENGTH_MODE,        C::ComboBox,    "",                                                         268, 52,  29,  66,  CS_NONE},
    {IDC_FREQ_MODE,          C::ComboBox,    "",                                                         268, 80,  29,  66,  CS_NONE},
    {IDC_LENGTH_VALUE,       C::Edit,        "",                                                         297, 52,  61,  14,  CS_DIGITS_ONLY | CS_DISABLED},
    {IDC_FREQ_VALUE,         C::Edit,        "",                                                         297, 80,  61,  14,  CS_DIGITS_ONLY | CS_DISABLED},
    {IDC_CLEAR,              C::PushButton,  "クリア(&C)",                                               286, 193, 39,  9,   CS_HIDDEN | CS_DISABLED},
    {IDC_PRIORITY_MODE,      C::ComboBox,    "",                                                         268, 102, 61,  41,  CS_NONE},
    {IDC_EXCLUDE_ALNUM,      C::CheckBox,    "抽出結果から、スペースと\n英数字列で構成されるものを除く", 268, 131, 90,  25,  CS_NONE},
    {IDC_EXCLUDE_NON_NOUN,   C::CheckBox,    "抽出結果から、名詞と複合語以外のものをなるべく除く",     268, 157, 90,  16,  CS_NONE},
    {IDC_EXPORT_CSV,         C::PushButton,  "csv出力",                                                  329, 175, 29,  13,  CS_NONE},
    {IDC_OUTPUT_OPTION,      C::ComboBox,    "",                                                         268, 175, 61,  41,  CS_NONE},
    {IDC_STATIC,             C::Label,       "出力オプション",                                           268, 123, 54,  8,   CS_NONE},
};

}  // namespace

// The span points at static storage, so it stays valid for the whole run. Equal y values mark
// controls as side by side: IDC_LENGTH_MODE and IDC_LENGTH_VALUE both have y 52, so the closed
// combo takes the edit's height of 14 instead of its own 66, and the edit's baseline is aligned to
// it. Moving just one of them by a unit would end that pairing.
std::span<const ControlTemplate> MainDialogTemplate() { return kMainDialog; }

}  // namespace lexorin::ui
