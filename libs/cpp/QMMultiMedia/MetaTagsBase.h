#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

namespace QMMultiMedia {

// A media file's descriptive metadata, the genre tables it needs, and a
// writer of ID3v2.4 tags that puts the tag in front of a file. Derived
// classes read the metadata of the files they support.
class MetaTagsBase : public QObject
{
    Q_OBJECT
public:
    explicit MetaTagsBase(QObject* parent = nullptr);
    ~MetaTagsBase() override;

    virtual bool readTags(const QString& path) = 0;
    virtual bool isSupported(const QString& path) = 0;

    QString artist() const { return m_strArtist; }
    QString album() const { return m_strAlbum; }
    int tempo() const { return m_nTempo; }
    QString keySignature() const { return m_strKeySignature; }
    QString timeSignature() const { return m_strTimeSignature; }
    QString trackNumber() const { return m_strTrackNumber; }
    QString discNumber() const { return m_strDiscNumber; }
    QString year() const { return m_strYear; }
    QString composer() const { return m_strComposer; }
    QString lyricist() const { return m_strLyricist; }
    QString genre() const { return m_strGenre; }
    QString title() const { return m_strTitle; }
    QString recordedDate() const { return m_strRecordedDate; }
    QString comments() const { return m_strComments; }
    QString copyright() const { return m_strCopyright; }
    QString sourceEncoder() const { return m_strSourceEncoder; }
    QString encodingApplication() const { return m_strEncodingApplication; }
    QString nominalBitRate() const { return m_strNominalBitRate; }
    QString channelLayout() const { return m_strChannelLayout; }
    QString approximateDurationInSeconds() const { return m_strApproximateDurationInSeconds; }
    QString sourceBitDepth() const { return m_strSourceBitDepth; }
    QString ISRC() const { return m_strISRC; }
    QString subTitle() const { return m_strSubTitle; }
    QImage cover() const { return m_imgCover; }

    void setEncodingApplication(const QString& application) { m_strEncodingApplication = application; }

    void clear();
    bool hasTags() const;
    void print() const;

    // The whole tag in a malloc'ed buffer the caller frees, its length in
    // size; null (size 0) when the tag would not fit the 28-bit tag size.
    unsigned char* buildId3v2Tag(unsigned* size) const;
    // Puts a new tag in front of the file, replacing any ID3v2 tags already
    // at its start. 1 on success; 0 when the file cannot be read, the tag
    // cannot be built or the file cannot be replaced (it is then unchanged).
    int writeTags(const QString& path);

    // Tag bytes are outside input: pictures larger than 8192 pixels on a
    // side, by the canvas their header declares or the size the reader
    // reports, or whose size cannot be read before decoding, give a null
    // image (see MTools::readBoundedPicture).
    static QImage imageFromTagData(const QByteArray& data, bool unsynchronised);
    static QByteArray undoUnsynchronisation(const QByteArray& data);
    // Length of the run of well-formed ID3v2 tags at the start of bytes.
    static qint64 leadingTagsLength(const QByteArray& bytes);

    const QStringList& genreNames() const { return m_listGenres; }
    const QStringList& videoGenreNames() const { return m_listVideoGenres; }

protected:
    QString m_strInputFile;
    QString m_strArtist;
    QString m_strAlbum;
    QString m_strAlbumArtist;
    qint32 m_nTempo = -1;
    QString m_strKeySignature;
    QString m_strCreator;
    QString m_strTimeSignature;
    QString m_strTrackNumber;
    QString m_strDiscNumber;
    QString m_strYear;
    QString m_strComposer;
    QString m_strLyricist;
    QString m_strGenre;
    QString m_strGrouping;
    QString m_strTitle;
    QString m_strRecordedDate;
    QString m_strComments;
    QString m_strCopyright;
    QString m_strSourceEncoder;
    QString m_strEncodingApplication;
    QString m_strNominalBitRate;
    QString m_strChannelLayout;
    QString m_strApproximateDurationInSeconds;
    QString m_strSourceBitDepth;
    QString m_strISRC;
    QString m_strSubTitle;
    QImage m_imgCover;
    QString m_strPicType;
    QStringList m_listGenres;
    QStringList m_listVideoGenres;

private:
    QByteArray tagBytes(bool* ok) const;
};

} // namespace QMMultiMedia
