// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program draws its pictures from drawings recorded from the SVG artwork.
// Each recording must draw exactly what its SVG draws, at every screen scale
// the program meets; after an edit of an SVG, the update_pictures target
// records it again.

#include "picture.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void recordingsMatchTheirSources_data();
    void recordingsMatchTheirSources();
    void everySourceIsRecorded();
    void notAPicture();
    void programIconAtEachSize();
};

namespace {

QImage fromSvg(const QString &svg, qreal ratio)
{
    QSvgRenderer renderer(svg);
    QPixmap pixmap(renderer.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.end();
    return pixmap.toImage();
}

QStringList sources()
{
    return QDir(QStringLiteral(RETTANGOLO_PICTURES)).entryList({QStringLiteral("*.svg")});
}

} // namespace

void TestPictures::recordingsMatchTheirSources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const QString &svg : sources()) {
        const QString name = QFileInfo(svg).completeBaseName();
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("%s at %g", qPrintable(name), ratio) << name << ratio;
    }
}

void TestPictures::recordingsMatchTheirSources()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const Picture picture(":/pictures/" + name + ".pic");
    const QString svg = QStringLiteral(RETTANGOLO_PICTURES "/") + name + ".svg";
    QCOMPARE(picture.size(), QSvgRenderer(svg).defaultSize());

    const QImage expected = fromSvg(svg, ratio);
    const QImage drawn = picture.pixmap(ratio).toImage().convertToFormat(expected.format());
    QCOMPARE(drawn.size(), expected.size());
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ: run the update_pictures "
                                                       "target and commit the .pic files")
                                            .arg(differing)));
}

// A new SVG needs its recording in the folder and in the program's resources.
void TestPictures::everySourceIsRecorded()
{
    QVERIFY(!sources().isEmpty());
    for (const QString &svg : sources()) {
        const QString name = QFileInfo(svg).completeBaseName();
        QVERIFY2(QFile::exists(":/pictures/" + name + ".pic"), qPrintable(name));
    }
}

void TestPictures::notAPicture()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is no recorded picture"));
    const Picture picture(QStringLiteral(RETTANGOLO_PICTURES "/star.svg"));
    QVERIFY(picture.size().isEmpty());
    QVERIFY(picture.pixmap(1.0).isNull());
}

// The icon is drawn when a size is asked for: each size a desktop takes is
// the artwork itself at that size.
void TestPictures::programIconAtEachSize()
{
    const QIcon icon = programIcon();
    QSvgRenderer svg(QStringLiteral(RETTANGOLO_PICTURES "/icon.svg"));
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize size : sizes) {
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        svg.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        const QImage drawn = icon.pixmap(size).toImage().convertToFormat(expected.format());
        QCOMPARE(drawn.size(), size);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 × %2: %3 pixels differ")
                                                .arg(size.width())
                                                .arg(size.height())
                                                .arg(differing)));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
