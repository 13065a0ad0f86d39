/*
 * Drives a serial port from the GUI thread with two worker threads. PortOpen opens the backend
 * device, applies the stored line settings and starts a transmit thread and a receive thread.
 * PortClose lowers DTR and RTS, empties both directions, stops and joins the threads and closes
 * the device. TransBlock splits outgoing data into chunks on a bounded queue; the transmit thread
 * writes them, keys RTS around each batch in the half-duplex modes and posts line errors back as
 * queued signals. The receive thread hands each line event to the GUI thread through a per-opening
 * RxSession and blocks until deliver has run the matching callback.
 */
#include "commx.h"

#include "serial_ports.h"
#include "termios_backend.h"

#include <QCoreApplication>
#include <QPointer>
#include <chrono>
#include <cstring>
#include <system_error>

namespace kx9 {

namespace {

// The operator's messages; translated when raised.
const char kAlreadyOpen[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "ポートは、すでにオープンされています");
const char kOpenFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "ポートをオープンできませんでした");
const char kBufferFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信用ポートのバッファを準備できませんでした");
const char kBitRateFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信速度の設定でエラーが発生しました");
const char kCharSizeFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信ビット数の設定でエラーが発生しました");
const char kParityFailed[] =
    QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信パリティチェックの設定でエラーが発生しました");
const char kStopBitFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信ストップビット数の設定でエラーが発生しました");
const char kFlowFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信フロー制御の設定で失敗しました");
const char kTimeoutFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "通信タイムアウト時間の設定で失敗しました");
const char kXonFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "Ｘｏｎ文字の設定でエラーが発生しました");
const char kXoffFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "Ｘｏｆｆ文字の設定でエラーが発生しました");
const char kTxThreadFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "送信用スレッドを生成できませんでした");
const char kRxThreadFailed[] = QT_TRANSLATE_NOOP("kx9::TCustomCommX", "受信用スレッドを生成できませんでした");

// Caps the chunks waiting for the transmit thread; with the default 2048-byte transmit buffer that
// is at most 32 × 2048 = 65536 bytes queued before TransBlock starts waiting.
constexpr int kMaxQueuedChunks = 32;
// Only these three line-error kinds reach OnError; any other bits the backend reports are masked
// off wherever errors are taken.
constexpr int kAllErrorBits = kLineOverrun | kLineParity | kLineFraming;

[[noreturn]] void raise(const char *message, const QString &reason = QString())
{
    // The message is translated only when raised, under the same context the QT_TRANSLATE_NOOP
    // entries above were marked with, so the lookup finds them.
    throw ECommError(QCoreApplication::translate("kx9::TCustomCommX", message), reason);
}

void pauseMs(int ms)
{
    // Zero or negative durations return at once, which lets a character time or timeout of 0 pass
    // through without sleeping.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

SerialFlow toBackendFlow(int flow)
{
    switch (flow) {
    case cfcRtsCts: return SerialFlow::RtsCts;
    case cfcDtrDsr: return SerialFlow::DtrDsr;
    case cfcXonXoff: return SerialFlow::XonXoff;
    // Both half-duplex modes leave the driver without hardware flow control; their RTS is driven
    // by halfCtrlStart and halfCtrlEnd around each transmit batch.
    case cfcHalfHigh: return SerialFlow::RtsProgram;
    default: return SerialFlow::None;   // cfcHalfLow, cfcNone and anything else
    }
}

} // namespace

ECommError::ECommError(const QString &message, const QString &reason)
    : std::runtime_error(message.toStdString()), message_(message), reason_(reason)
{
}

