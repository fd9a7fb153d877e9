/*
 * Each change reads the list from the settings, edits it and stores it whole; nothing is cached
 * here.
 */
#include "app/RecentDesigns.h"

namespace {
const QString Key = QStringLiteral("recentDesigns");
}

QStringList RecentDesigns::paths() const {
    QStringList paths = settings_.value(Key).toStringList();
    paths.removeDuplicates();
    return paths.mid(0, Kept);
}

void RecentDesigns::add(const QString& path) {
    QStringList paths = this->paths();
    // Removed before it is put in front, so a path known already moves up instead of appearing
    // twice.
    paths.removeAll(path);
    paths.prepend(path);
    store(paths.mid(0, Kept));
}

void RecentDesigns::remove(const QString& path) {
    QStringList paths = this->paths();
    paths.removeAll(path);
    store(paths);
}

void RecentDesigns::store(const QStringList& paths) {
    settings_.setValue(Key, paths);
    settings_.sync();
}
