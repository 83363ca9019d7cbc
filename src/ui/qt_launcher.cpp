#include "ui/qt_launcher.h"

#include <QProcess>
#include <QStringList>

namespace lt::ui {

bool QtLauncher::startDetached(const std::string& program,
                               const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromLocal8Bit(argument.c_str());
    // QProcess runs the program directly: no shell sees the path.
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), list);
}

} // namespace lt::ui
