// The fuzz corpus replayed in an ordinary build: every stored input of fuzz/corpus/
// (seeds and the inputs of faults found so far) and every seed of the table goes
// through every reader of its target, so that a fixed fault stays fixed.
//
// tst_corpus --write-seeds DIR writes the table's seeds as DIR/<target>/<reader>-<n>,
// each led by the byte that picks its reader.

#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/readers.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string file_name(std::string_view reader, std::size_t n) {
    std::string out;
    for (char c : reader) out += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return out + "-" + std::to_string(n);
}

int write_seeds(const fs::path& dir) {
    for (const auto& target : fuzz::targets()) {
        const fs::path folder = dir / target.name;
        fs::create_directories(folder);
        for (std::size_t i = 0; i < target.readers.size(); ++i) {
            const auto& reader = target.readers[i];
            for (std::size_t n = 0; n < reader.seeds.size(); ++n) {
                std::ofstream out(folder / file_name(reader.name, n), std::ios::binary | std::ios::trunc);
                out.put(static_cast<char>(i));
                out << reader.seeds[n];
            }
        }
    }
    return 0;
}

}  // namespace

class CorpusTest : public QObject {
    Q_OBJECT
private slots:
    // A row per target and reader; MORVANE_CORPUS_PART="k/n" takes every n-th row from
    // the k-th, so that ctest runs the parts side by side (sanitized, the game readers
    // alone take minutes).
    void every_input_through_every_reader_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("reader");
        const QString part = qEnvironmentVariable("MORVANE_CORPUS_PART");
        const auto slash = part.indexOf('/');
        const int k = slash > 0 ? part.left(slash).toInt() : 1, n = slash > 0 ? part.mid(slash + 1).toInt() : 1;
        int row = 0;
        for (const auto& t : fuzz::targets())
            for (std::size_t i = 0; i < t.readers.size(); ++i, ++row)
                if (n < 1 || row % n == k - 1)
                    QTest::newRow((t.name + "/" + t.readers[i].name).c_str())
                        << QString::fromStdString(t.name) << int(i);
    }
    void every_input_through_every_reader() {
        QFETCH(QString, target);
        QFETCH(int, reader);
        const auto* t = fuzz::target(target.toStdString());
        QVERIFY(t);
        std::vector<std::string> inputs;
        std::error_code ec;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(MORVANE_SOURCE_DIR "/fuzz/corpus") / t->name, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            auto text = contents(f);
            if (!text.empty()) inputs.push_back(text.substr(1));
        }
        QVERIFY2(!files.empty(), "every target has stored inputs");
        for (const auto& r : t->readers) inputs.insert(inputs.end(), r.seeds.begin(), r.seeds.end());
        for (const auto& input : inputs) {
            t->readers[std::size_t(reader)].read(input);
            fuzz::settle();
        }
    }
};

int main(int argc, char** argv) {
    fuzz::prepare(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--write-seeds") return write_seeds(argv[2]);
    CorpusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corpus.moc"