TCustomCommX::TCustomCommX(QObject *parent, std::unique_ptr<SerialBackend> backend)
    : QObject(parent), backend_(backend ? std::move(backend) : std::make_unique<TermiosSerialBackend>())
{
    // With the default 9600 bit/s this gives 1000 / 960 + 1 = 2 ms, the same as the field's
    // initial value.
    charTimeMs_ = characterTimeMs(bitRate_);
    // Both signals are emitted from worker threads; the queued connections make deliver and
    // deliverTxErrors run on the thread that owns this object.
    connect(this, &TCustomCommX::rxEventWaiting, this, &TCustomCommX::deliver, Qt::QueuedConnection);
    connect(this, &TCustomCommX::txErrorsWaiting, this, &TCustomCommX::deliverTxErrors, Qt::QueuedConnection);
}

TCustomCommX::~TCustomCommX()
{
    // Joins both worker threads before the members they use are destroyed; does nothing when the
    // port is already closed.
    PortClose();
}

int TCustomCommX::characterTimeMs(int bitRate)
{
    // Below 10 bit/s the formula would divide by zero; such a line is not used.
    const int rate = bitRate < 10 ? 10 : bitRate;
    // Ten bit times per character, in integer ms. At 300 bit/s: 1000 / 30 + 1 = 34. A rate of 5 is
    // treated as 10, giving 1000 / 1 + 1 = 1001.
    return 1000 / (rate / 10) + 1;
}

QString TCustomCommX::deviceForPort(int portNo) const
{
    // A resolver installed with setDeviceResolver takes precedence over ResolveComPort.
    return resolver_ ? resolver_(portNo) : ResolveComPort(portNo, QString());
}

int TCustomCommX::Handle() const
{
    return open_ ? backend_->handle() : -1;
}

// ---------------------------------------------------------------- open / close

void TCustomCommX::PortOpen()
{
    if (open_)
        raise(kAlreadyOpen);
    lastOpenReason_.clear();
    lastOpenRefusal_.clear();
    QString reason;
    if (!backend_->open(deviceForPort(portNo_), &reason)) {
        lastOpenReason_ = reason;
        // The device did not open, so open_ stays false and the cleanup below is not reached;
        // lastOpenRefusal_ stays empty.
        raise(kOpenFailed, reason);
    }
    // Set before the settings are applied so that the PortClose in the catch below really closes
    // the device when a setting is refused.
    open_ = true;
    {
        std::lock_guard lock(queueMutex_);
        pendingBytes_ = 0;
        queuedChunks_ = 0;
    }
    try {
        try {
            applyBuffers();
            // Output and input are purged separately, output first, before any line setting is
            // applied.
            backend_->purge(true, false);
            backend_->purge(false, true);
            applyBitRate();
            applyCharSize();
            applyParity();
            applyStopBits();
            applyFlowCtrl();
            applyTimeouts();
            applyXonChar();
            applyXoffChar();
        } catch (const ECommError &e) {
            // Only a refused line setting is recorded here; the thread-start failures below leave
            // lastOpenRefusal_ empty.
            lastOpenRefusal_ = e.Message();
            throw;
        }

        discard_ = false;
        txEnding_ = false;
        try {
            // discard_ and txEnding_ are reset before the thread starts, or a thread from this
            // opening would see the previous closing's flags and exit at once.
            txThread_ = std::thread([this] { transmitThread(); });
        } catch (const std::system_error &) {
            raise(kTxThreadFailed);
        }
        // A fresh session for each opening lets deliver recognise and drop a queued call left over
        // from an earlier one.
        rxSession_ = std::make_shared<RxSession>();
        try {
            rxThread_ = std::thread([this, s = rxSession_] { receiveThread(s); });
        } catch (const std::system_error &) {
            // Reset so that stopThreads signals no session, while the transmit thread already
            // started is still joined by the PortClose below.
            rxSession_.reset();
            raise(kRxThreadFailed);
        }
        pauseMs(100);
    } catch (const ECommError &e) {
        // Empty when a setting or a thread failed, since those are raised without a reason.
        lastOpenReason_ = e.Reason();
        PortClose();
        throw;
    }
}

