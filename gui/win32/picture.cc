// Pictures are decoded by Windows' own imaging component: the program
// carries no decoder of its own.
#include <wincodec.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "gui/win32/display_scale.h"
#include "gui/win32/native.h"
#include "gui/win32/newer_windows.h"

namespace vorbix::gui::win32 {
namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  T** Out() { return &pointer_; }
  void Reset() {
    if (pointer_ != nullptr) pointer_->Release();
    pointer_ = nullptr;
  }
  T* operator->() const { return pointer_; }
  T* Get() const { return pointer_; }

 private:
  T* pointer_ = nullptr;
};

void Check(HRESULT result, const char* step) {
  if (FAILED(result)) {
    char code[16];
    wsprintfA(code, "%08lX", static_cast<unsigned long>(result));
    throw std::runtime_error(std::string("The picture cannot be decoded (") + step + ", error " +
                             code + ")");
  }
}

}  // namespace

Picture DecodePicture(std::string_view bytes, int dpi) {
  if (bytes.size() > 0x7fffffffU) throw std::runtime_error("The picture is too large");
  ComPtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())),
        "imaging component");
  ComPtr<IWICStream> stream;
  Check(factory->CreateStream(stream.Out()), "stream");
  // WIC only reads the bytes, which stay alive while the picture is decoded.
  Check(stream->InitializeFromMemory(
            reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),  // NOLINT
            static_cast<DWORD>(bytes.size())),
        "stream");
  ComPtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                         decoder.Out()),
        "format");
  ComPtr<IWICBitmapFrameDecode> frame;
  Check(decoder->GetFrame(0, frame.Out()), "frame");
  ComPtr<IWICFormatConverter> converter;
  Check(factory->CreateFormatConverter(converter.Out()), "converter");
  Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                              nullptr, 0.0, WICBitmapPaletteTypeCustom),
        "pixel format");
  UINT width = 0;
  UINT height = 0;
  Check(converter->GetSize(&width, &height), "size");
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    throw std::runtime_error("The picture has no usable size");
  }
  // At another scale than 96 DPI the picture is resampled once, here, and
  // then drawn one pixel for one: sharper than stretching it at each paint.
  IWICBitmapSource* pixels_source = converter.Get();
  ComPtr<IWICBitmapScaler> scaler;
  Resampling resampling = Resampling::kNone;
  if (dpi != kLayoutDpi) {
    width = static_cast<UINT>(Scaled(static_cast<int>(width), dpi));
    height = static_cast<UINT>(Scaled(static_cast<int>(height), dpi));
    if (width == 0 || height == 0) throw std::runtime_error("The picture has no usable size");
    // The best that the imaging component has; Windows before 10 knows
    // Fant's method but not the high-quality cubic one. Fant's gets a scaler
    // of its own: one whose first initialisation failed may refuse another.
    constexpr auto kHighQualityCubic = static_cast<WICBitmapInterpolationMode>(4);
    if (MayScaleWithHighQualityCubic()) {
      Check(factory->CreateBitmapScaler(scaler.Out()), "scaler");
      if (SUCCEEDED(scaler->Initialize(converter.Get(), width, height, kHighQualityCubic))) {
        resampling = Resampling::kHighQualityCubic;
      } else {
        scaler.Reset();
      }
    }
    if (resampling == Resampling::kNone) {
      Check(factory->CreateBitmapScaler(scaler.Out()), "scaler");
      Check(scaler->Initialize(converter.Get(), width, height, WICBitmapInterpolationModeFant),
            "scaling");
      resampling = Resampling::kFant;
    }
    pixels_source = scaler.Get();
  }

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (bitmap == nullptr) throw std::runtime_error("No memory for the picture");
  const UINT stride = width * 4;
  Check(pixels_source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)),
        "pixels");
  return {std::move(bitmap), {static_cast<int>(width), static_cast<int>(height)}, dpi, resampling};
}

}  // namespace vorbix::gui::win32
