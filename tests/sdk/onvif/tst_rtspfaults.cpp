// Devices that refuse, stall, or send invalid data: each stream ends with its reason, quickly and with little
// memory.
#include "sdk/onvif/live/internal/frameassembler.h"
#include "tests/datatable.h"
#include "tests/sdk/ffmpeg/testport.h"
#include "tests/sdk/onvif/rtspserver.h"
#include "tests/sdk/onvif/streamwatcher.h"

#include <QElapsedTimer>

namespace sdk::onvif {

/// The difference between a faulty device and a correct one.
using Change = std::function<void(RtspScript &)>;

} // namespace sdk::onvif

Q_DECLARE_METATYPE(sdk::onvif::Change)

namespace sdk::onvif {

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool keepsFreedMemory = true; // to find accesses to it
#else
constexpr bool keepsFreedMemory = false;
#endif

const QByteArray okay = "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\n";

/// Nine small frames; the first one and every fifth are key frames.
const RtpSource &source()
{
    static const RtpSource made = [] {
        ffmpeg::LiveStream stream{ffmpeg::VideoFormat{}};
        return RtpSource::of(stream.head() + stream.frames(9));
    }();
    return made;
}

RtspScript usualScript()
{
    RtspScript script;
    script.description = source().description;
    script.packets = source().packets;
    return script;
}

RtspOrder orderOf(const RtspServer &server)
{
    using namespace std::chrono_literals;
    RtspOrder order;
    order.url = server.url();
    order.timeouts = {800ms, 900ms, 700ms};
    return order;
}

/// A response in place of the regular one.
Change responding(const QByteArray &method, const QByteArray &response, const QByteArray &endless = {})
{
    return [=](RtspScript &script) {
        script.responses[method] = response;
        script.endless = endless;
    };
}

Change status(const QByteArray &method, const QByteArray &line)
{
    return responding(method, "RTSP/1.0 " + line + "\r\nCSeq: CSEQ\r\n\r\n");
}

Change describing(const QByteArray &description)
{
    return [=](RtspScript &script) {
        script.description = description;
    };
}

Change challenging(const QByteArray &challenge)
{
    return responding(
        "DESCRIBE", "RTSP/1.0 401 Unauthorized\r\nCSeq: CSEQ\r\nWWW-Authenticate: " + challenge + "\r\n\r\n");
}

Change offering(const QByteArrayList &challenges)
{
    return [=](RtspScript &script) {
        script.challenges = challenges;
    };
}

/// Leaves only control packets and packets of frames that depend on an earlier one.
void leaveOutKeyFrames(RtspScript &script)
{
    constexpr int keySlice = 5;
    constexpr qsizetype head = 12;
    script.packets.clear();
    for (const RtpPacket &packet : source().packets) {
        if (packet.channel == 0 && (packet.bytes.at(head) & 0x1f) != keySlice &&
            (packet.bytes.at(head) & 0x1f) <= keySlice) {
            script.endless += framed(packet);
        }
    }
}

/// Sends them at the speed of a device, and requests a keep-alive request every second. Without a pause,
/// responses arrive behind megabytes of packets.
void playSlowly(RtspScript &script)
{
    leaveOutKeyFrames(script);
    script.endlessPause = std::chrono::milliseconds{20};
    script.sessionTimeout = 2;
}

} // namespace

class TestRtspFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faultEndsTheStream_data();
    void faultEndsTheStream();
    void passwordIsTriedOnce_data();
    void passwordIsTriedOnce();
    void urlIsChecked_data();
    void urlIsChecked();
    void otherAddressesAreNotUsed();
    void stopEndsImmediately_data();
    void stopEndsImmediately();
    void sessionIsKeptAlive();
    void refusedLoginEndsARunningStream_data();
    void refusedLoginEndsARunningStream();
    void fragmentsBecomeFrames();
};