void TCustomCommX::PortClose()
{
    if (!open_)
        return;
    // Modem lines go low and both buffers are emptied while the threads still run, so
    // ClearTransBuf takes its discarding path.
    backend_->setDtr(false);
    backend_->setRts(false);
    ClearTransBuf();
    ClearReceiveBuf();
    pauseMs(100);
    stopThreads();
    backend_->close();
    open_ = false;
    pauseMs(200);
}

void TCustomCommX::stopThreads()
{
    {
        std::lock_guard lock(queueMutex_);
        // Set under the queue lock so the transmit thread's wait predicate cannot miss it between
        // checking and sleeping.
        txEnding_ = true;
    }
    queueCv_.notify_all();
    if (rxSession_) {
        {
            std::lock_guard lock(rxSession_->m);
            rxSession_->ending = true;
        }
        rxSession_->cv.notify_all();
    }
    // Wakes a receive thread waiting for the line and a transmit thread
    // waiting for room in the driver.
    backend_->wakeWaiters();
    // The receive thread may be waiting for the GUI thread, which is here:
    // the ending flag above releases it, so joining cannot deadlock. An event
    // it already posted is dropped when it arrives (the session is gone).
    if (txThread_.joinable())
        txThread_.join();
    if (rxThread_.joinable())
        rxThread_.join();
    // Dropping the session makes any deliver call still queued return without effect.
    rxSession_.reset();
    std::lock_guard lock(queueMutex_);
    // Chunks the transmit thread left behind when it stopped are freed here, and the counters go
    // back to zero for the next opening.
    queue_.clear();
    pendingBytes_ = 0;
    queuedChunks_ = 0;
}

// ---------------------------------------------------------------- properties

void TCustomCommX::SetPortNo(int n)
{
    portNo_ = n;
    // If the reopen on the new port fails, the exception propagates and the port stays closed with
    // the new number kept.
    if (open_) {
        PortClose();
        PortOpen();
    }
}

void TCustomCommX::SetBitRate(int bps)
{
    bitRate_ = bps;
    charTimeMs_ = characterTimeMs(bps);
    if (open_)
        applyBitRate();
}

void TCustomCommX::SetCharSize(int bits)
{
    charSize_ = bits;
    if (open_)
        applyCharSize();
}

void TCustomCommX::SetParityBit(int parity)
{
    parity_ = parity;
    if (open_)
        applyParity();
}

void TCustomCommX::SetStopBit(int stopBits)
{
    stopBits_ = stopBits;
    if (open_)
        applyStopBits();
}

void TCustomCommX::SetFlowCtrl(int flow)
{
    flow_ = flow;
    if (open_)
        applyFlowCtrl();
}

void TCustomCommX::SetTimeOutTrans(int ms)
{
    timeOutTrans_ = ms;
    if (open_)
        applyTimeouts();
}

void TCustomCommX::SetTimeOutReceive(int ms)
{
    timeOutReceive_ = ms;
    if (open_)
        applyTimeouts();
}

void TCustomCommX::SetXonChar(uint8_t c)
{
    xonChar_ = c;
    if (open_)
        applyXonChar();
}

void TCustomCommX::SetXoffChar(uint8_t c)
{
    xoffChar_ = c;
    if (open_)
        applyXoffChar();
}

void TCustomCommX::SetBufLenTrans(int bytes)
{
    bufLenTrans_ = bytes;
    if (open_)
        applyBuffers();
}

void TCustomCommX::SetBufLenReceive(int bytes)
{
    bufLenReceive_ = bytes;
    if (open_) {
        applyBuffers();
        // The flow-control limits are a quarter of the input buffer, so they must be resent
        // whenever its size changes.
        applyFlowCtrl();   // the XON/XOFF limits follow the input buffer
    }
}

void TCustomCommX::applyBuffers()
{
    if (!backend_->setBuffers(bufLenReceive_, bufLenTrans_))
        raise(kBufferFailed);
}

void TCustomCommX::applyBitRate()
{
    if (!backend_->setBitRate(bitRate_))
        raise(kBitRateFailed);
}

