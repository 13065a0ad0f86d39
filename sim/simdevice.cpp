/*
 * Simulates one unit on a serial link, from the bytes it receives to the bytes it sends back.
 * Incoming bytes pass through the frame reader. Each complete frame is checked for refusal and
 * then handed to the gate (kind 'G') or the reader. Both of those answer through sendFrame, which
 * applies the queued faults, logs the result and appends Out entries to a queue. pump drains that
 * queue in order, and m_pumpTimer holds back entries that carry a wait. The unit's speed follows
 * the restarted signals of both the reader and the gate.
 */
#include "simdevice.h"

#include "simgate.h"
#include "simreader.h"
#include "simrules.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace kx9sim {

Device::Device(QObject *parent)
    : QObject(parent), m_reader(new Reader(field, this)), m_expire(new QTimer(this)), m_pumpTimer(new QTimer(this))
{
    // Reader replies go through sendFrame, so faults and logging apply to them too.
    m_reader->setSend([this](uint8_t kind, const QByteArray &d) { sendFrame(kind, d); });
    // After a restart, later receive calls made at the old link speed are rejected as noise.
    connect(m_reader, &Reader::restarted, this, [this](int baud) { m_baud = baud; });
    m_rx = std::make_unique<FrameReader>([this](const RxFrame &f) { onFrame(f); },
                                         [this](FrameReader::Error e, const QByteArray &raw) { onError(e, raw); },
                                         [this](const QByteArray &skipped) { logLine("RX? " + hexBytes(skipped)); });
    // A frame whose bytes stop arriving is cut off after a quiet line.
    m_expire->setSingleShot(true);
    m_expire->setInterval(300);
    connect(m_expire, &QTimer::timeout, this, [this] {
        // A frame that is only partly received is dropped here, and expire() works out what stays
        // pending.
        m_rx->expire();
        // What followed the next STX in the dropped bytes may itself be incomplete.
        if (m_rx->pending())
            m_expire->start();
    });
    m_pumpTimer->setSingleShot(true);
    // When the timer fires, the head entry's wait is over, so it is sent without its waitMs being
    // looked at again. pump then carries on with the rest of the queue.
    connect(m_pumpTimer, &QTimer::timeout, this, [this] {
        if (!m_queue.isEmpty())
            sendFirst();
        pump();
    });
}

Device::~Device() = default;

void Device::setGate(int model)
{
    // With no gate, every later 'G' frame is answered with NackCommand.
    if (model == 0) {
        delete m_gate;
        m_gate = nullptr;
        return;
    }
    // Switching between models 20 and 30 keeps the same Gate object, so its counters and memory
    // are kept.
    if (!m_gate) {
        m_gate = new Gate(model == 30, this);
        m_gate->setSend([this](uint8_t kind, const QByteArray &d) { sendFrame(kind, d); });
        connect(m_gate, &Gate::restarted, this, [this](int baud) { m_baud = baud; });
    }
    m_gate->setW30(model == 30);
}

void Device::logLine(const QByteArray &line)
{
    const QByteArray l = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toLatin1() + line + '\n';
    if (m_log) {
        m_log->write(l);
        // Only a QFile is flushed, so that each line reaches the file at once.
        if (auto *f = qobject_cast<QFile *>(m_log))
            f->flush();
    } else {
        std::fputs(l.constData(), stderr);
        std::fflush(stderr);
    }
}

void Device::receive(const QByteArray &bytes, int linkBaud)
{
    if (bytes.isEmpty())
        return;
    // A linkBaud of 0 skips the check. For example, a link at 9600 against a unit at 19200 is
    // logged and dropped, and the frame reader's state is left alone.
    if (linkBaud != 0 && linkBaud != m_baud) {
        // Sampled at the wrong bit rate the bytes are noise to the reader's
        // UART: it frames none of them and stays silent.
        logLine("RX? speed " + QByteArray::number(linkBaud) + " != " + QByteArray::number(m_baud) + ": " +
                hexBytes(bytes));
        return;
    }
    m_rx->feed(bytes);
    // The timer is restarted on every chunk, so the 300 ms counts from the last byte that arrived.
    if (m_rx->pending())
        m_expire->start();
    else
        m_expire->stop();
}

