#pragma once

#include <QAccessibleWidget>

class KeyEdit;

// A graphic message as a screen reader meets it, at the hidden edit that takes its keys: a
// picture named after its message, described by its columns. The edit's own text, keys on their
// way into the picture, is never read out.
class GraphicLineAccessible : public QAccessibleWidget
{
public:
    explicit GraphicLineAccessible(KeyEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    KeyEdit* edit() const;
};
