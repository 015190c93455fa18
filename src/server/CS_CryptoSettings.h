#pragma once

// Key and IV texts of the string cipher. They are deployment settings; the
// defaults below are the pairs the game server and the enciphered constants
// of this client were made with, so changing one breaks what was made with it.
// Never log, show or store these texts.

#include <string>

struct CS_CryptoPair {
    std::string KEY;  // UTF-8; 16, 24 or 32 bytes
    std::string IV;   // UTF-8; exactly 32 bytes
};

struct CS_CryptoSettings {
    // Requests and replies: the pair the game server decrypts and encrypts with.
    // A cipher object whose own KEY and IV are both "" uses this pair.
    CS_CryptoPair crypto{"quilmortasenvbyx", "70615243980716253449807162534498"};
    // The enciphered server address, action path and client version.
    CS_CryptoPair cryptoGameServer{"hantorivelsqubak", "80264013378290516473902851746032"};
    // The enciphered request-check secret.
    CS_CryptoPair cryptoServer{"plorventiquasemb", "60918273645502918374650192837460"};
};
