// The asset generator: draws every picture, writes the sprite sheets and particle
// definitions, synthesises the sounds and copies the fonts into the asset root.
//   artgen --out DIR [--only FAMILY[,FAMILY]] [--jobs N] [--contact-sheets DIR]
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/ContactSheet.h"
#include "core/Output.h"

// Parses the options into an output root, an optional family filter and a job count, then runs the
// chosen families on a pool of threads that share one Output. Bad usage exits with 2 before a
// thread starts. A family that throws doesn't stop the others, but the run then returns 1 and
// skips the manifest and contact sheets.
int main(int argc, char** argv) {
    std::string out, contact;
    std::set<std::string> only;
    // hardware_concurrency() may return 0 when the count is unknown, so the floor of 1 keeps at
    // least one worker.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            // Advances the loop's own i, so the value isn't parsed again as an option.
            return argv[++i];
        };
        if (a == "--out")
            out = value();
        else if (a == "--contact-sheets")
            contact = value();
        else if (a == "--jobs")
            jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
        else if (a == "--only") {
            std::stringstream ss(value());
            for (std::string f; std::getline(ss, f, ',');)
                only.insert(f);
        } else if (a == "--list") {
            for (const auto& f : artgen::families())
                std::printf("%s\n", f.name);
            return 0;
        } else {
            std::fprintf(stderr,
                         "usage: artgen --out DIR [--only FAMILY,...] [--jobs N] [--contact-sheets DIR] | --list\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "artgen: --out DIR is required\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    artgen::Output output(out);

    std::vector<artgen::Family> todo;
    for (const auto& f : artgen::families())
        if (only.empty() || only.count(f.name)) todo.push_back(f);
    // A misspelt name would otherwise just match nothing and the run would look successful.
    for (const auto& name : only) {
        bool known = false;
        for (const auto& f : artgen::families())
            known = known || name == f.name;
        if (!known) {
            std::fprintf(stderr, "artgen: unknown family '%s' (see --list)\n", name.c_str());
            return 2;
        }
    }

    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (size_t i; (i = next++) < todo.size();) {
            artgen::setCurrentFamily(todo[i].name);
            try {
                todo[i].fn(output);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(errorMutex);
                errors.push_back(std::string(todo[i].name) + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    // Three families with --jobs 8 start three threads, as more would find no work.
    for (unsigned t = 0; t < std::min<size_t>(jobs, todo.size()); ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    // All workers have been joined, so errors is read without the mutex.
    for (const auto& e : errors)
        std::fprintf(stderr, "artgen: %s\n", e.c_str());
    if (!errors.empty()) return 1;

    // A filtered run covers only some families, so it leaves the manifest unwritten.
    if (only.empty()) output.writeManifest();
    if (!contact.empty()) artgen::writeContactSheets(output, contact);
    return 0;
}