void TCustomCommX::applyCharSize()
{
    if (!backend_->setCharSize(charSize_))
        raise(kCharSizeFailed);
}

void TCustomCommX::applyParity()
{
    // Out-of-range values return without error, so the driver keeps whatever parity it had.
    if (parity_ < cpbNone || parity_ > cpbEven)
        return;   // kept, not applied
    if (!backend_->setParity(parity_))
        raise(kParityFailed);
}

void TCustomCommX::applyStopBits()
{
    // The accepted range covers csb1, csb1p5 and csb2.
    if (stopBits_ < csb1 || stopBits_ > csb2)
        return;
    if (!backend_->setStopBits(stopBits_))
        raise(kStopBitFailed);
}

void TCustomCommX::applyFlowCtrl()
{
    // The same limit is passed for both thresholds; with the default 2048-byte input buffer both
    // are 512.
    const int limit = bufLenReceive_ / 4;
    if (!backend_->setFlowControl(toBackendFlow(flow_), limit, limit))
        raise(kFlowFailed);
}

void TCustomCommX::applyTimeouts()
{
    if (!backend_->setTimeouts(timeOutReceive_, timeOutTrans_))
        raise(kTimeoutFailed);
}

void TCustomCommX::applyXonChar()
{
    if (!backend_->setXonChar(xonChar_))
        raise(kXonFailed);
}

void TCustomCommX::applyXoffChar()
{
    if (!backend_->setXoffChar(xoffChar_))
        raise(kXoffFailed);
}

// ---------------------------------------------------------------- sending

bool TCustomCommX::TransBlock(const uint8_t *bytes, int count)
{
    // Zero bytes succeed even while the port is closed; a null pointer or negative count fails.
    if (count == 0)
        return true;
    if (!bytes || count < 0)
        return false;
    int done = 0;
    while (done < count) {
        // Checked on every pass because processEvents below may run a handler that closes the
        // port; bytes already queued stay queued when this returns false.
        if (!open_ || !txThread_.joinable())
            return false;
        {
            std::unique_lock lock(queueMutex_);
            if (queuedChunks_ >= kMaxQueuedChunks) {
                lock.unlock();
                // The GUI stays alive while the line catches up; the port
                // may be closed by an event run here, checked above.
                QCoreApplication::processEvents();
                pauseMs(1);
                continue;
            }
        }
        // Each chunk holds at most the transmit buffer length, and at least one byte even when
        // that length is 0 or negative. 5000 bytes with 2048 become chunks of 2048, 2048 and 904.
        const int n = std::min(std::max(1, bufLenTrans_), count - done);
        Chunk c;
        c.bytes.reset(new (std::nothrow) uint8_t[size_t(n)]);
        c.size = n;
        if (c.bytes) {
            std::memcpy(c.bytes.get(), bytes + done, size_t(n));
            {
                std::lock_guard lock(queueMutex_);
                // The counters are raised together with the push, under one lock, so
                // GetTransLength and ClearTransBuf always see the queue and the counts agree.
                pendingBytes_ += n;
                ++queuedChunks_;
                queue_.push_back(std::move(c));
            }
            queueCv_.notify_one();
        }
        done += n;
    }
    return true;
}

bool TCustomCommX::TransChar(char c)
{
    return TransBlock(reinterpret_cast<const uint8_t *>(&c), 1);
}

bool TCustomCommX::TransString(const QByteArray &text)
{
    return TransBlock(text);
}

int TCustomCommX::GetTransLength()
{
    if (!open_)
        return 0;
    std::lock_guard lock(queueMutex_);
    // Counts queued bytes plus the chunk being written, since the transmit thread subtracts a
    // chunk only after writeChunk returns.
    return pendingBytes_;
}

