#pragma once

#include "tfontcontroller.h"

#include <QDialog>

#include <memory>

// The font editor window. It owns the one font store; every other window reaches the store
// through `FontController`.
class TFormFonts : public QDialog {
    Q_OBJECT
public:
    // Creates the store in the per-user data folder.
    explicit TFormFonts(QWidget* parent = nullptr);
    // Creates the store in `dataFolder`; for tests.
    TFormFonts(const QString& dataFolder, QWidget* parent);
    ~TFormFonts() override;

    // Switches the store's code page; false when the store does not take index n.
    bool SetCodePage(int n);

    std::unique_ptr<TFontController> FontController;
};
