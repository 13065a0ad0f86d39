/*
 * Records every chunk the communication module's link sends or receives into a pcapng capture
 * file, one packet per chunk, stamped in microseconds and marked inbound or outbound. start()
 * opens the file, writes a section header that describes the host and the current link, registers
 * this object as the module's link tap and starts the flush timer. The module then calls
 * linkBytes() from its send and receive paths. Each link kind gets its interface block the first
 * time it is used, and a settings note is added when the link's settings change. stop(), the
 * module's destruction or a failed write detaches the tap, and then the file is either committed
 * or abandoned.
 */
#include "capture/link_capture.h"

#include "kx9_version.h"
#include "link/comm_module.h"
#include "link/serial_ports.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <chrono>

namespace kx9 {

namespace {

// Default time source for clock_. It counts microseconds since the system clock's epoch, which
// matches the microsecond time stamps the capture file is given.
uint64_t systemMicros()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

// Gives the pcapng interface name for a link mode. Modes 0, 1 and 2 have their own names, and any
// other value, including negative ones, is named "none".
const char *kindName(int linkMode)
{
    switch (linkMode) {
    case 0: return "serial";
    case 1: return "usb";
    case 2: return "tcp";
    default: return "none";
    }
}

// Index into interfaces_. Modes 0 to 2 use their own slot, and every other mode (for example -1 or
// 7) shares slot 3, so all unknown modes are written to one interface.
int slotOf(int linkMode)
{
    return linkMode >= 0 && linkMode <= 2 ? linkMode : 3;
}

} // namespace

LinkCapture::LinkCapture(QObject *parent) : QObject(parent), clock_(systemMicros)
{
    flushTimer_.setInterval(kFlushIntervalMs);
    // Writes out the packets collected since the last flush every kFlushIntervalMs. Once a write
    // has failed, no further flush is tried. The timer runs only between start() and stop() or a
    // write failure.
    connect(&flushTimer_, &QTimer::timeout, this, [this] {
        if (!writeFailed_ && !file_.flush())
            failWrite();
    });
}

LinkCapture::~LinkCapture()
{
    // Commits an open capture on destruction, so the .part file is renamed and the tap is removed
    // before this object goes away.
    stop();
}

QString LinkCapture::LinkSettingsText(CommModule &module, int linkMode)
{
    const QString id = QStringLiteral("; reader ID (IDNo) %1").arg(module.ReaderId());
    switch (linkMode) {
    case 0: {
        const ComDebugOptions &c = module.comDebug();
        const QString device = ResolveComPort(c.Port, module.iniPath());
        static const char *const parities[] = {"none", "odd", "even", "mark", "space"};
        static const char *const stops[] = {"1", "1.5", "2"};
        // ParityBits and StopBits are used as indexes and are checked against the table sizes. For
        // example, StopBits 1 reads "1.5", and a ParityBits value of 5 or more shows "?".
        const char *parity = c.ParityBits < 5 ? parities[c.ParityBits] : "?";
        const char *stop = c.StopBits < 3 ? stops[c.StopBits] : "?";
        const char *flow = c.FlowCont == FlowControl::Hardware ? "hardware (RTS/CTS)"
                         : c.FlowCont == FlowControl::XonXoff  ? "XON/XOFF"
                                                                : "none";
        // Example: port 3 at 9600 bit/s, 8 data bits, ParityBits 2, StopBits 0, no flow control
        // gives "serial COM3 (<device>), 9600 bit/s, 8 data bits, parity even, 1 stop bit(s), flow
        // control none". The device part is left out when ResolveComPort returns an empty string.
        return QStringLiteral("serial COM%1%2, %3 bit/s, %4 data bits, parity %5, %6 stop bit(s), flow control %7")
                   .arg(c.Port)
                   .arg(device.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(device))
                   .arg(c.BaudRate)
                   .arg(c.ByteSize)
                   .arg(QLatin1String(parity), QLatin1String(stop), QLatin1String(flow))
               + id;
    }
    case 1:
        return QStringLiteral("USB bulk link, PIPE00 out, PIPE01 in") + id;
    case 2: {
        const LinkConfig &t = module.linkConfig();
        if (t.TcpServerMode != 0) {
            QString text = QStringLiteral("TCP/IP server, TCPPort %1").arg(t.TcpListenPort);
            // The actual listening port is shown only when it is known (not 0) and differs from
            // the configured one. For example, TcpListenPort 5000 with ListeningPort 5001 adds "
            // (listening on 5001)".
            if (const quint16 port = module.ListeningPort(); port != 0 && port != t.TcpListenPort)
                text += QStringLiteral(" (listening on %1)").arg(port);
            return text + id;
        }
        return QStringLiteral("TCP/IP client to %1:%2").arg(t.TcpRemoteAddress).arg(t.TcpRemotePort) + id;
    }
    default:
        return QStringLiteral("no link (UseUSB=%1)").arg(linkMode) + id;
    }
}

// Collects only the values that LinkSettingsText prints for this mode. USB and unknown modes
// therefore compare on mode and reader ID alone. Without a module, the key holds just the mode.
LinkCapture::SettingsKey LinkCapture::keyOf(int linkMode) const
{
    SettingsKey k;
    k.mode = linkMode;
    if (!module_)
        return k;
    if (linkMode == 0) {
        const ComDebugOptions &c = module_->comDebug();
        k.port = c.Port;
        k.baud = c.BaudRate;
        k.bits = c.ByteSize;
        k.parity = c.ParityBits;
        k.stop = c.StopBits;
        k.flow = int(c.FlowCont);
    } else if (linkMode == 2) {
        const LinkConfig &t = module_->linkConfig();
        k.server = t.TcpServerMode;
        k.lport = t.TcpListenPort;
        k.rport = t.TcpRemotePort;
        k.address = t.TcpRemoteAddress;
    }
    k.id = module_->ReaderId();
    return k;
}

bool LinkCapture::start(CommModule &module, const QString &path)
{
    // Commits any capture that is already running before the new file is opened, so two captures
    // never share the tap.
    stop();
    error_.clear();
    writeFailed_ = false;
    pcapng::SectionInfo shb;
    shb.application = QStringLiteral("kx9monitor " KX9_VERSION);
    shb.os = QSysInfo::prettyProductName() + QStringLiteral(", ") + QSysInfo::kernelType() + QLatin1Char(' ')
             + QSysInfo::kernelVersion();
    shb.hardware = QSysInfo::currentCpuArchitecture();
    shb.comment = QStringLiteral("KX9 reader link capture started %1; link: %2")
                      .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                           LinkSettingsText(module, module.LinkMode()));
    // If the file cannot be opened, module_, the counters and the tap are left untouched, and
    // errorString() reports the file's error.
    if (!file_.open(path, shb)) {
        error_ = file_.errorString();
        return false;
    }
    module_ = &module;
    // Interface ids belong to one file. They are cleared here so the new section writes its own
    // interface blocks.
    interfaces_.fill(-1);
    packets_ = 0;
    bytes_[0] = bytes_[1] = 0;
    // The link in use gets its interface at once, so even a capture with no
    // traffic names the link and its settings.
    interfaceFor(module.LinkMode());
    // Baseline for the first settings comparison in linkBytes.
    lastKey_ = keyOf(module.LinkMode());
    settingsChanged_ = false;
    // Only raises a flag. The settings are compared on the next chunk, so several signals in a row
    // still give at most one note.
    connect(&module, &CommModule::linkSettingsChanged, this, [this] { settingsChanged_ = true; });
    connect(&module, &QObject::destroyed, this, [this] {
        // The module is half gone here: it is not touched again.
        module_ = nullptr;
        stop();
        emit stoppedByItself(QString());
    });
    // The tap is installed only after the file is open and the interface is written, so every call
    // to linkBytes finds an open file.
    module.SetLinkTap(this);
    flushTimer_.start();
    return true;
}

