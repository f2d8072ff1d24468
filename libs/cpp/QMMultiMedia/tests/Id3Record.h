/*
 * A tag record for tests that fills the protected fields of MetaTagsBase directly instead of
 * reading a file. Each accessor returns a reference, so a test can assign any field. fillAll sets
 * every text field, the comment and the cover at once. tag() then serializes the record through
 * buildId3v2Tag. readTags always fails, so the fields keep whatever the test put there.
 */
#pragma once
// A tag record whose fields the tests fill directly.
#include "QMMultiMedia/MetaTagsBase.h"

#include <cstdlib>

class Id3Record : public QMMultiMedia::MetaTagsBase
{
    Q_OBJECT
public:
    using MetaTagsBase::MetaTagsBase;
    // It never reads anything, so the values the test assigned are the only ones the record holds.
    bool readTags(const QString&) override { return false; }
    bool isSupported(const QString&) override { return true; }

    QString& inputFile() { return m_strInputFile; }
    QString& artistField() { return m_strArtist; }
    QString& albumField() { return m_strAlbum; }
    int& tempoField() { return m_nTempo; }
    QString& trackField() { return m_strTrackNumber; }
    QString& discField() { return m_strDiscNumber; }
    QString& yearField() { return m_strYear; }
    QString& composerField() { return m_strComposer; }
    QString& lyricistField() { return m_strLyricist; }
    QString& genreField() { return m_strGenre; }
    QString& titleField() { return m_strTitle; }
    QString& commentsField() { return m_strComments; }
    QString& copyrightField() { return m_strCopyright; }
    QString& subTitleField() { return m_strSubTitle; }
    QImage& coverField() { return m_imgCover; }
    QString& picTypeField() { return m_strPicType; }

    // Every text frame, a comment and a cover.
    void fillAll(const QImage& cover)
    {
        m_strTitle = "Tick";
        m_strArtist = "Tobrine";
        m_strAlbum = "Beats";
        m_strComposer = "Composer";
        m_strLyricist = "Lyricist";
        m_strSubTitle = "Subtitle";
        m_strCopyright = "2026 Tobrine";
        m_strTrackNumber = "3/12";
        m_strDiscNumber = "1/2";
        m_strYear = "2026";
        m_strGenre = "Rock";
        m_strComments = "Kommentar äö";
        m_imgCover = cover;
        m_strPicType = "PNG";
    }

    // Copies the buffer from buildId3v2Tag and frees it with std::free, so the copy owns the
    // bytes. A null buffer gives an empty array.
    QByteArray tag() const
    {
        unsigned size = 0;
        unsigned char* bytes = buildId3v2Tag(&size);
        const QByteArray out = bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(size)) : QByteArray();
        std::free(bytes);
        return out;
    }
};
