/*
 * Encrypts and decrypts through OpenSSL's EVP interface, with a fresh context for each call, so
 * the only state a Cipher holds is its key and vector. Encrypt runs text through EncryptBytes and
 * then Base64; Decrypt undoes these steps in reverse and tidies the resulting text. Failures leave
 * as CipherError, those of OpenSSL by way of Fail.
 */
#include "platform/storage/cipher.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/storage/base64.h"
#include "platform/text/utf8.h"

namespace engine {

namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

[[noreturn]] void Fail(std::string_view what) {
  // Takes the oldest queued OpenSSL error as the reason and drops the rest, so that a later
  // failure does not report a stale one.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  char reason[256] = "";
  if (code != 0) ERR_error_string_n(code, reason, sizeof reason);
  throw CipherError(code != 0 ? fmt::format("{}: {}", what, reason) : std::string(what));
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Serves both directions; the unique_ptr frees the context also when Fail throws.
std::vector<uint8_t> Run(bool encrypt, const uint8_t* key, const uint8_t* iv, std::span<const uint8_t> in) {
  Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) Fail("cipher context");
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) {
    Fail("cipher set-up");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 also
  // become 32.
  std::vector<uint8_t> out(in.size() + 16);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) {
    Fail(encrypt ? "encryption" : "decryption");
  }
  // Writes the final block after what Update produced. When decrypting, this is where the padding
  // is checked, which is how a wrong key normally shows.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    Fail(encrypt ? "encryption" : "decryption: wrong key or padding");
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

Cipher::Cipher(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  // Checked before copying, as the arrays have fixed sizes and std::copy would run past them.
  if (key.size() != key_.size() || iv.size() != iv_.size()) {
    throw CipherError(fmt::format("AES-256 needs a 32-byte key and a 16-byte vector, got {} and {}",
                                  key.size(), iv.size()));
  }
  std::copy(key.begin(), key.end(), key_.begin());
  std::copy(iv.begin(), iv.end(), iv_.begin());
}

Cipher::Cipher(std::string_view key, std::string_view iv) : Cipher(Bytes(key), Bytes(iv)) {}

std::vector<uint8_t> Cipher::EncryptBytes(std::span<const uint8_t> plain) const {
  return Run(true, key_.data(), iv_.data(), plain);
}

std::vector<uint8_t> Cipher::DecryptBytes(std::span<const uint8_t> encrypted) const {
  // Padded output has at least one block, so even an encrypted empty text is 16 bytes and empty
  // input is an error.
  if (encrypted.empty() || encrypted.size() % 16 != 0) {
    throw CipherError(fmt::format("decryption: {} bytes is not a whole number of blocks", encrypted.size()));
  }
  return Run(false, key_.data(), iv_.data(), encrypted);
}

std::string Cipher::Encrypt(std::string_view plainText) const {
  return Base64::Encode(EncryptBytes(Bytes(plainText)));
}

std::string Cipher::Decrypt(std::string_view cipherText) const {
  const std::optional<std::vector<uint8_t>> encrypted = Base64::Decode(cipherText);
  if (!encrypted) throw CipherError("decryption: the text is not Base64");
  const std::vector<uint8_t> plain = DecryptBytes(*encrypted);
  std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return Utf8::Sanitize(text);
}

}  // namespace engine
