#pragma once

#include <QImage>
#include <QString>

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

// The text of the QR code a picture shows, read as a phone would; empty when it shows none. For
// test executables that link ZXing (through the contracts library).
inline QString QrCodeText(const QImage &AImage)
{
    const QImage gray = AImage.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(),
                                gray.width(),
                                gray.height(),
                                ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}
