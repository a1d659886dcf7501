// Runs one end-to-end driver script and checks its `expect` lines against the JSON the
// game printed. Usage:
//   check_script --driver OVENLARK --assets DIR --script FILE.ovl --work DIR
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "OutputDigest.h"

using e2e::outputDigest;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// An expect line kept until the driver has run. The value stays raw text, leading space included,
// and is parsed only if the operator needs it.
struct Expect {
    int line;
    std::string path, op, value;
    int output;  // index of the reporting output it reads (-1: none yet)
};

// Each of these commands is counted as one line of driver output, and that count ties an
// expectation to its line, so the list must match what the driver prints.
bool isReporting(const std::string& cmd) {
    return cmd == "dump" || cmd == "state" || cmd == "events" || cmd == "screenshot";
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream ss(s);
    std::vector<std::string> w;
    for (std::string x; ss >> x;)
        w.push_back(x);
    return w;
}

// Runs argv with `input` on stdin; returns the exit status and fills stdout/stderr.
int runProcess(const std::vector<std::string>& argv, const std::string& input, const fs::path& work, std::string& out,
               std::string& err) {
    // Files take the place of pipes, so the child cannot block on a full pipe while the parent
    // just waits for it.
    const fs::path inFile = work / "stdin.txt", outFile = work / "stdout.txt", errFile = work / "stderr.txt";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(inFile) << input;
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(inFile.c_str(), O_RDONLY);
        int o = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // No PATH search is done, so the driver must be given as a path. The call returns only on
        // failure; _exit then ends the child without flushing stdio buffers copied from the
        // parent.
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::stringstream so, se;
    so << std::ifstream(outFile).rdbuf();
    se << std::ifstream(errFile).rdbuf();
    out = so.str();
    err = se.str();
    // Death by signal becomes 128 plus its number, as in shells: signal 11 gives 139, so a crash
    // is never mistaken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Searches depth first, parent before children, so when several nodes match the first in drawing
// order wins. The result points into the given tree and is valid only as long as that tree.
const json* findNode(const json& node, const std::function<bool(const json&)>& match) {
    if (match(node)) return &node;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (const json* f = findNode(c, match)) return f;
    return nullptr;
}

// Walks "a.b[2].c" from `start`.
std::optional<json> walk(const json& start, const std::string& path) {
    // A pointer moves down the tree, so only the value finally reached is copied. For
    // "orderPool[0].tag" the steps are the key orderPool, the index 0 and the key tag.
    const json* cur = &start;
    size_t i = 0;
    while (i < path.size()) {
        // A leading separator is accepted, which lets main pass the tail of a node path, such as
        // ".x", unchanged.
        if (path[i] == '.') ++i;
        if (path[i] == '[') {
            size_t close = path.find(']', i);
            if (close == std::string::npos) return std::nullopt;
            const size_t idx = std::stoul(path.substr(i + 1, close - i - 1));
            if (!cur->is_array() || idx >= cur->size()) return std::nullopt;
            cur = &(*cur)[idx];
            i = close + 1;
            continue;
        }
        size_t end = path.find_first_of(".[", i);
        const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (!cur->is_object() || !cur->contains(key)) return std::nullopt;
        cur = &(*cur)[key];
        i = end == std::string::npos ? path.size() : end;
    }
    return *cur;
}

}  // namespace