void TCustomCommX::ClearTransBuf()
{
    // With no transmit thread there is no queue to drain; only the driver's output is purged.
    if (!txThread_.joinable()) {
        std::lock_guard w(writeMutex_);
        backend_->purge(true, false);
        return;
    }
    // While set, the transmit thread pops chunks without writing them and writeChunk abandons a
    // partial chunk, so the count below reaches zero.
    discard_ = true;
    for (;;) {
        {
            std::lock_guard w(writeMutex_);
            // The purge holds writeMutex_ so it never interleaves with a write call on the
            // transmit thread.
            backend_->purge(true, false);
        }
        pauseMs(1);
        std::lock_guard lock(queueMutex_);
        if (pendingBytes_ <= 0)
            break;
    }
    discard_ = false;
}

void TCustomCommX::transmitThread()
{
    for (;;) {
        {
            std::unique_lock lock(queueMutex_);
            // Sleeps until data is queued or stopThreads sets txEnding_; the predicate also covers
            // spurious wake-ups.
            queueCv_.wait(lock, [this] { return txEnding_ || !queue_.empty(); });
            if (txEnding_)
                break;
        }
        // One batch: every chunk that waits, and every chunk that arrives
        // while the batch is being written, under one RTS keying.
        bool halfStarted = false;
        for (;;) {
            Chunk c;
            {
                std::lock_guard lock(queueMutex_);
                if (queue_.empty() || txEnding_)
                    break;
                c = std::move(queue_.front());
                queue_.pop_front();
            }
            if (!discard_ && !txEnding_) {
                // RTS is keyed once, before the first chunk actually written in the batch; a batch
                // that was wholly discarded never keys or releases it.
                halfCtrlStart(halfStarted);
                writeChunk(c.bytes.get(), c.size);
            }
            std::lock_guard lock(queueMutex_);
            // Discarded chunks are counted off too, which is what ends the loop in ClearTransBuf.
            pendingBytes_ = std::max(0, pendingBytes_ - c.size);
            queuedChunks_ = std::max(0, queuedChunks_ - 1);
        }
        if (halfStarted)
            halfCtrlEnd();
    }
    pauseMs(100);
}

void TCustomCommX::writeChunk(const uint8_t *bytes, int size)
{
    const uint8_t *p = bytes;
    int left = size;
    // One round is one write of what is left, limited by the write timeout.
    // A round that ends part-way (timed out, failed after some bytes) reports
    // the line errors and writes the rest again; one that fails before any
    // byte went, or a cleared queue, or a closing port, ends the chunk.
    for (;;) {
        enum class End { Done, Stop, Again };
        End end = End::Again;
        // Each round gets a fresh deadline of the write timeout, read from the atomic because the
        // GUI thread may change it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeOutTrans_.load());
        bool first = true;
        for (;;) {
            int n;
            {
                std::lock_guard w(writeMutex_);
                n = backend_->write(p, left);
            }
            if (n < 0) {
                // A failure before any byte of this round ends the chunk; one after some bytes
                // went starts a new round for the rest.
                end = first ? End::Stop : End::Again;
                break;
            }
            first = false;
            p += n;
            left -= n;
            if (left == 0) {
                end = End::Done;
                break;
            }
            if (discard_ || txEnding_) {
                end = End::Stop;
                break;
            }
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                break;
            // Rounds the remaining time up: 2.4 ms left is truncated to 2, plus 1 gives 3, so the
            // wait is never asked for 0 ms while time remains.
            const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
            const SerialBackend::WaitResult r = backend_->waitWritable(ms);
            if (r == SerialBackend::WaitResult::Ready)
                continue;
            if (r != SerialBackend::WaitResult::TimedOut)
                end = End::Stop;   // woken by a close, or the device went away
            break;
        }
        if (end == End::Done)
            return;
        // Line errors are reported on every unfinished round, including one that is about to stop.
        postErrorBits(takeErrorBits());
        if (end == End::Stop || discard_ || txEnding_)
            return;
    }
}