void LinkCapture::detach()
{
    if (module_) {
        // Removes both lambdas connected in start(), so a later settings or destroyed signal no
        // longer reaches this capture.
        disconnect(module_, nullptr, this, nullptr);
        // The tap is cleared only while it is still this object, so a tap that someone else
        // installed later stays in place.
        if (module_->linkTap() == this)
            module_->SetLinkTap(nullptr);
    }
    module_ = nullptr;
}

bool LinkCapture::stop()
{
    // Returns true when nothing is open, so calling stop() twice, or after the write-failure
    // cleanup has run, does nothing.
    if (!file_.isOpen())
        return true;
    // The tap is removed before the file is finished, so no chunk can be added while the file is
    // being committed.
    detach();
    flushTimer_.stop();
    // After a write error the file is not renamed over the target. error_ keeps the text saved by
    // failWrite.
    if (writeFailed_) {
        file_.abandon();
        return false;
    }
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

uint32_t LinkCapture::interfaceFor(int linkMode)
{
    // Holds a reference to the slot, so the id written below is cached for later chunks on this
    // link kind.
    int &id = interfaces_[size_t(slotOf(linkMode))];
    if (id >= 0)
        return uint32_t(id);
    pcapng::InterfaceInfo idb;
    idb.name = QString::fromLatin1(kindName(linkMode));
    idb.description = module_ ? LinkSettingsText(*module_, linkMode) : QString();
    idb.comment = QStringLiteral("link settings: ") + idb.description;
    // pcapng numbers interfaces in the order their blocks appear. For example, if serial is used
    // first and TCP later, serial is interface 0, TCP is interface 1, and later serial chunks
    // reuse 0.
    id = int(file_.addInterface(idb));
    return uint32_t(id);
}

void LinkCapture::linkBytes(LinkDirection direction, int linkMode, const uint8_t *bytes, int count)
{
    if (!file_.isOpen() || writeFailed_ || count <= 0)
        return;
    const uint32_t ifId = interfaceFor(linkMode);
    QString note;
    // The flag is cleared before the comparison, so only the first chunk after a settings signal
    // pays for building the key.
    if (settingsChanged_) {
        settingsChanged_ = false;
        const SettingsKey key = keyOf(linkMode);
        if (!(key == lastKey_)) {
            lastKey_ = key;
            // lastKey_ still moves forward without a module. Only the note text needs the module.
            if (module_)
                note = QStringLiteral("link settings now: ") + LinkSettingsText(*module_, linkMode);
        }
    }
    file_.addPacket(ifId, clock_(),
                    direction == LinkDirection::Sent ? pcapng::Direction::Outbound : pcapng::Direction::Inbound,
                    bytes, count, note);
    ++packets_;
    // Index 0 counts sent bytes and index 1 counts received bytes, the same split byteCount()
    // reads.
    bytes_[direction == LinkDirection::Sent ? 0 : 1] += count;
    // Forces a write as soon as kFlushBytes (64 KiB) are pending, without waiting for the next
    // timer tick.
    if (file_.pendingSize() >= kFlushBytes && !file_.flush())
        failWrite();
}

void LinkCapture::failWrite()
{
    // Only the first failure records its error and schedules the cleanup. Later failures from the
    // same burst are ignored.
    if (writeFailed_)
        return;
    writeFailed_ = true;
    error_ = file_.errorString();
    // Called from inside the module's send or receive path: the tap is taken
    // off and the operator told once that path has returned.
    QTimer::singleShot(0, this, [this] {
        detach();
        flushTimer_.stop();
        file_.abandon();
        // An empty file error still gives a non-empty reason, because an empty reason means the
        // module went away.
        emit stoppedByItself(error_.isEmpty() ? QStringLiteral("write error") : error_);
    });
}

} // namespace kx9
