#pragma once

#include "platform/report/value_set.h"

#include <QTreeWidget>

namespace zv::report
{

// The variables and fields the caller defined, with their type and sample contents. A double click
// asks for the name to be inserted.
class NameList : public QTreeWidget
{
    Q_OBJECT
  public:
    NameList(const ValueSet& samples, QWidget* parent = nullptr);
    // Every name, variables first, sorted.
    QStringList names() const { return names_; }
    // The drag format that carries a name to the page.
    static QString mimeType() { return QStringLiteral("application/x-zv-report-name"); }

  Q_SIGNALS:
    void insertRequested(const QString& name);

  protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

  private:
    QStringList names_;
};

} // namespace zv::report
