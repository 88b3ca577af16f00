/*
 * Turns a failed open or save into a Russian message. OpenProblem and SaveProblem choose a reason
 * from the failed step and the system's error number, and FileProblemMessage puts the heading and
 * path around it. A familiar error gets a plain reason alone; an unfamiliar one gets a general
 * reason for the step, with the system's text as detail. The literals here are Windows-1251 bytes
 * and go through FromCp1251, whereas system text is decoded by the locale.
 */
#include "ui/file_messages.h"

#include <QDir>
#include <cerrno>
#include <cstring>

#include "qt/qt_text.h"
#include "text/regular_file_reader.h"

namespace tarkon {
namespace {

// The errors a user meets every day, in words that say what to do about
// them; null for any other.
const char* CommonOpenReason(int error) {
  switch (error) {
    case ENOENT: return "такого файла нет (он удалён, переименован или перенесён)";
    case EACCES:
    case EPERM: return "нет прав на чтение этого файла";
    case EISDIR: return "это папка, а не файл Карты";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    default: return nullptr;
  }
}

// Kept apart from the opening reasons because the same number means something else here: ENOENT on
// saving is a missing folder, on opening a missing file.
const char* CommonSaveReason(int error) {
  switch (error) {
    case ENOSPC: return "на диске не осталось места";
    case EDQUOT: return "исчерпана дисковая квота";
    case EROFS: return "диск доступен только для чтения";
    case EACCES:
    case EPERM: return "нет прав на запись в эту папку или в этот файл";
    case ENOENT: return "такой папки нет";
    case EISDIR: return "под этим именем уже есть папка";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    default: return nullptr;
  }
}

// The system's own text of an error, as it words it.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// `common` is null when the error has no everyday wording; only then are `general` and the
// system's text used.
FileProblem ByErrno(const char* common, const char* general, int error) {
  if (common != nullptr) return {FromCp1251(common), {}};
  return {FromCp1251(general), SystemText(error)};
}

const char* GeneralSaveReason(SaveStep step) {
  switch (step) {
    case SaveStep::kCreate: return "не удалось создать файл";
    case SaveStep::kWrite: return "не удалось записать данные";
    case SaveStep::kSync: return "не удалось сохранить данные на диск";
    case SaveStep::kReplace: return "не удалось заменить прежний файл новым";
    case SaveStep::kExists: break;
  }
  // Reached by kExists, which leaves the switch by `break`; having the return here gives every
  // path a result.
  return "файл с таким именем уже есть";
}

}  // namespace

FileProblem OpenProblem(const ChartOpenFailure& failure) {
  switch (failure.step) {
    case ChartOpenStep::kOpen:
      return ByErrno(CommonOpenReason(failure.systemError), "система не дала прочитать файл", failure.systemError);
    case ChartOpenStep::kNotAFile: return {FromCp1251("это не файл Карты, а устройство или канал"), {}};
    case ChartOpenStep::kTooLarge:
      // The shift by 20 turns bytes into whole megabytes of 1048576 bytes: a limit of 8388608
      // would read as 8.
      return {FromCp1251("файл слишком велик для Карты: больше %1 МБ, а Карта занимает несколько килобайт")
                  .arg(kMaxReadFileBytes >> 20),
              {}};
    case ChartOpenStep::kDamaged: break;
  }
  // Reached by kDamaged. No error number is consulted here: the detail is the description carried
  // by the failure itself.
  return {FromCp1251("файл повреждён или обрезан, либо это не файл Карты"), QString::fromLocal8Bit(failure.detail)};
}

FileProblem SaveProblem(const SaveFailure& failure) {
  // Answered before the error number is looked at, so an existing file is reported without a
  // system detail.
  if (failure.step == SaveStep::kExists) return {FromCp1251(GeneralSaveReason(failure.step)), {}};
  return ByErrno(CommonSaveReason(failure.systemError), GeneralSaveReason(failure.step), failure.systemError);
}

QString FileProblemMessage(const char* heading, const QString& path, const FileProblem& problem) {
  // Joined with `+` rather than arg(), so a "%1" inside a file name stays as it is. The full stop
  // is added here, so reasons are written without one.
  QString message = FromCp1251(heading) + QStringLiteral(" «") + QDir::toNativeSeparators(path) +
                    QStringLiteral("»: ") + problem.reason + u'.';
  if (!problem.detail.isEmpty()) message += u'\n' + FromCp1251("Подробности: ") + problem.detail;
  return message;
}

QString ChartOpenMessage(const QString& path, const ChartOpenFailure& failure) {
  return FileProblemMessage("Не удалось открыть Карту", path, OpenProblem(failure));
}

QString ChartSaveMessage(const QString& path, const SaveFailure& failure) {
  return FileProblemMessage("Не удалось сохранить Карту", path, SaveProblem(failure));
}

QString FileSaveMessage(const QString& path, const SaveFailure& failure) {
  return FileProblemMessage("Не удалось записать файл", path, SaveProblem(failure));
}

}  // namespace tarkon
