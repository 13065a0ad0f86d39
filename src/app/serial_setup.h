#pragma once
// Connection setup on a serial link: the opening dialog at start-up, the
// reader scan over ports and bit rates, the connection panel's port and
// speed, the port and parameter dialogs, the reader speed change and the
// port check. Every probe is the ROM version query and its ACK wait.
#include <QDialog>
#include <QList>
#include <QObject>

#include <cstdint>

class QCheckBox;
class QLabel;
class QListWidget;

namespace kx9 {

class RadioGroup;

class TKX9AppForm;
struct ComPortEntry;
enum class ReaderSpeedSwitch;   // net/lan_speed.h

// Speed codes of the option file and the panel: 1 = 9600, 0 = 19200, 2 = 38400.
// The reader's mode flags with the speed bits (7 and 6) set for `bps`.
uint8_t ModeFlagsForSpeed(uint8_t flags, int bps);

// "シリアルポートのオープン": the port list, the speed, Auto Check.
class TOpenCom1Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TOpenCom1Dlg(QWidget *parent = nullptr);
    // The list and its preselection: the first entry containing "COM" + port,
    // else the first entry.
    void Show(const QList<ComPortEntry> &ports, int comPort, int speedCode);
    int selectedRow() const;
    int speedCode() const;
    bool autoCheck() const;

    QListWidget *LBComPort = nullptr;
    QLabel *STComPort = nullptr;
    RadioGroup *RGComSpeed = nullptr;
    QCheckBox *CBAutoCheck = nullptr;

private:
};

// "COMポートの設定": COM1 to COM10.
class TPortSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPortSetDlg(QWidget *parent = nullptr);
    void Show(int port);
    int port() const;   // 0 when none is chosen

    RadioGroup *RGSetPort = nullptr;

private:
};

// Opens the desktop's hardware viewer if one is installed, else says where
// serial devices are found.
void ShowSerialDevices(QWidget *parent);

class SerialSetup : public QObject {
    Q_OBJECT
public:
    explicit SerialSetup(TKX9AppForm &window);

    // Start-up with UseUSB 0; false when the operator cancelled.
    bool OpenSerialAtStart();
    void ScanReaderPorts(const QList<ComPortEntry> &ports);
    void FillSerialPanel(int port, int speedCode);
    // The RS232C page on the port and speed the link is on.
    void FillSerialPanelFromLink();
    void ReconnectFromPanel();
    void ChangePort();
    void ChangeSerialParams();
    // Whether the reader's ROM has `bps` (38400 needs 1.21); logs the refusal.
    bool ReaderTakesSpeed(int bps);
    // The reader's own speed: mode flags stored, restart, reopen at `bps`.
    // A refused mode setting changes nothing here, stored or shown; a mode
    // that cannot be read still switches (the reader may be on the other
    // speed already) and says so by its result.
    ReaderSpeedSwitch SwitchReaderSpeed(int bps);
    void CheckPorts();

private:
    bool probe();
    // Says that ComPort of the option file names no port.
    void refuseComPort(int comPort);
    QString probeResult();
    QList<ComPortEntry> ports() const;

    TKX9AppForm &w_;
};

} // namespace kx9
