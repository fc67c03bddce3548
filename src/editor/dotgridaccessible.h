#pragma once

#include <QAccessibleWidget>

class DrawGrid;
class TFormEdit;

// The dot editor's grid as a screen reader meets it: a drawing area named for what it holds,
// described by the dot under the keyboard's cursor, which changes as the cursor moves.
class DotGridAccessible : public QAccessibleWidget
{
public:
    DotGridAccessible(DrawGrid* grid, const TFormEdit& editor);

    QString text(QAccessible::Text t) const override;

private:
    const TFormEdit& editor;
};