int main(int argc, char** argv) {
    std::string driver, assets, script, workDir;
    // Arguments are read in pairs. A last flag with no value is not read, so its setting stays
    // empty and the usage message follows.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--driver")
            driver = argv[i + 1];
        else if (a == "--assets")
            assets = argv[i + 1];
        else if (a == "--script")
            script = argv[i + 1];
        else if (a == "--work")
            workDir = argv[i + 1];
    }
    if (driver.empty() || assets.empty() || script.empty() || workDir.empty()) {
        std::cerr << "usage: check_script --driver EXE --assets DIR --script FILE --work DIR\n";
        return 2;
    }
    fs::path work = fs::path(workDir) / fs::path(script).stem();
    // Files left by an earlier run, saved data above all, could change what the driver prints. The
    // folder is named by the script's stem, so scripts sharing a work directory need different
    // stems.
    fs::remove_all(work);
    fs::create_directories(work / "data");

    std::ifstream in(script);
    if (!in) {
        std::cerr << "cannot read " << script << "\n";
        return 2;
    }
    std::vector<std::string> options;
    std::string commands;
    std::vector<Expect> expects;
    int outputs = 0, lineNo = 0;
    // "#fails TEXT": the driver must stop with a non-zero exit and TEXT on stderr.
    // "#twice": the script is run twice and both outputs must be byte-identical.
    // "#digest HEX": the whole output must hash to HEX (see outputDigest).
    std::string mustFailWith, pinnedDigest;
    bool twice = false;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Only the first line can give extra driver options; they are appended after the fixed
        // arguments.
        if (lineNo == 1 && line.rfind("#!", 0) == 0) {
            options = words(line.substr(2));
            commands += "\n";
            continue;
        }
        if (line.rfind("#fails ", 0) == 0) {
            mustFailWith = line.substr(7);
            commands += "\n";
            continue;
        }
        if (line.rfind("#digest ", 0) == 0) {
            const auto digestWords = words(line.substr(8));
            pinnedDigest = digestWords.empty() ? "" : digestWords[0];
            commands += "\n";
            continue;
        }
        if (line.rfind("#twice", 0) == 0) {
            twice = true;
            commands += "\n";
            continue;
        }
        auto w = words(line);
        if (!w.empty() && w[0] == "expect") {
            if (w.size() < 3) {
                std::cerr << script << ":" << lineNo << ": expect needs a path and an operator\n";
                return 2;
            }
            std::string value;
            // The value is cut from the line itself, not from the split words, so spaces inside a
            // JSON string survive. The operator is looked for after the path: "expect coins ==
            // 57.0" leaves " 57.0".
            const size_t pos = line.find(w[2], line.find(w[1]) + w[1].size()) + w[2].size();
            if (pos < line.size()) value = line.substr(pos);
            // An expectation reads the latest reporting command above it: after two of them the
            // index is 1, before the first it is -1.
            expects.push_back({lineNo, w[1], w[2], value, outputs - 1});
            commands += "\n";  // keep line numbers of the driver's errors right
            continue;
        }
        if (!w.empty() && w[0][0] != '#' && isReporting(w[0])) ++outputs;
        // Screenshots go into the work folder unless a path is absolute.
        if (w.size() == 2 && w[0] == "screenshot" && w[1][0] != '/') line = "screenshot " + (work / w[1]).string();
        commands += line + "\n";
    }

    // The script goes to the driver as a file of the same name, so its messages name it.
    const fs::path scriptCopy = work / fs::path(script).filename();
    std::ofstream(scriptCopy) << commands;
    std::vector<std::string> args = {driver,     "--headless", "--script",   scriptCopy.string(),
                                     "--assets", assets,       "--data-dir", (work / "data").string()};
    args.insert(args.end(), options.begin(), options.end());
    std::string out, err;
    const int status = runProcess(args, commands, work, out, err);
    int failures = 0;
    // Each way through this branch returns, so a script with #fails is judged by its exit status,
    // its stderr text and the wholeness of its output, not by its expect lines or digest.
    if (!mustFailWith.empty()) {
        if (status == 0) {
            std::cerr << "driver exited 0, expected a failure with: " << mustFailWith << "\n";
            return 1;
        }
        if (err.find(mustFailWith) == std::string::npos) {
            std::cerr << "driver failed without '" << mustFailWith << "' on stderr:\n" << err;
            return 1;
        }
        // Even a driver that stops early must have printed complete JSON lines up to that point.
        std::istringstream partial(out);
        for (std::string l; std::getline(partial, l);) {
            if (!json::accept(l)) {
                std::cerr << "half-written output line: " << l << "\n";
                return 1;
            }
        }
        // getline also accepts a last line without its newline, so a cut there needs its own
        // check.
        if (!out.empty() && out.back() != '\n') {
            std::cerr << "output does not end with a whole line\n";
            return 1;
        }
        return 0;
    }
    if (twice) {
        std::string out2, err2;
        // The second run must start from an empty data folder like the first, or data saved by the
        // first run could change its output.
        fs::remove_all(work / "data");
        fs::create_directories(work / "data");
        if (runProcess(args, commands, work, out2, err2) != 0 || out2 != out) {
            std::cerr << "a second run of the same script printed different output\n";
            return 1;
        }
    }
    if (status != 0) {
        std::cerr << "driver exited with " << status << "\n" << err;
        return 1;
    }
    std::vector<json> lines;
    std::istringstream os(out);
    for (std::string l; std::getline(os, l);) {
        try {
            lines.push_back(json::parse(l));
        } catch (const std::exception& e) {
            std::cerr << "output line is not JSON: " << l.substr(0, 200) << "\n";
            return 1;
        }
    }
    // This equality also guards the indexing below: an expectation's index is at most outputs - 1,
    // so it lies within lines.
    if (static_cast<int>(lines.size()) != outputs) {
        std::cerr << "expected " << outputs << " output lines, got " << lines.size() << "\n";
        return 1;
    }

    for (const auto& e : expects) {
        // Failures are counted rather than returned at once, so one run reports each expectation
        // that does not hold.
        auto fail = [&](const std::string& why) {
            std::cerr << script << ":" << e.line << ": expect " << e.path << " " << e.op << e.value << ": " << why
                      << "\n";
            ++failures;
        };
        if (e.output < 0) {
            fail("no reporting command before it");
            continue;
        }
        const json& doc = lines[static_cast<size_t>(e.output)];
        std::optional<json> actual;
        std::string path = e.path;
        // The first character chooses how a node is found: '@' by name, '#' by a literal id, '$'
        // by an id read from the state. Other paths are walked from the output line itself.
        if (path[0] == '@' || path[0] == '#' || path[0] == '$') {
            size_t dot = path.find_first_of(".[");
            // For "@friesLock2.x" the separator is at 11, so the key is the 10 characters
            // "friesLock2" and the rest is ".x".
            std::string key = path.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
            std::string rest = dot == std::string::npos ? "" : path.substr(dot);
            // The node lookups read the newest dump at or before this expectation.
            const json* dump = nullptr;
            const json* state = nullptr;
            // Walks back from the expectation's own line until it has both a dump and a state; the
            // two may come from different lines.
            for (int k = e.output; k >= 0 && (!dump || !state); --k) {
                const json& l = lines[static_cast<size_t>(k)];
                if (!dump && l.contains("root")) dump = &l;
                if (!state && l.contains("screen")) state = &l;
            }
            // Without a dump the expectation fails whatever its operator, "missing" included,
            // since there is no tree to judge by.
            if (!dump) {
                fail("no dump before it");
                continue;
            }
            // "$screen.draggedGlass.x": the id is the number at the longest leading part of
            // the path that the state has; the rest of the path is read from that node.
            if (path[0] == '$' && state) {
                // Tries the whole path first, then cuts at each separator from the right. Here
                // "screen.draggedGlass.x" leads nowhere because draggedGlass is a number, so the
                // cut at 20 gives the key "screen.draggedGlass" and the rest ".x".
                for (size_t end = path.size(); end != std::string::npos && end > 1;
                     end = path.find_last_of(".[", end - 1)) {
                    auto v = walk(*state, path.substr(1, end - 1));
                    if (v && v->is_number()) {
                        key = path.substr(1, end - 1);
                        rest = path.substr(end);
                        break;
                    }
                }
            }
            std::function<bool(const json&)> match;
            if (path[0] == '@')
                match = [&](const json& n) { return n.value("name", "") == key; };
            else {
                // Stays -1 when the state gives no number. A node without an id reads as -2 below,
                // so an unresolved reference does not match it.
                long long id = -1;
                if (path[0] == '#')
                    id = std::stoll(key);
                else if (state) {
                    auto v = walk(*state, key);
                    if (v && v->is_number()) id = v->get<long long>();
                }
                match = [id](const json& n) { return n.value("id", -2LL) == id; };
            }
            const json* node = findNode((*dump)["root"], match);
            // A node that is not found leaves the value empty, which satisfies "missing" and fails
            // the other operators.
            if (!node)
                actual = std::nullopt;
            else
                actual = rest.empty() ? std::optional<json>(*node) : walk(*node, rest);
        } else {
            actual = walk(doc, path);
        }
        // These two operators need no value, so they are settled before the value is parsed. A
        // JSON null counts as present: "held":null passes exists.
        if (e.op == "exists") {
            if (!actual) fail("missing");
            continue;
        }
        if (e.op == "missing") {
            if (actual) fail("present: " + actual->dump());
            continue;
        }
        if (!actual) {
            fail("path not found");
            continue;
        }
        json want;
        try {
            // The leading space is skipped as JSON whitespace. Text must be quoted, as in
            // "d/14.png", or the parse throws.
            want = json::parse(e.value);
        } catch (...) {
            fail("value is not JSON");
            continue;
        }
        // Stays false when an ordering operator meets something other than two numbers, so a text
        // compared with "<" fails instead of throwing.
        bool ok = false;
        const json& got = *actual;
        if (e.op == "==")
            ok = got.is_number() && want.is_number() ? std::abs(got.get<double>() - want.get<double>()) < 1e-4
                                                     : got == want;
        else if (e.op == "!=")
            ok = got != want;
        else if (e.op == "<")
            ok = got.is_number() && want.is_number() && got.get<double>() < want.get<double>();
        else if (e.op == "<=")
            ok = got.is_number() && want.is_number() && got.get<double>() <= want.get<double>();
        else if (e.op == ">")
            ok = got.is_number() && want.is_number() && got.get<double>() > want.get<double>();
        else if (e.op == ">=")
            ok = got.is_number() && want.is_number() && got.get<double>() >= want.get<double>();
        else if (e.op == "contains") {
            // An array matches when one element equals the wanted value, or is an object holding
            // all the wanted pairs. Wanting {"tag":14} accepts
            // {"id":4,"tag":14,"texture":"d/14.png"}; the extra keys are ignored.
            if (got.is_array())
                for (const auto& x : got)
                    ok = ok || x == want || (x.is_object() && want.is_object() && [&] {
                             // Each wanted value is compared whole, so a nested object must match
                             // exactly.
                             for (auto& [k, v] : want.items())
                                 if (!x.contains(k) || x[k] != v) return false;
                             return true;
                         }());
            else if (got.is_string() && want.is_string())
                ok = got.get<std::string>().find(want.get<std::string>()) != std::string::npos;
        } else {
            fail("unknown operator");
            continue;
        }
        if (!ok) fail("got " + got.dump().substr(0, 300));
    }
    // The driver can report an asset problem and still exit 0, so its stderr is searched even when
    // the expectations hold.
    std::istringstream es(err);
    for (std::string l; std::getline(es, l);)
        if (l.find("regenerate the assets") != std::string::npos || l.find("cannot be loaded") != std::string::npos ||
            l.find("sprite-frame cache") != std::string::npos || l.find("check the asset root") != std::string::npos) {
            std::cerr << "asset problem reported: " << l << "\n";
            ++failures;
        }
    // Without a pinned digest both strings are empty and compare equal, so nothing is hashed. With
    // #twice, the first run's output is used, which has already been found equal to the second's.
    const std::string digest = pinnedDigest.empty() ? "" : outputDigest(out);
    if (digest != pinnedDigest) {
        std::cerr << script << ": the output's digest is " << digest << ", pinned " << pinnedDigest
                  << ".\nThe game's observable behaviour changed. If the change is intended, review the new output ("
                  << (work / "stdout.txt").string() << ") and pin the new digest in the script's #digest line.\n";
        ++failures;
    }
    if (failures) std::cerr << failures << " expectation(s) failed\n";
    // Failed checks exit with 1, while bad arguments, an unreadable script or a malformed expect
    // line exit with 2.
    return failures ? 1 : 0;
}
