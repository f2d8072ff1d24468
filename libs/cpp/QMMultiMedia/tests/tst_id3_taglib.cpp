// Our ID3v2.4 tags as a reference reader sees them, on a real MP3 made by an
// encoder: every frame readable, the audio after the tag untouched, and
// earlier tags (ours or the reader's own) replaced rather than stacked.
#include "Id3Record.h"
#include "FileBytes.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

using namespace QMMultiMedia;

// Shares one temporary directory and one lame-encoded MP3 across all cases, so initTestCase must
// succeed before any case runs; each case tags its own copy of that MP3.
class TestId3TagLib : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFieldReadBack();
    void taggingAgainLeavesOneTag();
    void replacesTagLibsOwnTag();

private:
    // The bytes a tagged file must hold exactly: our tag, then the MP3 byte for byte, with nothing
    // else before, between or after.
    QByteArray tagged(const QByteArray& tag) const { return tag + mp3; }
    // A fresh copy of the untagged MP3; empty when it cannot be made.
    QString copyOfMp3(const QString& name) const
    {
        // Any copy left by an earlier run is removed first, because QFile::copy does not overwrite
        // an existing file and would fail.
        const QString path = dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(mp3Path, path) ? path : QString();
    }
    // Lives for the whole test object, so the encoded MP3 and every copy stay on disk until the
    // last case ends.
    QTemporaryDir dir;
    QString mp3Path;
    // The encoder's output as read once; every case compares the audio behind its tag against
    // these bytes.
    QByteArray mp3;
};

namespace {

// The yellow square covers pixels 8 to 27 on both axes, so the read-back check at (15, 15) must
// land inside it.
QImage drawnCover()
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    QPainter p(&image);
    p.fillRect(QRect(8, 8, 20, 20), Qt::yellow);
    return image;
}

QString text(const TagLib::ID3v2::Tag* tag, const char* id)
{
    const TagLib::ID3v2::FrameList frames = tag->frameListMap()[id];
    return frames.isEmpty() ? QString("<none>") : QString::fromStdWString(frames.front()->toString().toWString());
}

} // namespace

void TestId3TagLib::initTestCase()
{
    // The name is set because the tag's TENC frame carries it; the cases expect "Tempovisor"
    // there.
    QCoreApplication::setApplicationName("Tempovisor");
    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty())
        QFAIL("lame is missing: scripts/install-deps installs it");
    const QString wav = dir.filePath("silence.wav");
    QVERIFY(WavSynth::write(wav, WavSynth::make(44100, 1, 16, 44100, WavSynth::constant(0))));
    mp3Path = dir.filePath("silence.mp3");
    QProcess p;
    // lame's "-b 32" option gives a fixed bitrate of 32 kbit/s.
    p.start(lame, {"--quiet", "-b", "32", wav, mp3Path});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    mp3 = FileBytes::read(mp3Path);
    // A sanity floor showing that lame actually produced audio frames.
    QVERIFY(mp3.size() > 1000);
    // The encoder must not have written a leading ID3 tag of its own, or tagged() could not
    // describe the expected file exactly.
    QVERIFY(!mp3.startsWith("ID3"));
}