void TestRtspFaults::faultEndsTheStream_data()
{
    const auto row = dataTable<Change, QString>({"change", "end"});
    row("no right", status("DESCRIBE", "403 Forbidden"), "rejected");
    row("no such stream", status("DESCRIBE", "404 Not Found"), "not found");
    row("too many streams", status("SETUP", "453 Not Enough Bandwidth"), "busy");
    row("broken device", status("PLAY", "500 Internal Server Error"), "rejected");
    row("no transport", status("SETUP", "461 Unsupported Transport"), "unsupported");

    row("stall at the first request", responding("OPTIONS", ""), "no response");
    row("stall within a response", responding("DESCRIBE", okay + "Content-Length: 400\r\n\r\nv=0"),
        "no response");
    row("stall at the transport", responding("SETUP", ""), "no response");
    row("stall before playing", responding("PLAY", ""), "no response");
    row(
        "stall when playing", [](RtspScript &script) { script.packets.clear(); }, "no data");

    row("no protocol at all", responding("OPTIONS", "220 ready\r\n\r\n"), "no response");
    row("endless line", responding("OPTIONS", "", QByteArray(8192, 'x')), "no response");
    row("endless head", responding("DESCRIBE", okay, "X-Filler: 1\r\n"), "oversized response");
    row("endless description",
        responding("DESCRIBE", okay + "Content-Length: 2000000000\r\n\r\n", QByteArray(65536, 'v')),
        "oversized response");
    row("length beyond numbers",
        responding("DESCRIBE", okay + "Content-Length: 18446744073709551700\r\n\r\n", QByteArray(65536, 'v')),
        "oversized response");
    row("thousands of tracks",
        describing(source().description + QByteArray("m=video 0 RTP/AVP 96\r\n").repeated(3000)),
        "oversized response");
    row("hundreds of tracks",
        describing(source().description + QByteArray("m=video 0 RTP/AVP 96\r\n").repeated(300)),
        "oversized response");
    row("no description", describing(""), "malformed response");
    row("no video", describing(source().descriptionWithout("m=video") + "m=audio 0 RTP/AVP 0\r\n"),
        "unsupported");
    row("video of an unknown kind",
        describing("v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 VP8/90000\r\na=control:0\r\n"), "unsupported");

    row("no key frame", leaveOutKeyFrames, "no key frame");
    row(
        "unknown channels",
        [](RtspScript &script) {
            script.packets.clear();
            script.endless = framed({77, QByteArray(1000, 'u')});
        },
        "no data");
    row(
        "noise instead of packets",
        [](RtspScript &script) {
            script.packets.clear();
            script.endless = framed({0, QByteArray(1000, '\x81')});
        },
        "no data");
    row(
        "noise instead of frames", [](RtspScript &script) { script.endless = QByteArray(999, 'n'); },
        "no data");
    row(
        "video, then silence", [](RtspScript &) {}, "no data");
    row(
        "connection closed", [](RtspScript &script) { script.closesAtEnd = true; }, "ended by the device");
    row(
        "farewell",
        [](RtspScript &script) {
            // A BYE packet of the sender.
            const QByteArray sender = source().packets.last().bytes.mid(8, 4);
            script.packets.append({1, QByteArray::fromHex("81cb0002") + sender +
                                          "\x03"
                                          "bye"});
        },
        "ended by the device");
}

void TestRtspFaults::faultEndsTheStream()
{
    QFETCH(const Change, change);
    constexpr double mostMegabytes = 30;
    constexpr int longest = 2500;
    RtspScript script = usualScript();
    change(script);
    const double before = ffmpeg::processMegabytes("VmHWM:");
    const RtspServer server(script);
    QElapsedTimer time;
    time.start();
    const StreamWatcher watcher(orderOf(server));
    QTRY_VERIFY(!watcher.end().isEmpty());
    QTEST(watcher.end(), "end");
    QVERIFY2(time.elapsed() < longest, QByteArray::number(time.elapsed()).constData());
    QVERIFY(keepsFreedMemory || ffmpeg::processMegabytes("VmHWM:") - before < mostMegabytes);
}

void TestRtspFaults::passwordIsTriedOnce_data()
{
    const auto row =
        dataTable<QString, QString, Change, int, QString>({"account", "password", "change", "tries", "end"});
    const Change none = [](RtspScript &) {
    };
    const QString right = QStringLiteral("p@ss/w:ör%d?#[密码] ");
    row("right", "admin", right, none, -1, "");
    row("wrong", "admin", "guess", none, 1, "refused");
    row("wrong account", "root", right, none, 1, "refused");
    row("none", "", "", none, 0, "refused");
    row("wanted as plain text", "admin", right, challenging("Basic realm=\"camera\""), 0, "unsupported");
    row("unknown kind of login", "admin", right,
        challenging("Digest realm=\"camera\", nonce=\"1\", algorithm=SHA-256"), 0, "unsupported");
    const QByteArray known = R"(Digest realm="camera", nonce="47", algorithm=MD5)";
    const QByteArray unknown = R"(Digest realm="camera", nonce="48", algorithm=SHA-256)";
    row("MD5 last", "admin", right, offering({unknown, known}), -1, "");
    row("SHA-256 last", "admin", right, offering({known, unknown}), -1, "");
    row("SHA-256 last, wrong", "admin", "guess", offering({known, unknown}), 1, "refused");
    row("challenged without end", "admin", right,
        challenging("Digest realm=\"camera\", nonce=\"1\", stale=true"), 1, "refused");
    row("line within", "admin", "a\r\nX: 1", none, 0, "account cannot be sent");
    row("quotation mark within", "ad\"min", right, none, 0, "account cannot be sent");
    row("too long", "admin", QString(200, 'x'), none, 0, "account cannot be sent");
}

