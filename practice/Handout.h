#pragma once
// The teacher's papers of a work for a range of variants: one handout per variant (an A4 PDF with
// the work's title, "Вариант № N", the assignment step by step with the variant's numbers and
// what to record, and every target's picture drawn by the work's own view, never its numbers)
// and the answer key (practice/AnswerKey.h) as CSV and JSON, written into one folder all or none.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <vector>

#include "core/FileReplace.h"

class ParameterPanel;
struct WorkRow;

// "Работа 4 АМ вариант 07.pdf".
QString HandoutFileName(const WorkRow& row, int variant);
// "Работа 4 АМ ключ 01-30.csv" (extension: "csv" or "json").
QString AnswerKeyFileName(const WorkRow& row, int firstVariant, int lastVariant,
                          const QString& extension);

// The handout of one variant. The panel names the selectors' items as it shows them; the
// targets are drawn in drawingFont.
QByteArray RenderHandoutPdf(const WorkRow& row, int variant, const ParameterPanel& panel,
                            const QFont& drawingFont);

// Every handout of the range and both key files in the folder, rendered, to be written all or
// none (ReplaceFiles). Throws LabError.
std::vector<FileToWrite> TeacherFiles(const QString& folder, const WorkRow& row, int firstVariant,
                                      int lastVariant, const ParameterPanel& panel,
                                      const QFont& drawingFont);