void Device::onError(FrameReader::Error e, const QByteArray &raw)
{
    logLine("RX " + hexBytes(raw) + (e == FrameReader::Error::Sum ? " (SUM error)" : " (length error)"));
    sendFrame('1', QByteArray(1, char(e == FrameReader::Error::Sum ? NackSum : NackLength)));
}

void Device::onFrame(const RxFrame &f)
{
    logLine("RX " + hexBytes(f.raw));
    // A refused frame is answered with its NACK and changes nothing.
    if (const uint8_t nack = requestRefusal(f.cmd, f.data, f.id, m_reader->readerId())) {
        sendFrame('1', QByteArray(1, char(nack)));
        return;
    }
    if (f.cmd == 'G') {
        if (!m_gate)
            sendFrame('1', QByteArray(1, char(NackCommand)));
        else
            m_gate->handle(f.data);
        return;
    }
    m_reader->handle(f);
}

void Device::sendFrame(uint8_t kind, const QByteArray &data)
{
    QByteArray frame = buildFrame(m_reader->readerId(), kind, data);
    int delay = 0, chunk = 0, pause = 0;
    bool drop = false, disconnect = false;
    QByteArray garbage;
    // Faults apply in list order, and a fault with skip > 0 uses up one skip per frame. For
    // example, Drop with skip 1 and remaining 2 leaves frame 1 alone and drops frames 2 and 3.
    // Delays add up and garbage is concatenated, while for Split the last one wins.
    for (Fault &f : m_faults) {
        if (f.remaining <= 0)
            continue;
        if (f.skip > 0) {
            --f.skip;
            continue;
        }
        --f.remaining;
        switch (f.kind) {
        case Fault::Kind::Drop: drop = true; break;
        case Fault::Kind::Delay: delay += f.a; break;
        case Fault::Kind::Split: chunk = f.a; pause = f.b; break;
        // Order matters here. A NoCr earlier in the list moves which byte this raises, and a later
        // Nack rebuilds the frame and discards both changes.
        case Fault::Kind::BadSum: frame[frame.size() - 2] = char(uint8_t(frame.at(frame.size() - 2)) + 1); break;
        case Fault::Kind::NoCr: frame.chop(1); break;
        case Fault::Kind::Garbage: garbage += f.bytes; break;
        case Fault::Kind::Nack: {
            QByteArray d(1, char(f.a));
            if (f.b >= 0)
                d.append(char(f.b));
            frame = buildFrame(m_reader->readerId(), '1', d);
            break;
        }
        case Fault::Kind::Disconnect: disconnect = true; break;
        }
    }
    // Faults with no uses left are removed once every fault has been looked at.
    m_faults.erase(std::remove_if(m_faults.begin(), m_faults.end(), [](const Fault &f) { return f.remaining <= 0; }),
                   m_faults.end());
    // Disconnect wins over drop. It is queued so that it follows earlier output and the summed
    // delay.
    if (disconnect) {
        logLine("TX (disconnect instead of) " + hexBytes(frame));
        m_queue.append({{}, delay, true});
        pump();
        return;
    }
    if (drop) {
        logLine("TX (dropped) " + hexBytes(frame));
        return;
    }
    const QByteArray all = garbage + frame;
    logLine("TX " + hexBytes(all));
    // For example, 10 bytes with chunk 4, pause 50 and delay 100 become chunks of 4, 4 and 2 bytes
    // with waits of 100, 50 and 50.
    if (chunk > 0) {
        for (int i = 0; i < all.size(); i += chunk)
            m_queue.append({all.mid(i, chunk), i == 0 ? delay : pause, false});
    } else {
        m_queue.append({all, delay, false});
    }
    pump();
}

void Device::sendRawBytes(const QByteArray &bytes)
{
    logLine("TX " + hexBytes(bytes));
    m_queue.append({bytes, 0, false});
    pump();
}

void Device::pump()
{
    // Each wait counts from when the entry before it left. The timer callback sends the head
    // entry, so pump stops while the timer runs.
    while (!m_queue.isEmpty() && !m_pumpTimer->isActive()) {
        if (m_queue.first().waitMs > 0) {
            m_pumpTimer->start(m_queue.first().waitMs);
            return;
        }
        sendFirst();
    }
}

void Device::sendFirst()
{
    const Out o = m_queue.takeFirst();
    if (o.disconnect)
        emit disconnectLink();
    else
        emit transmit(o.bytes);
}

} // namespace kx9sim
