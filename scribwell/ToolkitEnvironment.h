#pragma once
// What the toolkit reads from the environment as it starts. Opening the display, GDK probes its OpenGL,
// which loads the whole GL driver, and no window of the script editor draws with GL: the probe is left
// out unless the user set GDK_GL. Ours is taken back once the toolkit has read it, so that the programs
// the editor starts do not inherit it.

class CToolkitEnvironment {
public:
    static constexpr const char* kGlVariable = "GDK_GL";
    static constexpr const char* kNoGl = "disable";

    /// Before the toolkit starts.
    void Prepare();
    /// Once it has started: the environment as the user gave it.
    void Restore();

private:
    bool m_bSetGl = false;
};
