#pragma once
// The page "RFLOOPモード": where the reader's RF loop (the RDLoop mode) starts
// reading and how much it reads, the two bytes of area-2 word 4. The full
// parameter dialog, the EEPROM-2 dialog and the RDLoop parameter dialog all
// show this one form.
#include <QWidget>

namespace kx9 {

class IntEdit;

class RfLoopPage : public QWidget {
    Q_OBJECT
public:
    explicit RfLoopPage(QWidget *parent = nullptr);
    static QString title();   // "RFLOOPモード"

    IntEdit *EdRdStAddr = nullptr;   // "読み出しスタートブロック（0-255）", area-2 byte 6
    IntEdit *EdDataLen = nullptr;    // "読み出しデータ長（0-255)", area-2 byte 7
};

} // namespace kx9
