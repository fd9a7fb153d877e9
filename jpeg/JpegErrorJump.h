#pragma once

// Include after <cstdio> and <jpeglib.h>.
#include <csetjmp>

// libjpeg reports an error by calling error_exit, which must not return: it jumps back
// to the step that called libjpeg, with the message kept. The drawing program's encoder
// uses it.
struct JpegErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

inline void jumpOnJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}
