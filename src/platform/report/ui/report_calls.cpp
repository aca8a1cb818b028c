#include "platform/report/ui/report_calls.h"

namespace zv::report
{
namespace
{
constexpr int NewFileAllowed = 0x8000;

PrintMode printModeOfCode(int mode)
{
    if (mode & printmode::ChosenInDialog)
        return PrintMode::ChosenByUser;
    if (mode & printmode::Preview)
        return PrintMode::Preview;
    return PrintMode::Printer;
}

PrintOption printOptionOfCode(int option)
{
    return option == 0 ? PrintOption::Copies : option == 1 ? PrintOption::FirstPage : PrintOption::LastPage;
}

bool knownPrintOption(int option)
{
    return option == 0 || option == 1 || option == 6;
}

QString cut(const QString& text, int size)
{
    return size > 0 ? text.left(size - 1) : text;
}
} // namespace

ValueType valueTypeOfCode(int code)
{
    if (code & typecode::Picture)
        return ValueType::Picture;
    if (code & typecode::Text)
        return ValueType::Text;
    if (code & typecode::Number)
        return ValueType::Number;
    if (code & typecode::Date)
        return ValueType::Date;
    if (code & typecode::Boolean)
        return ValueType::Boolean;
    return ValueType::Text;
}

ProjectKind projectKindOfCode(int code)
{
    switch (code & 0xFF) {
    case 1:
        return ProjectKind::Label;
    case 3:
        return ProjectKind::Card;
    default:
        return ProjectKind::List;
    }
}

int LlSetOption(Job& job, int opt, int value)
{
    if (opt == option::ConvertLineBreaks)
        job.setConvertLineBreaks(value != 0);
    return result::Ok; // option 135 after a preview start has nothing to set here
}

int LlSetOptionStringA(Job& job, int opt, const QString& value)
{
    if (opt == option::AllowedTargets)
        job.setAllowedTargets(value.split(QChar(';'), Qt::SkipEmptyParts));
    return result::Ok; // the export module (12) is built in
}

int LlXSetParameterA(Job& job, int, const QString& target, const QString& name, const QString& value)
{
    job.setExportParameter(target, name, value);
    return result::Ok;
}

int LlXGetParameterA(Job& job, int, const QString& target, const QString& name, QString& buffer, int size)
{
    buffer = cut(job.exportParameter(target, name), size);
    return result::Ok;
}

int LlDefineVariableStart(Job& job)
{
    job.startDefinitions();
    return result::Ok;
}

int LlDefineVariableExtA(Job& job, const QString& name, const QString& contents, int type, const QString&)
{
    job.defineVariable(name, contents, valueTypeOfCode(type));
    return result::Ok;
}

int LlDefineFieldExtA(Job& job, const QString& name, const QString& contents, int type, const QString&)
{
    job.defineField(name, contents, valueTypeOfCode(type));
    return result::Ok;
}

int LlPrintIsVariableUsedA(Job& job, const QString& name)
{
    return job.isUsed(name) ? 1 : 0;
}

int LlPrintIsFieldUsedA(Job& job, const QString& name)
{
    return job.isUsed(name) ? 1 : 0;
}

int LlPrintWithBoxStartA(Job& job, int projectType, const QString& layoutPath, int mode, int, QWidget* parent,
                         const QString& boxText)
{
    return job.startWithProgressBox(projectKindOfCode(projectType), layoutPath.section(QChar('\0'), 0, 0),
                                    printModeOfCode(mode), parent, boxText);
}

int LlPrintStartA(Job& job, int projectType, const QString& layoutPath, int mode, int)
{
    return job.start(projectKindOfCode(projectType), layoutPath.section(QChar('\0'), 0, 0),
                     printModeOfCode(mode));
}

int LlPrintSetOption(Job& job, int opt, int value)
{
    if (knownPrintOption(opt))
        job.setPrintOption(printOptionOfCode(opt), value);
    return result::Ok;
}

int LlPrintGetOption(Job& job, int opt)
{
    return knownPrintOption(opt) ? job.printOption(printOptionOfCode(opt)) : 0;
}

int LlPrintOptionsDialogA(Job& job, QWidget* parent, const QString& title)
{
    return job.optionsDialog(parent, title);
}

int LlPrintGetPrinterInfoA(Job& job, QString& printer, int printerSize, QString& port, int portSize)
{
    const PrinterInfo info = job.printerInfo();
    printer = cut(info.name, printerSize);
    port = cut(info.port, portSize);
    return result::Ok;
}

int LlPrintGetCurrentPage(Job& job)
{
    return job.currentPage();
}

int LlPrintGetItemsPerPage(Job& job)
{
    return job.itemsPerPage();
}

int LlPrint(Job& job)
{
    return job.print();
}

int LlPrintFields(Job& job)
{
    return job.printRow();
}

int LlPrintSetBoxTextA(Job& job, const QString& text, int percent)
{
    job.setProgress(text, percent);
    return result::Ok;
}

int LlPrintGetOptionStringA(Job& job, int opt, QString& buffer, int size)
{
    buffer = opt == option::UsedTarget ? cut(job.target(), size) : QString();
    return result::Ok;
}

int LlPrintEnd(Job& job, int)
{
    return job.end();
}

int LlPreviewDisplayA(Job& job, const QString& layoutPath, const QString&, QWidget* parent)
{
    return job.showPreview(layoutPath.section(QChar('\0'), 0, 0), parent);
}

int LlPreviewSetTempPathA(Job&, const QString&)
{
    return result::Ok; // the preview file is always written beside the layout
}

int LlPreviewDeleteFilesA(Job& job, const QString& layoutPath, const QString&)
{
    job.deletePreviewFiles(layoutPath.section(QChar('\0'), 0, 0));
    return result::Ok;
}

int LlDefineLayoutA(Job& job, QWidget* parent, const QString& title, int projectType,
                    const QString& layoutPath)
{
    return job.design(parent, title, projectKindOfCode(projectType),
                      layoutPath.section(QChar('\0'), 0, 0).trimmed());
}

int LlSelectFileDlgTitleExA(Job& job, QWidget* parent, const QString& title, int projectType, QString& path,
                            int size, const QString&)
{
    QString chosen = path.section(QChar('\0'), 0, 0).trimmed();
    const int r = job.selectProjectFile(parent, title, projectKindOfCode(projectType),
                                        (projectType & NewFileAllowed) != 0, chosen);
    if (r == result::Ok)
        path = cut(chosen, size);
    return r;
}

} // namespace zv::report
