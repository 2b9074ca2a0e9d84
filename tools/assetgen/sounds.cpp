/*
 * Synthesises the sound effects as buffers of doubles and turns them into WAV bytes. A recipe
 * function starts from silence and mixes in noise bursts, filtered roars and decaying sines, or
 * computes its samples directly. MakeSounds collects the results in a table and passes each
 * through Finish, which scales to a common peak, and then EncodeWav. Because of that scaling, the
 * loudness numbers in a recipe matter only relative to each other. Fixed seeds make the noise
 * repeatable.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A small deterministic noise source, so every build writes the same bytes.
class Noise {
public:
    // An xorshift state of zero stays zero, which would turn the noise into a constant -1, so seed
    // 0 becomes 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state is never zero, so dividing by 2^31 and subtracting 1 gives values strictly
        // between -1 and 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// A one-pole low-pass filter; cutoff in Hz.
class LowPass {
public:
    double Run(double x, double cutoff) {
        // The weight of the new sample: at 1200 Hz it is 1 - exp(-0.342), about 0.29. It is worked
        // out per sample, so the cutoff may glide while y_ carries on without a jump.
        const double a = 1.0 - std::exp(-2.0 * Pi * cutoff / SampleRate);
        y_ += a * (x - y_);
        return y_;
    }

private:
    double y_ = 0;
};

using Buffer = std::vector<double>;

// The sample count is truncated: 0.25 s gives 5512 samples, not 5512.5.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * SampleRate), 0.0); }

// A gunshot-like burst: a noise crack through a low-pass, with a low thump under it.
void AddShot(Buffer& b, double at, double loud, double decay, double cutoff, double thumpHz, uint32_t seed) {
    Noise noise(seed);
    LowPass lp;
    const size_t start = static_cast<size_t>(at * SampleRate);
    // After six decay times the envelope is down to about 0.0025, so stopping there is hardly
    // heard. A shot that runs past the buffer is cut off by the loop's second condition.
    const size_t len = static_cast<size_t>(decay * 6 * SampleRate);
    for (size_t i = 0; i < len && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double env = std::exp(-t / decay);
        // The cutoff sinks with the envelope towards 40% of its start value, so the tail sounds
        // duller than the attack.
        const double crack = lp.Run(noise.Next(), cutoff * (0.4 + 0.6 * env));
        // A thumpHz of 0 leaves the thump out. The thump is also multiplied by env below, so it
        // really dies away in 0.6 of the decay time, sooner than the crack.
        const double thump = thumpHz > 0 ? std::sin(2 * Pi * thumpHz * t) * std::exp(-t / (decay * 1.5)) : 0.0;
        b[start + i] += loud * env * (0.8 * crack + 0.5 * thump);
    }
}

// Filtered noise whose loudness and brightness follow the given curves over the sound's length.
void AddRoar(Buffer& b, const std::function<double(double)>& loud, const std::function<double(double)>& cutoff,
             uint32_t seed) {
    Noise noise(seed);
    // Two filters in series cut the high frequencies more steeply than one. Each needs its own
    // state.
    LowPass lp1, lp2;
    for (size_t i = 0; i < b.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(b.size());
        b[i] += loud(u) * lp2.Run(lp1.Run(noise.Next(), cutoff(u)), cutoff(u));
    }
}

void AddTone(Buffer& b, double at, double seconds, double hz, double loud, double decay) {
    const size_t start = static_cast<size_t>(at * SampleRate);
    const size_t len = static_cast<size_t>(seconds * SampleRate);
    for (size_t i = 0; i < len && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        b[start + i] += loud * std::sin(2 * Pi * hz * t) * std::exp(-t / decay);
    }
}

// A smooth rise and fall over the whole sound: 0 at both ends.
double Hump(double u, double peak) { return u < peak ? u / peak : (1.0 - u) / (1.0 - peak); }

// Scales the buffer to a fixed peak, fades its ends and turns it into 16-bit samples.
std::vector<int16_t> Finish(const Buffer& b) {
    // The tiny starting value keeps an all-silent buffer from dividing by zero.
    double peak = 1e-9;
    for (double v : b) peak = std::max(peak, std::abs(v));
    const double gain = 0.85 / peak;
    // One millisecond, 22 samples, or a quarter of a very short buffer. Under four samples it is
    // 0, and then neither fade branch runs, so nothing divides by it.
    const size_t fade = std::min<size_t>(b.size() / 4, SampleRate / 1000);
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        double v = b[i] * gain;
        if (i < fade) v *= static_cast<double>(i) / fade;
        // The last sample gets factor 0, as the first one does above, so the sound starts and
        // stops without a click.
        if (b.size() - i <= fade) v *= static_cast<double>(b.size() - i - 1) / fade;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

// Shots start every interval seconds, with a pause added after each full burst; burst 0 means
// steady fire. With 1.0 s, 0.07, burst 3 and pause 0.12, they start at 0, 0.07, 0.14, then 0.33,
// 0.40, 0.47, then 0.66, 0.73, 0.80; the next, 0.99, is past the 0.92 limit. The seed grows by one
// per shot so that no two share their noise.
Buffer MachineGun(double seconds, double interval, double cutoff, uint32_t seed, int burst = 0, double pause = 0) {
    Buffer b = Silence(seconds);
    double t = 0;
    int n = 0;
    while (t < seconds - 0.08) {
        AddShot(b, t, 1.0, 0.018, cutoff, 140, seed + n);
        ++n;
        t += interval;
        if (burst > 0 && n % burst == 0) t += pause;
    }
    return b;
}

Buffer Click() {
    Buffer b = Silence(0.04);
    AddShot(b, 0.002, 1.0, 0.003, 6000, 0, 7);
    AddTone(b, 0.002, 0.038, 2200, 0.5, 0.004);
    return b;
}

Buffer MissileLaunch() {
    Buffer b = Silence(1.2);
    AddShot(b, 0.0, 1.2, 0.05, 3000, 70, 11);
    // The roar swells until 0.3 s, a quarter of the length, while its cutoff falls from 1800 to
    // 600 Hz.
    AddRoar(b, [](double u) { return 0.8 * Hump(u, 0.25); }, [](double u) { return 1800 - 1200 * u; }, 12);
    return b;
}

Buffer Cannon(double seconds, double decay, double cutoff, double thump, uint32_t seed) {
    Buffer b = Silence(seconds);
    AddShot(b, 0.0, 1.0, decay, cutoff, thump, seed);
    return b;
}

Buffer Autocannon() {
    Buffer b = Silence(0.7);
    // A shot lasts 0.24 s but the next follows after 0.13 s, so the tails overlap and add up.
    for (int i = 0; i < 4; ++i) AddShot(b, 0.13 * i, 1.0, 0.04, 2200, 90, 30 + i);
    return b;
}

Buffer JetPass(double seconds, double lowHz, double highHz, double peak, uint32_t seed) {
    Buffer b = Silence(seconds);
    // Loudness and cutoff share one hump, so the pass is brightest exactly when it is loudest.
    AddRoar(b, [peak](double u) { return Hump(u, peak); }, [=](double u) { return lowHz + (highHz - lowHz) * Hump(u, peak); },
            seed);
    return b;
}

Buffer Helicopter() {
    Buffer b = Silence(1.2);
    // u * 1.2 is the time in seconds, which makes a 14 Hz flutter; the 1.2 must match the buffer
    // length above.
    AddRoar(b, [](double u) { return 0.6 * (0.6 + 0.4 * std::sin(2 * Pi * 14 * u * 1.2)) * Hump(u, 0.3); },
            [](double) { return 500.0; }, 41);
    for (int i = 0; i < 10; ++i) AddShot(b, 0.3 + 0.07 * i, 0.7, 0.015, 3500, 150, 42 + i);
    return b;
}

Buffer BomberDrone() {
    Buffer b = Silence(1.5);
    // The partials get loudness 0.3, 0.15 and 0.1, and the 10 s decay keeps them nearly level.
    for (double hz : {55.0, 110.0, 165.0}) AddTone(b, 0, 1.5, hz, 0.3 * 55 / hz, 10.0);
    AddRoar(b, [](double u) { return 0.5 * Hump(u, 0.5); }, [](double) { return 400.0; }, 51);
    // This shapes the whole mix, so the roar is humped twice: a quarter of the way in, the tones
    // are at half strength and the roar at a quarter.
    for (size_t i = 0; i < b.size(); ++i) b[i] *= Hump(static_cast<double>(i) / b.size(), 0.5);
    return b;
}

Buffer Kiss() {
    Buffer b = Silence(0.25);
    Noise noise(61);
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // A short suck followed by the smack.
        const double env = t < 0.12 ? 0.25 * std::sin(Pi * t / 0.12) : std::exp(-(t - 0.12) / 0.012);
        // One filter runs through both parts, its cutoff jumping from 1200 to 4000 Hz at the
        // smack, where the 900 Hz tone joins in.
        b[i] = env * lp.Run(noise.Next(), t < 0.12 ? 1200 : 4000) + (t > 0.12 ? 0.4 * env * std::sin(2 * Pi * 900 * t) : 0);
    }
    return b;
}

Buffer Gavel() {
    Buffer b = Silence(0.6);
    // The tones of the first knock end at 0.2 s, before the second starts. Both knocks use seed 71
    // and so sound alike.
    for (double at : {0.0, 0.28}) {
        AddTone(b, at, 0.2, 420, 1.0, 0.03);
        AddTone(b, at, 0.2, 980, 0.5, 0.015);
        AddShot(b, at, 0.4, 0.004, 5000, 0, 71);
    }
    return b;
}

Buffer PistolShots() {
    Buffer b = Silence(0.9);
    for (int i = 0; i < 3; ++i) AddShot(b, 0.25 * i, 1.0, 0.03, 4500, 180, 80 + i);
    return b;
}

Buffer Silenced() {
    Buffer b = Silence(0.2);
    AddShot(b, 0.0, 1.0, 0.012, 1200, 120, 90);
    return b;
}

Buffer VehicleGun() {
    Buffer b = Silence(0.8);
    for (int i = 0; i < 3; ++i) AddShot(b, 0.2 * i, 1.0, 0.05, 2600, 80, 95 + i);
    return b;
}

// Writes the low byte first whatever the host's byte order: 22050 as four bytes is 22 56 00 00 in
// hex.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    const auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 5512 samples
    // give 11024 data bytes and 11060 here.
    PutLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    PutLe(out, static_cast<uint32_t>(sampleRate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    tag("data");
    PutLe(out, dataBytes, 4);
    for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::vector<SoundFile> MakeSounds() {
    const std::pair<const char*, Buffer> sounds[] = {
        {"1CLICK.wav", Click()},
        {"1_rafal.WAV", MissileLaunch()},
        {"1_art20.WAV", Cannon(0.35, 0.03, 4000, 120, 20)},
        {"1_art26.WAV", Cannon(0.6, 0.06, 2500, 80, 21)},
        {"1_art25.WAV", Autocannon()},
        {"1_art30.WAV", Cannon(1.0, 0.12, 1500, 45, 22)},
        {"1_jet.WAV", JetPass(1.5, 300, 2200, 0.55, 23)},
        {"1_MGun4.WAV", Helicopter()},
        {"1_jetF.WAV", JetPass(1.0, 600, 5000, 0.4, 24)},
        {"1_jetB.WAV", BomberDrone()},
        {"1_kiss.WAV", Kiss()},
        {"1_LAW.WAV", Gavel()},
        {"1_crimi.WAV", PistolShots()},
        {"1_Mgun3.WAV", MachineGun(0.8, 0.1, 3500, 100)},
        {"1_Mgun1.WAV", MachineGun(0.8, 0.083, 3000, 110)},
        {"1_Mgun2.WAV", MachineGun(1.0, 0.07, 3200, 120, 3, 0.12)},
        {"1_agent.WAV", Silenced()},
        {"1_art05.WAV", VehicleGun()},
    };
    // The buffers are all synthesised by now; the table's order becomes the order of the result.
    std::vector<SoundFile> files;
    for (const auto& [name, buffer] : sounds) files.push_back({name, EncodeWav(Finish(buffer), SampleRate)});
    return files;
}

}  // namespace assetgen