void TestRtspFaults::passwordIsTriedOnce()
{
    QFETCH(const QString, account);
    QFETCH(const QString, password);
    QFETCH(const Change, change);
    QFETCH(const int, tries);
    QFETCH(const QString, end);
    RtspScript script = usualScript();
    script.account = "admin";
    script.password = QStringLiteral("p@ss/w:ör%d?#[密码] ").toUtf8();
    change(script);
    const RtspServer server(script);
    RtspOrder order = orderOf(server);
    order.account = account.toStdString();
    order.password = password.toStdString();
    StreamWatcher watcher(order);
    QCOMPARE(!watcher.stream().waitForResponse(), end.isEmpty());
    if (end.isEmpty())
        return;
    QTRY_COMPARE(watcher.end(), end);
    QCOMPARE(server.requestsOf("Authorization:"), tries);
    QVERIFY(password.isEmpty() || !watcher.endText().contains(password));
}

void TestRtspFaults::urlIsChecked_data()
{
    const auto titled = dataTable<QString, QString>({"url", "end"});
    titled("too long", "rtsp://127.0.0.1/" + QString(2000, 'x'), "bad URL");
    titled("line within", "rtsp://127.0.0.1/a\r\nX: 1", "bad URL");
    const auto row = [&titled](const QString &url, const QString &end) {
        titled(url.toUtf8(), url, end);
    };
    row("rtsp://camera.example/live", "bad URL");
    row("rtsp://admin:secret@127.0.0.1/live", "bad URL");
    row("file:///etc/passwd", "bad URL");
    row("http://127.0.0.1/live", "bad URL");
    row("rtsp://127.0.0.1:99999/live", "bad URL");
    row("rtsp://[::1]x/live", "bad URL");
    row("rtsp://[", "bad URL");
    row("rtsp://", "bad URL");
    row("rtsp://127.0.0.1:1/live", "connection refused");
    row("rtsp://[::1]:1/live", "connection refused");
    row("rtsp://192.0.2.1/live", "unreachable");
}

void TestRtspFaults::urlIsChecked()
{
    QFETCH(const QString, url);
    RtspOrder order;
    order.url = url.toStdString();
    const StreamWatcher watcher(order);
    QTRY_VERIFY(!watcher.end().isEmpty());
    QTEST(watcher.end(), "end");
}

/// A device may announce another address by a redirection or as the source of its datagrams.
void TestRtspFaults::otherAddressesAreNotUsed()
{
    const RtspServer other(usualScript());
    RtspScript script = usualScript();
    status("DESCRIBE", "302 Moved\r\nLocation: " + QByteArray::fromStdString(other.url()))(script);
    const RtspServer redirecting(script);
    const StreamWatcher redirected(orderOf(redirecting));
    QTRY_COMPARE(redirected.end(), QStringLiteral("redirected"));
    QCOMPARE(other.connections(), 0);

    script = usualScript();
    script.onlyDatagrams = true;
    script.dataSource = "127.0.0.2";
    const RtspServer naming(script);
    const StreamWatcher named(orderOf(naming));
    QTRY_COMPARE(named.end(), QStringLiteral("redirected"));
    QCOMPARE(naming.requestsOf("PLAY "), 0);
}

void TestRtspFaults::stopEndsImmediately_data()
{
    const auto row = dataTable<Change, QByteArray>({"change", "request"});
    for (const QByteArray method : {"OPTIONS", "DESCRIBE", "SETUP", "PLAY"})
        row(method, responding(method, ""), method);
    row(
        "while it plays", [](RtspScript &) {}, "PLAY");
    row(
        "under a flood",
        [](RtspScript &script) {
            script.endless = framed({77, QByteArray(1000, 'u')});
        },
        "PLAY");
}

