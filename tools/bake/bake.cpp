/*
 * Bakes the art folder into the resources folder, redoing only what changed since the last run. A
 * run reads the manifest of earlier hashes, plans by comparing them with fresh ones, runs the
 * stale jobs on several threads into a staging folder, and commits by moving the results into
 * place. The three json maps tie the phases together: planning enters what is still current, jobs
 * enter what they made, and commit deletes whatever the old manifest lists and the maps lack.
 * Planning must be finished before a job runs, because jobs point into its vectors.
 */
#include "bake/bake.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "bake/cut.h"
#include "bake/error.h"
#include "bake/font.h"
#include "bake/hash.h"
#include "bake/pool.h"
#include "bake/rig.h"
#include "bake/sheet.h"
#include "bake/skeleton.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The manifest's layout; raise it when that changes.
constexpr std::uint64_t kBakerVersion = 1;
constexpr const char* kManifest = ".bake-manifest.json";
// Staging lies inside the resources folder so that commit can rename files into place; a rename
// does not work across file systems.
constexpr const char* kStaging = ".bake-staging";
constexpr const char* kFontFolder = "fonts";

// The width is fixed, so 255 becomes 00000000000000ff, and hashes can be compared as strings.
std::string hex(std::uint64_t value) {
    std::ostringstream out;
    out << std::hex << std::setw(16) << std::setfill('0') << value;
    return out.str();
}

// A file that cannot be opened gives the same empty text as an empty file.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a file beside its final place and renames it over, so that a reader sees the old or the new file.
void writeAtomically(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // The flush is checked here because an error met while the destructor closes the stream
        // would go unnoticed. The block then closes the file before it is renamed.
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

// A missing folder gives an empty list, not an error.
std::vector<fs::path> filesEndingIn(const fs::path& folder, std::string_view suffix, bool deep) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    // Hidden files and folders (an editor's backups, a tool's caches) are not sources.
    const auto hidden = [&](const fs::path& file) {
        // Only the parts below the folder count, so a dotted name higher up in the path does not
        // hide everything.
        const fs::path relative = file.lexically_relative(folder);
        return std::any_of(relative.begin(), relative.end(),
                           [](const fs::path& part) { return part.string().starts_with("."); });
    };
    const auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix) && !hidden(entry.path()))
            found.push_back(entry.path());
    };
    if (deep) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) take(entry);
    }
    // Directory iteration has no set order; sorting gives each run the same order of jobs and the
    // same first maker in a clash.
    std::sort(found.begin(), found.end());
    return found;
}

// Points to a ten-thousandth, written as whole numbers when they are.
nlohmann::json points(double value) {
    // 12.34567 is written as 12.3457, and 12.00004 rounds to 12 and is written without a fraction.
    // The bound of 1e9 keeps the cast within the range of long long.
    const double rounded = std::round(value * 1e4) / 1e4;
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<long long>(rounded);
    return rounded;
}

// A new baker may bake differently, so what it bakes depends on the program itself.
std::uint64_t bakerDigest() {
    // The static makes the program read and hash its own file once per run. Where the link cannot
    // be read, the digest rests on the version alone.
    static const std::uint64_t digest = [] {
        std::error_code failed;
        const fs::path self = fs::read_symlink("/proc/self/exe", failed);
        return Hash().add(kBakerVersion).add(failed ? std::string() : readAll(self)).value();
    }();
    return digest;
}

// Both pointers lead into a sheet owned by sheets_, so that sheet must stay loaded and its
// pictures unmoved until the jobs are done.
struct PictureJob {
    const Sheet* sheet;
    const Picture* picture;
    std::uint64_t hash;
};

// Owns its rig, because the one loaded during planning goes out of scope; the sheet still belongs
// to sheets_.
struct SkeletonJob {
    Rig rig;
    const Sheet* sheet;
    std::uint64_t hash;
};

struct Copy {
    fs::path source;
    std::string target;  // relative to the resources
    std::string from;    // for messages
    std::uint64_t hash;
};

