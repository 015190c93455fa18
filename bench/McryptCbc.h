// Shared by the benchmarks that time our 256-bit-block cipher against
// libmcrypt's "rijndael-256" (only they link libmcrypt): the key and IV both
// use, and libmcrypt in CBC mode behind a small owner.
#pragma once

#include <mcrypt.h>

#include <string>

namespace bench_support {

const std::string kKey = "quilmortasenvbyx";
const std::string kIv = "70615243980716253449807162534498";

// The text grown to whole 32-byte blocks with zero bytes, as both ciphers pad.
inline std::string ZeroPadded(std::string text) {
    text.resize((text.size() + 31) / 32 * 32, '\0');
    return text;
}

// libmcrypt's "rijndael-256" in CBC mode with kKey and kIv, opened once.
class Mcrypt {
  public:
    Mcrypt()
        : m_(mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"),
                                nullptr)) {}
    ~Mcrypt() {
        if (m_ != MCRYPT_FAILED) mcrypt_module_close(m_);
    }
    Mcrypt(const Mcrypt&) = delete;
    Mcrypt& operator=(const Mcrypt&) = delete;

    // Encrypts or decrypts whole blocks in place; false when libmcrypt fails.
    bool Run(bool encrypt, std::string& data) {
        std::string key = kKey, iv = kIv;
        if (m_ == MCRYPT_FAILED ||
            mcrypt_generic_init(m_, key.data(), static_cast<int>(key.size()), iv.data()) < 0)
            return false;
        const int size = static_cast<int>(data.size());
        const int rc =
            encrypt ? mcrypt_generic(m_, data.data(), size) : mdecrypt_generic(m_, data.data(), size);
        mcrypt_generic_deinit(m_);
        return rc == 0;
    }

  private:
    MCRYPT m_;
};

}  // namespace bench_support
