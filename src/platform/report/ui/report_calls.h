#pragma once

// The engine's calls under the names and with the numeric arguments that the printing windows use,
// so that a print reads step by step like its description: LlDefineVariableExtA(job, name, contents,
// 0x10000000, ""), LlPrintWithBoxStartA(job, 2, path, 2048, 1, this, "Drucken..."), ...
// Every call maps onto zv::report::Job; string buffers are plain QString out-parameters.

#include "platform/report/ui/job.h"
#include "platform/report/ui/report_control.h"

namespace zv::report
{

// Type codes of definitions.
namespace typecode
{
constexpr int Boolean = 0x2000000;
constexpr int Date = 0x4000000;
constexpr int Number = 0x8000000;
constexpr int Text = 0x10000000;
constexpr int Picture = 0x20000000;
} // namespace typecode

// Print modes of the start calls.
namespace printmode
{
constexpr int Printer = 0x100;
constexpr int Preview = 0x200;
constexpr int ChosenInDialog = 0x800;
} // namespace printmode

// Options of LlSetOption and LlSetOptionStringA, LlPrintGetOptionStringA.
namespace option
{
constexpr int ConvertLineBreaks = 21;
constexpr int AfterPreviewStart = 135;
constexpr int ExportModule = 12;
constexpr int AllowedTargets = 18;
constexpr int UsedTarget = 2;
} // namespace option

ValueType valueTypeOfCode(int code);
ProjectKind projectKindOfCode(int code);

int LlSetOption(Job& job, int option, int value);
int LlSetOptionStringA(Job& job, int option, const QString& value);
int LlXSetParameterA(Job& job, int extension, const QString& target, const QString& name,
                     const QString& value);
int LlXGetParameterA(Job& job, int extension, const QString& target, const QString& name, QString& buffer,
                     int size = 255);
int LlDefineVariableStart(Job& job);
int LlDefineVariableExtA(Job& job, const QString& name, const QString& contents, int type,
                         const QString& reserved = {});
int LlDefineFieldExtA(Job& job, const QString& name, const QString& contents, int type,
                      const QString& reserved = {});
int LlPrintIsVariableUsedA(Job& job, const QString& name);
int LlPrintWithBoxStartA(Job& job, int projectType, const QString& layoutPath, int mode, int boxType,
                         QWidget* parent, const QString& boxText);
int LlPrintStartA(Job& job, int projectType, const QString& layoutPath, int mode, int reserved = 0);
int LlPrintSetOption(Job& job, int option, int value);
int LlPrintGetOption(Job& job, int option);
int LlPrintOptionsDialogA(Job& job, QWidget* parent, const QString& title);
int LlPrintGetPrinterInfoA(Job& job, QString& printer, int printerSize, QString& port, int portSize);
int LlPrintGetCurrentPage(Job& job);
int LlPrintGetItemsPerPage(Job& job);
int LlPrintIsFieldUsedA(Job& job, const QString& name);
int LlPrint(Job& job);
int LlPrintFields(Job& job);
int LlPrintSetBoxTextA(Job& job, const QString& text, int percent);
int LlPrintGetOptionStringA(Job& job, int option, QString& buffer, int size = 255);
int LlPrintEnd(Job& job, int pages = 0);
int LlPreviewDisplayA(Job& job, const QString& layoutPath, const QString& folder, QWidget* parent);
int LlPreviewSetTempPathA(Job& job, const QString& folder);
int LlPreviewDeleteFilesA(Job& job, const QString& layoutPath, const QString& folder);
int LlDefineLayoutA(Job& job, QWidget* parent, const QString& title, int projectType,
                    const QString& layoutPath);
int LlSelectFileDlgTitleExA(Job& job, QWidget* parent, const QString& title, int projectType, QString& path,
                            int size = 255, const QString& reserved = {});

} // namespace zv::report