void TCustomCommX::halfCtrlStart(bool &started)
{
    if (started)
        return;
    started = true;
    // Read once, so a concurrent SetFlowCtrl cannot make the check and the RTS level disagree.
    const int flow = flow_;
    if (flow != cfcHalfHigh && flow != cfcHalfLow)
        return;
    pauseMs(50);
    // cfcHalfHigh raises RTS for the burst, cfcHalfLow lowers it; the following character time
    // lets the transceiver turn before data goes out.
    backend_->setRts(flow == cfcHalfHigh);
    pauseMs(charTimeMs_);
}

void TCustomCommX::halfCtrlEnd()
{
    const int flow = flow_;
    if (flow != cfcHalfHigh && flow != cfcHalfLow)
        return;
    // A write is complete on Linux once the driver has the bytes; the
    // transceiver may turn round only when they are on the wire.
    backend_->drainOutput();
    pauseMs(charTimeMs_);
    // Restores the idle level, the opposite of the one set in halfCtrlStart.
    backend_->setRts(flow != cfcHalfHigh);
}

// ---------------------------------------------------------------- receiving

void TCustomCommX::receiveThread(std::shared_ptr<RxSession> s)
{
    for (;;) {
        const SerialBackend::Event ev = backend_->waitEvent();
        {
            std::lock_guard lock(s->m);
            // The ending flag is checked after every wake-up, so a close releases the thread
            // whatever event it returned.
            if (s->ending)
                break;
        }
        if (ev == SerialBackend::Event::Woken)
            break;   // only a close wakes it
        SerialLineErrors errors;
        {
            std::lock_guard lock(lineErrorMutex_);
            // Taken under the same lock as takeErrorBits, which the transmit thread and
            // ReceiveBlock also call, so each set of errors is reported only once.
            errors = backend_->takeLineErrors();
        }
        // Errors, then a break, then received data: each is handed off in turn and the thread
        // stops as soon as the port is closing.
        if ((errors.bits & kAllErrorBits) && !handOff(s, MsgError, errors.bits & kAllErrorBits))
            break;
        if (errors.breaks > 0 && !handOff(s, MsgBreak, 0))
            break;
        if (ev == SerialBackend::Event::Received && !handOff(s, MsgReceive, 0))
            break;
    }
    pauseMs(100);
}

bool TCustomCommX::handOff(const std::shared_ptr<RxSession> &s, int message, int arg)
{
    std::unique_lock lock(s->m);
    if (s->ending)
        return false;
    // handled is cleared before the signal, so a deliver from this event cannot be mistaken for an
    // earlier one.
    s->handled = false;
    s->waiting = true;
    s->message = message;
    s->arg = arg;
    // Posted, then waited for: the same as a blocking queued call, except that
    // a closing port can release the wait (see stopThreads).
    emit rxEventWaiting(QPrivateSignal());
    // Waiting releases s->m, which lets deliver on the GUI thread take the event under the same
    // lock.
    s->cv.wait(lock, [&] { return s->handled || s->ending; });
    return !s->ending;
}

void TCustomCommX::deliver()
{
    // The session of this opening. A call posted by an earlier opening (or
    // run inside a handler) finds either nothing waiting and is dropped, or
    // the event of this one, whose own call then finds nothing: each event
    // runs once.
    const std::shared_ptr<RxSession> s = rxSession_;
    if (!s)
        return;
    int message, arg;
    {
        std::lock_guard lock(s->m);
        if (!s->waiting || s->ending)
            return;
        s->waiting = false;
        message = s->message;
        arg = s->arg;
    }
    // Tell the thread it may go on, whatever the handler does (it may close
    // the port, reopen it or destroy this object).
    struct Done {
        const std::shared_ptr<RxSession> &s;
        // Runs even when the handler throws, so the receive thread is never left waiting.
        ~Done()
        {
            {
                std::lock_guard lock(s->m);
                s->handled = true;
            }
            s->cv.notify_all();
        }
    } done{s};
    dispatch(message, arg);
}