class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : options_(options),
          base_(fs::weakly_canonical(options.art).parent_path()),
          out_(options.resources),
          staging_(out_ / kStaging) {}

    // Planning comes before anything is written, so a clash of names or a bad rig throws with the
    // baked files untouched. Clearing staging first drops what an interrupted run left there,
    // which commit would otherwise move into place.
    BakeReport run() {
        readManifest();
        plan();
        fs::remove_all(staging_);
        try {
            fs::create_directories(staging_ / "1x");
            fs::create_directories(staging_ / "2x");
            runJobs(jobs_, options_.threads, [&](std::size_t i) { announce(i); });
            commit();
        } catch (...) {
            // Cleaning up with an error code cannot throw, so the first exception is the one the
            // caller sees.
            std::error_code ignored;
            fs::remove_all(staging_, ignored);
            throw;
        }
        fs::remove_all(staging_);
        return report_;
    }

private:
    // Held by reference, so the options must outlive the baker.
    const BakeOptions& options_;
    fs::path base_, out_, staging_;
    BakeReport report_;
    // Stays empty when there is no manifest, or a damaged one, or one of another version; then no
    // hash matches and everything is baked.
    nlohmann::json old_ = nlohmann::json::object();
    nlohmann::json pictures_ = nlohmann::json::object();   // file -> hash and what pictures.json says of it
    nlohmann::json skeletons_ = nlohmann::json::object();  // name -> hash
    nlohmann::json copies_ = nlohmann::json::object();     // target -> hash
    std::map<fs::path, std::unique_ptr<Sheet>> sheets_;
    std::vector<PictureJob> pictureJobs_;
    std::vector<SkeletonJob> skeletonJobs_;
    std::vector<Copy> copyJobs_;
    std::vector<std::function<void()>> jobs_;
    // Runs parallel to jobs_: labels_[i] names jobs_[i], and an empty label is counted but not
    // printed.
    std::vector<std::string> labels_;
    // Guards the three json maps and the counters in report_ while jobs run. Planning and commit
    // use them without it, before and after the jobs.
    std::mutex resultsLock_;
    std::size_t announced_ = 0;

    void readManifest() {
        const fs::path file = out_ / kManifest;
        if (!fs::is_regular_file(file)) return;
        try {
            nlohmann::json manifest = nlohmann::json::parse(readAll(file));
            if (manifest.value("version", 0) == static_cast<int>(kBakerVersion)) old_ = std::move(manifest);
        } catch (const nlohmann::json::exception&) {
            // A damaged manifest only means that everything is baked again.
        }
    }

    // An unknown key gives an empty string, which never equals a hash of sixteen digits, so the
    // output counts as stale.
    std::string oldHash(const char* group, const std::string& key) const {
        const auto found = old_.find(group);
        if (found == old_.end() || !found->contains(key)) return {};
        const nlohmann::json& entry = (*found)[key];
        // Skeletons and copies are stored as bare hash strings, pictures as objects with a hash
        // field.
        if (entry.is_string()) return entry.get<std::string>();
        return entry.value("hash", std::string());
    }

    // Loads each sheet once. The canonical path is the key, so a rig that names its sheet by
    // another route shares the one found by the picture scan.
    const Sheet& sheet(const fs::path& file) {
        const fs::path key = fs::weakly_canonical(file);
        auto& slot = sheets_[key];
        if (!slot) slot = std::make_unique<Sheet>(loadSheet(key, base_));
        return *slot;
    }

    bool present(const std::string& relative) const { return fs::exists(out_ / relative); }

    void plan() {
        std::map<std::string, std::string> owners;  // output file -> who makes it, to refuse two makers
        const auto claim = [&](const std::string& file, const std::string& maker, const std::string& where,
                               const std::string& what) {
            // emplace leaves an existing entry alone, so on a clash place->second is still the
            // first maker.
            const auto [place, added] = owners.emplace(file, maker);
            const std::string shown = file.starts_with("1x/") ? file.substr(3) : file;
            if (!added) throw BakeError(where, what, "\"" + shown + "\" is also made by " + place->second);
        };

        for (const fs::path& file : filesEndingIn(options_.art, ".svg", true)) {
            const Sheet& loaded = sheet(file);
            for (const Picture& picture : loaded.pictures) {
                const std::uint64_t hash = Hash()
                                               .add(bakerDigest())
                                               .add(loaded.sharedHash)
                                               .add(picture.xml)
                                               .add(static_cast<std::uint64_t>(picture.columns()))
                                               .add(static_cast<std::uint64_t>(picture.rows()))
                                               .value();
                // One picture may fill several files. If a single one is stale or missing, the
                // whole picture is baked again, and the job then overwrites the entries carried
                // over here for the others.
                bool fresh = true;
                for (const std::string& name : picture.files) {
                    claim("1x/" + name, loaded.name + " (" + picture.pattern + ")", loaded.name, picture.pattern);
                    const bool same =
                        oldHash("pictures", name) == hex(hash) && present("1x/" + name) && present("2x/" + name);
                    fresh = fresh && same;
                    if (same) pictures_[name] = old_["pictures"][name];
                }
                // Counts output files, not drawings: a picture with three file names adds 3.
                report_.pictures += static_cast<int>(picture.files.size());
                if (!fresh) pictureJobs_.push_back({&loaded, &picture, hash});
            }
        }

        for (const fs::path& file : filesEndingIn(options_.art / "cast", ".rig.json", false)) {
            Rig rig = loadRig(file, base_);
            if (rig.isPart()) continue;
            if (rig.name.find_first_of(" \t\n") != std::string::npos)
                throw BakeError(rig.displayName, "", "a skeleton's name cannot hold a blank");
            if (!fs::is_regular_file(rig.sheet))
                throw BakeError(rig.displayName, "", "its sheet " + displayName(rig.sheet, base_) + " is missing");
            const Sheet& drawings = sheet(rig.sheet);
            Hash hash;
            // The bake value is a fraction, so it is hashed as millionths: 1.5 goes in as 1500000.
            hash.add(bakerDigest())
                .add(drawings.sharedHash)
                .add(rig.skeleton.dump())
                .add(static_cast<std::uint64_t>(rig.bake * 1e6));
            // A rig named hero claims hero.json, hero.atlas and 1x/hero.png, so it also clashes
            // with a plain picture called hero.png. The 2x file needs no claim, since its name
            // always follows the 1x one.
            for (const char* form : {"%s.json", "%s.atlas", "1x/%s.png"}) {
                std::string target = form;
                target.replace(target.find("%s"), 2, rig.name);
                claim(target, rig.displayName, rig.displayName, "");
            }
            ++report_.skeletons;
            const bool same = oldHash("skeletons", rig.name) == hex(hash.value()) && present(rig.name + ".json") &&
                              present(rig.name + ".atlas") && present("1x/" + rig.name + ".png") &&
                              present("2x/" + rig.name + ".png");
            if (same) {
                skeletons_[rig.name] = hex(hash.value());
            } else {
                // The rig is moved away here, so everything that reads its name or skeleton has to
                // come before.
                skeletonJobs_.push_back({std::move(rig), &drawings, hash.value()});
            }
        }

        std::vector<Copy> copies;
        // Lists land in the resources by bare file name, so two with the same name in different
        // art folders are refused as a clash. Sounds below keep their subfolders and may share a
        // name.
        for (const fs::path& file : filesEndingIn(options_.art, ".plist", true))
            copies.push_back({file, file.filename().string(), displayName(file, base_), 0});
        const fs::path sounds = options_.sound / "files";
        for (const fs::path& file : filesEndingIn(sounds, ".mp3", true))
            copies.push_back({file, file.lexically_relative(sounds).string(), displayName(file, base_), 0});
        const fs::path font = findQuicksandBold();
        copies.push_back({font, std::string(kFontFolder) + "/" + font.filename().string(), font.string(), 0});
        for (Copy& copy : copies) {
            claim(copy.target, copy.from, copy.from, "");
            // Only the content counts: the baker's digest is left out because a copy is the same
            // whichever program makes it.
            copy.hash = Hash().add(readAll(copy.source)).value();
            ++report_.copies;
            if (oldHash("copies", copy.target) == hex(copy.hash) && present(copy.target)) {
                copies_[copy.target] = hex(copy.hash);
            } else {
                copyJobs_.push_back(std::move(copy));
            }
        }

        // The longest first: skeletons, then the largest pictures, then the copies.
        for (SkeletonJob& job : skeletonJobs_) {
            // The job keeps a reference to an element of the vector, so skeletonJobs_ must not
            // grow or be reordered from here on. The same holds for the pictures and copies below.
            jobs_.emplace_back([this, &job] { bakeSkeletonJob(job); });
            labels_.push_back(job.rig.name + ".json");
        }
        // Sorting has to happen before the lambdas below take their references, or they would end
        // up pointing at other pictures.
        std::stable_sort(pictureJobs_.begin(), pictureJobs_.end(), [](const PictureJob& a, const PictureJob& b) {
            return static_cast<long>(a.picture->columns()) * a.picture->rows() >
                   static_cast<long>(b.picture->columns()) * b.picture->rows();
        });
        for (PictureJob& job : pictureJobs_) {
            jobs_.emplace_back([this, &job] { bakePicture(job); });
            labels_.push_back(job.picture->pattern);
        }
        for (Copy& copy : copyJobs_) {
            jobs_.emplace_back([this, &copy] { makeCopy(copy); });
            labels_.emplace_back();
        }
    }

    void announce(std::size_t job) {
        ++announced_;
        // Jobs without a label have already been counted, so the printed numbers can skip but
        // still end within the total.
        if (!options_.progress || labels_[job].empty()) return;
        *options_.progress << "bake [" << announced_ << "/" << jobs_.size() << "] " << labels_[job] << "\n"
                           << std::flush;
    }

    // Renders the picture separately at both scales instead of scaling one up, trims both to the
    // ink, and records where that ink sat so that the trimmed image can be placed within the full
    // size.
    void bakePicture(const PictureJob& job) {
        const Picture& picture = *job.picture;
        const int w = picture.columns(), h = picture.rows();
        Image one, two;
        try {
            const SvgRender render(pictureDocument(*job.sheet, picture, w, h), job.sheet->file);
            one = render.render(w, h);
            two = render.render(2 * w, 2 * h);
        } catch (const std::runtime_error& e) {
            // Rendering errors do not say which drawing they concern, so they are thrown again
            // with the sheet and the pattern.
            throw BakeError(job.sheet->name, picture.pattern, e.what());
        }
        // Must be asked of the full renders: once cut, an image has lost the clear margin that
        // makes it not opaque.
        const bool opaque = isOpaque(one) && isOpaque(two);
        Cut cut = cutToInk(one, two);
        // A drawing with no ink still gets files, of 1 by 1 and 2 by 2 pixels, because the next
        // run checks that both exist.
        if (cut.ink.empty()) {
            cut.one = Image(1, 1);
            cut.two = Image(2, 2);
        }
        bleed(cut.one);
        bleed(cut.two);
        const double perColumn = picture.width / w, perRow = picture.height / h;
        // The ink is turned from pixels into points and its y is measured from the bottom. With
        // 100 rows for 50 points and ink in rows 10 to 40, y is (100 - 40) * 0.5 = 30 and the
        // height is 15.
        nlohmann::json entry = {{"hash", hex(job.hash)},
                                {"size", {points(picture.width), points(picture.height)}},
                                {"ink",
                                 {points(cut.ink.x0 * perColumn), points((h - cut.ink.y1) * perRow),
                                  points(cut.ink.width() * perColumn), points(cut.ink.height() * perRow)}},
                                {"opaque", opaque}};
        if (cut.ink.empty()) entry["ink"] = {0, 0, 0, 0};
        for (const std::string& name : picture.files) {
            writePng(cut.one, staging_ / "1x" / name);
            writePng(cut.two, staging_ / "2x" / name);
        }
        // Taken only after rendering and writing, so jobs wait for each other just for the
        // bookkeeping.
        const std::lock_guard<std::mutex> hold(resultsLock_);
        for (const std::string& name : picture.files) pictures_[name] = entry;
        report_.picturesBaked += static_cast<int>(picture.files.size());
    }

    void bakeSkeletonJob(const SkeletonJob& job) {
        const BakedSkeleton baked = bakeSkeleton(job.rig, *job.sheet);
        const std::string& name = job.rig.name;
        writeAtomically(staging_ / (name + ".json"), baked.json);
        writeAtomically(staging_ / (name + ".atlas"), baked.atlas);
        writePng(baked.one, staging_ / "1x" / (name + ".png"));
        writePng(baked.two, staging_ / "2x" / (name + ".png"));
        const std::lock_guard<std::mutex> hold(resultsLock_);
        skeletons_[name] = hex(job.hash);
        ++report_.skeletonsBaked;
    }

    void makeCopy(const Copy& copy) {
        const fs::path target = staging_ / copy.target;
        // Only 1x and 2x are made beforehand; the font folder and the sounds' subfolders are made
        // here.
        fs::create_directories(target.parent_path());
        fs::copy_file(copy.source, target, fs::copy_options::overwrite_existing);
        const std::lock_guard<std::mutex> hold(resultsLock_);
        copies_[copy.target] = hex(copy.hash);
        ++report_.copiesMade;
    }

    // Moves what was baked into place, removes what is no longer made, and then writes the lists.
    void commit() {
        // Reached only when the jobs have run without throwing, so a failed bake leaves the
        // resources and the manifest as they were. The path below staging is kept: 2x/hero.png
        // there becomes 2x/hero.png in the resources.
        for (const auto& entry : fs::recursive_directory_iterator(staging_)) {
            if (!entry.is_regular_file()) continue;
            const fs::path target = out_ / entry.path().lexically_relative(staging_);
            fs::create_directories(target.parent_path());
            fs::rename(entry.path(), target);
        }
        // Removal ignores errors, since a file that is no longer made may already have been
        // deleted by hand.
        std::error_code ignored;
        const nlohmann::json oldPictures = old_.value("pictures", nlohmann::json::object());
        for (const auto& [name, entry] : oldPictures.items())
            if (!pictures_.contains(name)) {
                fs::remove(out_ / "1x" / name, ignored);
                fs::remove(out_ / "2x" / name, ignored);
            }
        const nlohmann::json oldSkeletons = old_.value("skeletons", nlohmann::json::object());
        for (const auto& [name, entry] : oldSkeletons.items())
            if (!skeletons_.contains(name))
                for (const std::string& file :
                     {name + ".json", name + ".atlas", "1x/" + name + ".png", "2x/" + name + ".png"})
                    fs::remove(out_ / file, ignored);
        const nlohmann::json oldCopies = old_.value("copies", nlohmann::json::object());
        for (const auto& [name, entry] : oldCopies.items())
            if (!copies_.contains(name)) fs::remove(out_ / name, ignored);

        // One picture a line, so that a change reads well in a diff of two bakes.
        std::string list = "{\n";
        for (const auto& [name, entry] : pictures_.items()) {
            // The hash stays out of this list and goes only into the manifest.
            const nlohmann::json line = {{"size", entry["size"]}, {"ink", entry["ink"]}, {"opaque", entry["opaque"]}};
            // The list starts as two characters, a brace and a line break, so a longer one already
            // holds an entry and needs a comma.
            list += (list.size() > 2 ? ",\n " : " ") + nlohmann::json(name).dump() + ": " + line.dump();
        }
        writeAtomically(out_ / "pictures.json", list + "\n}\n");
        const nlohmann::json manifest = {
            {"version", kBakerVersion}, {"pictures", pictures_}, {"skeletons", skeletons_}, {"copies", copies_}};
        // Written last: if commit stops halfway, the old hashes remain and the changed outputs are
        // baked again on the next run.
        writeAtomically(out_ / kManifest, manifest.dump(1) + "\n");
    }
};

}  // namespace

BakeReport bakeAll(const BakeOptions& options) {
    // Without this check a mistyped art folder would look like an empty one, and commit would
    // delete the pictures and skeletons baked earlier.
    if (!fs::is_directory(options.art)) throw BakeError(options.art.string(), "", "is not a folder");
    fs::create_directories(options.resources);
    return Baker(options).run();
}

}  // namespace bake
