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
// The last section and number of teeth are offered again, the file named by the section
// and the design: "Профиль зубьев, нормальное сечение, Фреза m 2,5 z 40 класс A.dxf".
std::optional<ProfileSaveChoice> askProfileSave(QWidget* parent, profile::ProfileFormat format,
                                                const design::HobDesign& record);

// Test seam. While an answer is set, askProfileSave opens no dialog and gives what the
// answer gives; an empty answer restores the dialog.
using ProfileSaveAnswer =
    std::function<std::optional<ProfileSaveChoice>(QWidget* parent, profile::ProfileFormat format)>;
void setProfileSaveAnswerForTests(ProfileSaveAnswer answer);
