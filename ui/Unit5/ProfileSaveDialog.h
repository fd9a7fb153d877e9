#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "design/ProfileGeometry.h"
#include "profile/ProfileFile.h"

class QWidget;

// What the user chose to save the tooth profile as.
struct ProfileSaveChoice {
    QString path;
    design::ProfileSection section = design::ProfileSection::Normal;
    int teeth = 0;
};

// Asks for the section, the number of teeth and the file; nothing when the user cancels.
// The last section and number of teeth are offered again.
std::optional<ProfileSaveChoice> askProfileSave(QWidget* parent, profile::ProfileFormat format);

// Test seam. While an answer is set, askProfileSave opens no dialog and gives what the
// answer gives; an empty answer restores the dialog.
using ProfileSaveAnswer =
    std::function<std::optional<ProfileSaveChoice>(QWidget* parent, profile::ProfileFormat format)>;
void setProfileSaveAnswerForTests(ProfileSaveAnswer answer);
