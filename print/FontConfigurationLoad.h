#pragma once

#include <thread>

// Fontconfig reads and parses its configuration files the first time any font is asked
// for, a third of what the windows do before their first frame and a tenth of a report.
// Started before the application is made (for the windows, before it connects to the
// display), this reads them on a thread of its own meanwhile; the first font must not be
// asked for before wait() has returned, or the configuration is read twice (harmlessly,
// fontconfig being safe across threads, but for nothing). wait() is for one thread.
class FontConfigurationLoad {
  public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    void wait();

  private:
    std::thread loading_;
};