void TestRtspFaults::stopEndsImmediately()
{
    QFETCH(const Change, change);
    QFETCH(const QByteArray, request);
    constexpr int longest = 400;
    RtspScript script = usualScript();
    change(script);
    const RtspServer server(script);
    RtspOrder order = orderOf(server);
    order.timeouts = {};
    StreamWatcher watcher(order);
    QTRY_VERIFY(server.requestsOf(request + ' ') > 0);
    QElapsedTimer time;
    time.start();
    watcher.stream().stop();
    QVERIFY2(time.elapsed() < longest, QByteArray::number(time.elapsed()).constData());
    QCOMPARE(watcher.end(), QStringLiteral("stopped"));
}

void TestRtspFaults::sessionIsKeptAlive()
{
    RtspScript script = usualScript();
    playSlowly(script);
    const RtspServer server(script);
    RtspOrder order = orderOf(server);
    order.timeouts = {};
    const StreamWatcher watcher(order);
    QTRY_VERIFY(server.requestsOf("GET_PARAMETER") > 0);
    QCOMPARE(watcher.end(), QString());
}

void TestRtspFaults::refusedLoginEndsARunningStream_data()
{
    const auto row = dataTable<QByteArray, int>({"challenge", "tries"});
    row("password changed", R"(Digest realm="camera", nonce="48")", 1);
    row("number too old for ever", R"(Digest realm="camera", nonce="48", stale=TRUE)", 2);
}

/// Keep-alive requests contain the login: after a refusal it must not be sent again, not even in TEARDOWN.
void TestRtspFaults::refusedLoginEndsARunningStream()
{
    QFETCH(const QByteArray, challenge);
    QFETCH(const int, tries);
    RtspScript script = usualScript();
    script.account = "admin";
    script.password = "secret1";
    playSlowly(script);
    script.responses["GET_PARAMETER"] =
        "RTSP/1.0 401 Unauthorized\r\nCSeq: CSEQ\r\nWWW-Authenticate: " + challenge + "\r\n\r\n";
    const RtspServer server(script);
    RtspOrder order = orderOf(server);
    order.account = "admin";
    order.password = "secret1";
    order.timeouts = {};
    StreamWatcher watcher(order);
    QVERIFY(!watcher.stream().waitForResponse());
    QTRY_COMPARE_WITH_TIMEOUT(watcher.end(), QStringLiteral("refused"), 10000);
    watcher.stream().stop();
    QCOMPARE(server.requestsOf("GET_PARAMETER"), tries);
    QCOMPARE(server.requestsOf("TEARDOWN"), 0);
}

/// Some devices repeat the parameters before each slice, some send fragments without end.
void TestRtspFaults::fragmentsBecomeFrames()
{
    QList<std::size_t> sizes;
    FrameAssembler assembler(AV_CODEC_ID_H264, [&sizes](std::span<const std::uint8_t> bytes, std::int64_t) {
        sizes.append(bytes.size());
    });
    const std::vector<std::uint8_t> parameters = {0, 0, 0, 1, 0x67, 0x42, 0, 0, 1, 0x68, 0xce};
    const std::vector<std::uint8_t> first = {0, 0, 0, 1, 0x65, 0x88, 0x80, 0x10};
    const std::vector<std::uint8_t> further = {0, 0, 0, 1, 0x65, 0x08};
    for (int frame = 0; frame < 2; ++frame) {
        for (const std::vector<std::uint8_t> &piece : {parameters, first, parameters, further})
            assembler.add(piece, frame);
    }
    const std::size_t whole = parameters.size() + first.size() + further.size();
    QCOMPARE(sizes, QList<std::size_t>{whole});

    const std::vector<std::uint8_t> fragment(50000, 0x55);
    for (std::size_t size = 0; size < 2 * FrameAssembler::mostBytes; size += fragment.size())
        assembler.add(fragment, 0);
    assembler.add(first, 1);
    assembler.finish();
    assembler.add(fragment, 1);
    assembler.finish();
    QCOMPARE(sizes, (QList<std::size_t>{whole, first.size()}));
}

} // namespace sdk::onvif

QTEST_GUILESS_MAIN(sdk::onvif::TestRtspFaults)
#include "tst_rtspfaults.moc"
