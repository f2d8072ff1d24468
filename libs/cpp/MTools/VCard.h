#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class vCardLine;
class vCardLineParam;

// An electronic business card: an ordered list of content lines. Cards are
// written as vCard 2.1 or 3.0 UTF-8 text and read back, forgivingly, from
// any text that holds cards. The reader decodes nothing: values stay as
// written (escapes, quoted-printable and Base64 included).
class vCard
{
public:
    // A fixed underlying type keeps any other value well-defined (it renders
    // nothing).
    enum Format : qint32 { Version21 = 0, Version30 = 1 };

    vCard() = default;
    explicit vCard(const QList<vCardLine>& lines);
    virtual ~vCard();

    QList<vCardLine> lines() const;
    qint32 lineCount() const;
    void append(const vCardLine& line);
    void appendAll(const QList<vCardLine>& lines);

    // Name and values compared; parameters take no part.
    bool hasLine(const vCardLine& line) const;
    // The first line with this name whose parameters equal params (same
    // order) when exact, or that carries each of params in any order, among
    // others, when not. A default line when none matches.
    vCardLine findLine(const QString& name, const QList<vCardLineParam>& params, bool exact) const;
    bool hasNamedLine(const QString& name, const QList<vCardLineParam>& params, bool exact) const;
    // False for a card without lines.
    bool isComplete() const;

    // Empty for any other format value. A line that would not read back as
    // a line of this card (one that reads as "BEGIN:VCARD" or "END:VCARD",
    // or begins with a blank and so reads as a fold) is left out with a
    // warning.
    QByteArray render(Format format) const;
    // Writes render(Version21); false when the file could not be written.
    bool writeFile(const QString& path) const;

    // Every card closed between "BEGIN:VCARD" and "END:VCARD" (in any case),
    // in order. A leading byte-order mark is skipped, and a line that begins
    // with a space or a tab continues the line before it.
    static QList<vCard> parseAll(const QByteArray& bytes);
    // An empty list when the file cannot be read.
    static QList<vCard> readFile(const QString& path);

private:
    QList<vCardLine> m_lines;
};

class vCardLineParam
{
public:
    enum Kind : qint32 { Type = 0, Encoding = 1, Charset = 2, Generic = 3 };

    vCardLineParam() = default;
    vCardLineParam(const QString& value, Kind kind);

    Kind kind() const { return m_kind; }
    QString value() const { return m_value; }
    bool isComplete() const { return !m_value.isEmpty(); }

    bool operator==(const vCardLineParam& other) const;
    bool operator!=(const vCardLineParam& other) const { return !(*this == other); }

    QByteArray render(vCard::Format format) const;
    static QByteArray renderList(const QList<vCardLineParam>& params, vCard::Format format);
    static QList<vCardLineParam> parseList(const QByteArray& bytes);

private:
    Kind m_kind = Generic;
    QString m_value;
};

class vCardLine
{
public:
    vCardLine() = default;
    vCardLine(const QString& name, const QStringList& values, const QList<vCardLineParam>& params);
    // The value text is split at every ";", empty parts kept.
    vCardLine(const QString& name, const QString& valueText, const QList<vCardLineParam>& params);
    // The parameter text is parsed like the parameter part of a read line.
    vCardLine(const QString& name, const QString& valueText, const QString& paramText);
    vCardLine(const QString& name, const QStringList& values, const QString& paramText);

    QString name() const { return m_name; }
    QStringList values() const { return m_values; }
    QList<vCardLineParam> params() const { return m_params; }
    QString joinedValue() const;
    bool isComplete() const;

    // Name and values compared; parameters take no part.
    bool operator==(const vCardLine& other) const;
    bool operator!=(const vCardLine& other) const { return !(*this == other); }

    QByteArray render(vCard::Format format) const;
    static QList<vCardLine> parse(const QByteArray& bytes);

    static vCardLine makeBirthday(const QDate& date, const QList<vCardLineParam>& params);
    static vCardLine makeBirthday(const QDateTime& dateTime, const QList<vCardLineParam>& params);
    static vCardLine makeOrganisation(const QString& organisation, const QStringList& units,
                                      const QList<vCardLineParam>& params);
    static vCardLine makeName(const QString& givenName, const QString& familyName, const QString& additionalNames,
                              const QString& prefixes, const QString& suffixes, const QList<vCardLineParam>& params);
    static vCardLine makeAddress(const QString& street, const QString& locality, const QString& region,
                                 const QString& postalCode, const QString& country, const QString& postOfficeBox,
                                 const QString& extendedAddress, const QList<vCardLineParam>& params);
    static vCardLine makeGeo(double latitude, double longitude, const QList<vCardLineParam>& params);

private:
    QString m_name;
    QStringList m_values;
    QList<vCardLineParam> m_params;
};
