#pragma once

#include <QSettings>
#include <QStringList>

// The designs last opened or saved, newest first, kept in the program's settings between runs.
class RecentDesigns {
  public:
    static constexpr int Kept = 8;

    explicit RecentDesigns(QSettings& settings) : settings_(settings) {}

    QStringList paths() const;
    // To the front of the list, once; the ninth is forgotten.
    void add(const QString& path);
    void remove(const QString& path);

  private:
    void store(const QStringList& paths);

    QSettings& settings_;
};
