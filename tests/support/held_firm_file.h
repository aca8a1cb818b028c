#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct sqlite3;

namespace zv::test
{

// Another program that holds a write on a file (BEGIN IMMEDIATE) for the life of the object, and
// the waits of this program's statements meanwhile: passed without sleeping, each added up, the
// hourglass shown as the program shows it.
class AnotherProgramWrites
{
  public:
    explicit AnotherProgramWrites(const QString& file);
    ~AnotherProgramWrites();
    AnotherProgramWrites(const AnotherProgramWrites&) = delete;
    AnotherProgramWrites& operator=(const AnotherProgramWrites&) = delete;

    // Ends the other program's write.
    void letGo();

    // The milliseconds of each wait so far, in order.
    const std::vector<int>& waits() const { return waits_; }
    // Every pause of the waits passed under the hourglass.
    bool underTheHourglass() const { return underTheHourglass_; }

  private:
    sqlite3* other_ = nullptr;
    std::vector<int> waits_;
    bool underTheHourglass_ = true;
};

// What a write that found `file` held says: the file, and that nothing was written.
inline QString heldFileMessage(const QString& file)
{
    return QStringLiteral("Datenbank ist gesperrt: Ein anderes Programm schreibt gerade in die Datei '%1'. "
                          "Es wurde nichts gespeichert. Warten Sie einen Augenblick, und versuchen Sie es "
                          "dann erneut.")
        .arg(file);
}

// Runs `save` (the click of a window's save) while another program writes `file`: it waits once, the
// few seconds, under the hourglass, and shows one message (`shown` gives the texts of the boxes so
// far) that names the file and says that nothing was written.
void expectHeldSave(const QString& file, const std::function<void()>& save,
                    const std::function<QStringList()>& shown);

} // namespace zv::test
