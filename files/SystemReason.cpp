/*
 * One switch picks a fixed Russian phrase for each errno value it knows. The number comes in as an
 * argument and errno itself is never read here, so a caller such as PendingFile can save errno
 * first, clean up with calls that may change it, and ask for the reason afterwards. The result is
 * a bare reason without a path; NotWritten joins it to the path in the message for the user.
 */
#include "files/SystemReason.h"
#include "files/Said.h"

#include <cerrno>

namespace files {

std::string SystemReason(int error) {
    switch (error) {
        case ENOSPC:
            return Said("Files", "на диске нет места");
        case EDQUOT:
            return Said("Files", "превышена дисковая квота");
        case EFBIG:
            return Said("Files", "файл слишком велик");
        case EACCES:
            return Said("Files", "нет доступа");
        case EPERM:
            return Said("Files", "операция не разрешена");
        case EROFS:
            return Said("Files", "файловая система только для чтения");
        case ENOENT:
            return Said("Files", "нет такого файла или папки");
        case ENOTDIR:
            return Said("Files", "часть пути не является папкой");
        case EISDIR:
            return Said("Files", "это папка");
        case ENAMETOOLONG:
            return Said("Files", "слишком длинное имя");
        case ELOOP:
            return Said("Files", "слишком много символических ссылок");
        case EIO:
            return Said("Files", "ошибка ввода-вывода");
        // The limit of the process and that of the whole system read the same to the user.
        case EMFILE:
        case ENFILE:
            return Said("Files", "открыто слишком много файлов");
        case EBUSY:
        case ETXTBSY:
            return Said("Files", "файл занят");
        case EXDEV:
            return Said("Files", "файл на другой файловой системе");
        case EBADF:
            return Said("Files", "файл закрыт");
        case EPIPE:
            return Said("Files", "читающая сторона канала закрыта");
        case ENOMEM:
            return Said("Files", "недостаточно памяти");
        case EEXIST:
            return Said("Files", "файл уже существует");
        // EWOULDBLOCK has the same value on Linux, so a case of its own would be a duplicate label
        // and not compile.
        case EAGAIN:
            return Said("Files", "ресурс временно недоступен");
        case EINVAL:
            return Said("Files", "недопустимая операция для этого файла");
        case ENXIO:
            return Said("Files", "нет такого устройства");
        case ENODEV:
            return Said("Files", "устройство не поддерживает операцию");
        // Any other number, 0 included, still gives a reason, with the number itself handed over
        // for %1 so that the failure can be looked up.
        default:
            return Filled(Said("Files", "системная ошибка %1"), {std::to_string(error)});
    }
}

}  // namespace files
