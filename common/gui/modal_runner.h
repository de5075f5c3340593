#pragma once

class QDialog;

// Runs a dialog modally. The program's runner is QDialog::exec; tests script what the user
// does in the dialog instead of waiting for a real user.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void Run(QDialog& dialog) = 0;
};

class QtModalRunner : public ModalRunner {
public:
    void Run(QDialog& dialog) override;
};
