// Writes a model table. The same arguments give the same bytes, so that builds can be compared.

#include "QCAMTable.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc % 2 != 0) {
        std::cerr << "Usage: camlink-table FILE [MODEL MODULE]...\n";
        return 2;
    }
    std::string text = std::to_string(argc / 2 - 1);
    for (int index = 2; index < argc; ++index) {
        if (std::strchr(argv[index], ',')) {
            std::cerr << "A name cannot hold a comma: " << argv[index] << '\n';
            return 2;
        }
        text.append(",").append(argv[index]);
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << QCAMTable::encode(text, std::hash<std::string>()(text), 0);
    file.close();
    if (!file)
        std::cerr << argv[1] << " cannot be written.\n";
    return file ? 0 : 1;
}