void TCustomCommX::dispatch(int message, int arg)
{
    switch (message) {
    case MsgReceive:
        // Each case checks open_ again, because an earlier handler may have closed the port.
        if (open_ && OnReceive) {
            const int n = GetReceiveLength();
            // OnReceive is called only when bytes are actually waiting.
            if (n > 0)
                OnReceive(this, n);
        }
        break;
    case MsgBreak:
        if (open_ && OnBreak)
            OnBreak(this);
        break;
    case MsgError:
        if (open_ && OnError)
            OnError(this, arg);
        break;
    default:
        break;
    }
}

int TCustomCommX::takeErrorBits()
{
    std::lock_guard lock(lineErrorMutex_);
    // Only the three error kinds are taken; break counts are not reported from here.
    return backend_->takeLineErrors().bits & kAllErrorBits;
}

void TCustomCommX::postErrorBits(int bits)
{
    if (!bits)
        return;
    // From the transmit thread the error is posted, not handed over: the GUI
    // thread may be waiting for this thread in ClearTransBuf.
    {
        std::lock_guard lock(txErrorMutex_);
        // One signal is emitted per entry, and deliverTxErrors removes one entry per call, so
        // every posted set is reported once.
        txErrors_.push_back(bits);
    }
    emit txErrorsWaiting(QPrivateSignal());
}

void TCustomCommX::deliverTxErrors()
{
    int bits;
    {
        std::lock_guard lock(txErrorMutex_);
        if (txErrors_.empty())
            return;
        bits = txErrors_.front();
        txErrors_.pop_front();
    }
    // Errors posted before a close are dropped if the port is closed by the time they arrive.
    if (open_)
        dispatch(MsgError, bits);
}

int TCustomCommX::ReceiveBlock(uint8_t *buffer, int count)
{
    if (!open_ || !rxThread_.joinable() || !buffer)
        return -1;
    if (count <= 0)
        return 0;
    int got = 0;
    // A negative read timeout counts as 0, so only what is already waiting is returned after the
    // first read.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeOutReceive_));
    // Watches for this object being destroyed by a handler run inside processEvents below.
    const QPointer<TCustomCommX> self(this);
    for (;;) {
        const int n = backend_->read(buffer + got, count - got);
        if (n < 0) {
            const int bits = takeErrorBits();
            if (bits)
                dispatch(MsgError, bits);
            return -1;
        }
        got += n;
        // What waited is returned at once; more than waited is waited for up
        // to the read timeout.
        if (got == count || std::chrono::steady_clock::now() >= deadline)
            return got;
        QCoreApplication::processEvents();
        // -1 when an event handler destroyed this object or closed the port during the wait.
        if (!self || !open_)
            return -1;
        pauseMs(1);
        if (!open_)
            return -1;
    }
}

int TCustomCommX::ReceiveChar()
{
    uint8_t c = 0;
    // Both a timeout with no byte and an error give -1.
    return ReceiveBlock(&c, 1) == 1 ? int(c) : -1;
}

int TCustomCommX::GetReceiveLength()
{
    return open_ ? backend_->inputWaiting() : 0;
}

void TCustomCommX::ClearReceiveBuf()
{
    if (open_)
        backend_->purge(false, true);
}

// ---------------------------------------------------------------- modem lines

void TCustomCommX::SetRtsSignal(bool on)
{
    if (open_)
        backend_->setRts(on);
}

void TCustomCommX::SetDtrSignal(bool on)
{
    if (open_)
        backend_->setDtr(on);
}

bool TCustomCommX::IsSignal(int mask)
{
    // True when any bit of the mask is set in the modem status; always false while closed.
    return open_ && (backend_->modemStatus() & mask) != 0;
}

void TCustomCommX::SendBreak()
{
    if (!open_)
        return;
    backend_->setBreak(true);
    // Holds the break for 300 ms, blocking the calling thread meanwhile.
    pauseMs(300);
    backend_->setBreak(false);
}

} // namespace kx9
