#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The window's own accessibility interfaces, for the controls Qt's would leave unheard: the
// graphic lines, the status line and the dot editor's grid. Installed once at start-up, before
// any window is made.
class AccessibleFactory
{
public:
    static void install();

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
