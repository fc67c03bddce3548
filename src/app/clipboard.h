#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// What the clipboard offers now; nullptr where there is no clipboard.
inline const QMimeData* clipboardData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}