void TestId3TagLib::everyFieldReadBack()
{
    const QString path = copyOfMp3("all.mp3");
    QVERIFY(!path.isEmpty());
    Id3Record record;
    record.fillAll(drawnCover());
    // writeTags returns 1 when the file was tagged; the other tests expect 0 when it fails.
    QCOMPARE(record.writeTags(path), 1);
    // Checked byte for byte before TagLib parses the file, so any change to the audio shows here
    // and not only as a parse failure.
    QCOMPARE(FileBytes::read(path), tagged(record.tag()));

    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    QVERIFY(file.isValid());
    QVERIFY(file.hasID3v2Tag());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
    // The header must announce ID3v2.4, which decides how TagLib reads the frame sizes and which
    // frames it expects.
    QCOMPARE(int(tag->header()->majorVersion()), 4);
    QCOMPARE(text(tag, "TIT2"), QString("Tick"));
    QCOMPARE(text(tag, "TPE1"), QString("Tobrine"));
    QCOMPARE(text(tag, "TALB"), QString("Beats"));
    QCOMPARE(text(tag, "TCOM"), QString("Composer"));
    QCOMPARE(text(tag, "TEXT"), QString("Lyricist"));
    QCOMPARE(text(tag, "TIT3"), QString("Subtitle"));
    QCOMPARE(text(tag, "TCOP"), QString("2026 Tobrine"));
    QCOMPARE(text(tag, "TRCK"), QString("3/12"));
    QCOMPARE(text(tag, "TPOS"), QString("1/2"));
    QCOMPARE(text(tag, "TCON"), QString("Rock"));
    QCOMPARE(text(tag, "TENC"), QString("Tempovisor"));
    // The year in the 2.4 frame for it, which readers of 2.4 know.
    QCOMPARE(text(tag, "TDRC"), QString("2026"));
    // No TYER frame may be written next to TDRC, so a v2.4 reader sees exactly one year.
    QCOMPARE(text(tag, "TYER"), QString("<none>"));
    QCOMPARE(tag->year(), 2026u);
    QCOMPARE(QString::fromStdWString(tag->genre().toWString()), QString("Rock"));

    const TagLib::ID3v2::FrameList comments = tag->frameListMap()["COMM"];
    QCOMPARE(int(comments.size()), 1);
    // The dynamic_cast shows that TagLib parsed COMM as a real comments frame, not as an unknown
    // frame, which the later field checks depend on.
    auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(comments.front());
    QVERIFY(comment);
    QCOMPARE(QByteArray(comment->language().data(), int(comment->language().size())), QByteArray("eng"));
    // The description is empty, so a reader that looks up comments by description still finds this
    // one.
    QVERIFY(comment->description().isEmpty());
    QCOMPARE(QString::fromStdWString(comment->text().toWString()), QString("Kommentar äö"));

    const TagLib::ID3v2::FrameList pictures = tag->frameListMap()["APIC"];
    QCOMPARE(int(pictures.size()), 1);
    auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
    QVERIFY(picture);
    // TagLib must read the picture type byte as the front cover.
    QCOMPARE(picture->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    // No picture type was chosen by fillAll here, so the cover is written as PNG; the covers test
    // in the writer tests shows the same fallback.
    QCOMPARE(QString::fromStdString(picture->mimeType().to8Bit()), QString("image/png"));
    const TagLib::ByteVector bytes = picture->picture();
    // The flag is false because this picture frame is not unsynchronised.
    const QImage image = MetaTagsBase::imageFromTagData(QByteArray(bytes.data(), int(bytes.size())), false);
    QCOMPARE(image.size(), QSize(64, 40));
    // One known pixel shows that the image decoded from the frame is the picture we drew, not just
    // any image of the right size.
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::yellow));

    QVERIFY(file.audioProperties());
    // The audio length must still come out near the encoded length, showing that the MPEG frames
    // after the tag are still found and parsed.
    QVERIFY(file.audioProperties()->lengthInMilliseconds() >= 900);
}

void TestId3TagLib::taggingAgainLeavesOneTag()
{
    const QString path = copyOfMp3("twice.mp3");
    QVERIFY(!path.isEmpty());
    Id3Record record;
    record.fillAll(drawnCover());
    QCOMPARE(record.writeTags(path), 1);
    // The second write changes the title and drops the cover; both must show in the rewritten
    // file.
    record.titleField() = "Tock";
    record.coverField() = QImage();
    QCOMPARE(record.writeTags(path), 1);
    // The file must equal the second tag plus the MP3, so the first tag was replaced and not kept
    // behind the new one.
    QCOMPARE(FileBytes::read(path), tagged(record.tag()));
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    QCOMPARE(text(file.ID3v2Tag(), "TIT2"), QString("Tock"));
    // With the cover cleared, no APIC frame may remain from the first write.
    QVERIFY(file.ID3v2Tag()->frameListMap()["APIC"].isEmpty());
}

void TestId3TagLib::replacesTagLibsOwnTag()
{
    const QString path = copyOfMp3("taglib.mp3");
    QVERIFY(!path.isEmpty());
    {
        // The scope closes TagLib's file handle before writeTags touches the file.
        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        file.ID3v2Tag(true)->setTitle("Old title");
        file.ID3v2Tag(true)->setArtist("Old artist");
        // TagLib writes its own v2.3 tag, with title and artist, in front of the audio.
        QVERIFY(file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3));
    }
    const QByteArray before = FileBytes::read(path);
    // The file must begin with a v2.3 header, so the case below replaces a tag of that version,
    // not one of ours.
    QVERIFY(before.startsWith(QByteArray("ID3\x03", 4)));
    // TagLib left the audio bytes unchanged, so only the leading tag differs from the plain MP3.
    QVERIFY(before.endsWith(mp3));
    Id3Record record;
    record.titleField() = "New title";
    QCOMPARE(record.writeTags(path), 1);
    QCOMPARE(FileBytes::read(path), tagged(record.tag()));
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    QCOMPARE(text(file.ID3v2Tag(), "TIT2"), QString("New title"));
    // The old artist is gone: the earlier tag is replaced as a whole, and none of its fields are
    // merged into ours.
    QCOMPARE(text(file.ID3v2Tag(), "TPE1"), QString("<none>"));
}

TV_TEST_MAIN_CORE(TestId3TagLib)
#include "tst_id3_taglib.moc"
