#include "files/SystemReason.h"

#include <cerrno>

namespace files {

std::string SystemReason(int error) {
    switch (error) {
        case ENOSPC:
            return "на диске нет места";
        case EDQUOT:
            return "превышена дисковая квота";
        case EFBIG:
            return "файл слишком велик";
        case EACCES:
            return "нет доступа";
        case EPERM:
            return "операция не разрешена";
        case EROFS:
            return "файловая система только для чтения";
        case ENOENT:
            return "нет такого файла или папки";
        case ENOTDIR:
            return "часть пути не является папкой";
        case EISDIR:
            return "это папка";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        case ELOOP:
            return "слишком много символических ссылок";
        case EIO:
            return "ошибка ввода-вывода";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case EBUSY:
        case ETXTBSY:
            return "файл занят";
        case EXDEV:
            return "файл на другой файловой системе";
        case EBADF:
            return "файл закрыт";
        case EPIPE:
            return "читающая сторона канала закрыта";
        case ENOMEM:
            return "недостаточно памяти";
        case EEXIST:
            return "файл уже существует";
        case EAGAIN:
            return "ресурс временно недоступен";
        case EINVAL:
            return "недопустимая операция для этого файла";
        case ENXIO:
            return "нет такого устройства";
        case ENODEV:
            return "устройство не поддерживает операцию";
        default:
            return "системная ошибка " + std::to_string(error);
    }
}

}  // namespace files
