#include "testsupport.h"

#include <QImage>
#include <QImageReader>

// The application icon exists three ways: the window icon in the resource tree, the raster
// sizes a desktop theme picks from, and the scalable drawing. They must stay one picture.
class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void rasterSizesAreTheSamePicture_data();
    void rasterSizesAreTheSamePicture();
};

namespace {

const QString iconFolder = QStringLiteral(KELVARA_SOURCE_DIR "/res/icons/");

QImage renderedVector(int size) {
    QImageReader reader(iconFolder + QStringLiteral("kelvara.svg"));
    reader.setScaledSize(QSize(size, size));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The share of pixels that differ clearly in some channel: edges drawn with other
// anti-aliasing differ a little, a shape that moved or went missing differs fully.
double differingShare(const QImage &a, const QImage &b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                  qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))));
            if (most > 96)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

void TestIcons::rasterSizesAreTheSamePicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");

    QTest::newRow("window icon") << "icon.png" << 192;
    for (int size : {48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size)))
            << QStringLiteral("hicolor/%1x%1/kelvara.png").arg(size) << size;
}

void TestIcons::rasterSizesAreTheSamePicture() {
    QFETCH(QString, file);
    QFETCH(int, size);

    const QImage raster =
        QImage(iconFolder + file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(raster.size(), QSize(size, size));
    const QImage vector = renderedVector(size);
    QVERIFY2(!vector.isNull(), "the scalable icon does not load");
    const double share = differingShare(raster, vector);
    QVERIFY2(share < 0.001,
             qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
}

KELVARA_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
