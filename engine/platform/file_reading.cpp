// What both variants of file reading share (file_reading_posix.cpp,
// file_reading_portable.cpp; CMake builds one of them).
#include "platform/file_reading.h"

#include <utility>

namespace lexorin::platform {

InputFile::~InputFile() { Close(); }

InputFile::InputFile(InputFile&& other) noexcept { *this = std::move(other); }

}  // namespace lexorin::platform
